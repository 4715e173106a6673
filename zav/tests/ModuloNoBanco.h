#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "CriadorBanco.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QDir>

namespace teste {

// The point of sale's module objects on a new database of the engine under
// test: the settings pointing at it, company 1, the shared folder made.
inline VOSistema& moduloNoBanco(BancoDeTeste& banco, const QString& compartilhado)
{
    Vexo::IniciarVariaveisGlobais();
    BOSistema& sistema = Vexo::ObBOSistema();
    VOSistema& vo = sistema.ObVO();
    banco.apontar(vo);
    vo.Cd_PessoaUsuaria = 1;
    vo.Ds_PathArquivos = compartilhado;
    QDir().mkpath(compartilhado);
    sistema.AbrirConexao(QStringLiteral("Teste"));
    CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb());
    sistema.FecharConexao(QStringLiteral("Teste"));
    return vo;
}

}  // namespace teste
