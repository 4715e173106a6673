#pragma once

#include "Enumeracoes.h"
#include "VOSistema.h"

#include <QString>

namespace teste {

// The settings, current and default server, pointed at an SQLite file.
inline void apontarArquivoSQLite(VOSistema& vo, const QString& arquivo)
{
    vo.Cd_BD = BancoDadosAcess1997;
    vo.Provider = QStringLiteral("SQLite");
    vo.ServidorBd = vo.ServidorBdPadrao = arquivo;
}

}  // namespace teste
