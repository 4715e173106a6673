#pragma once

#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "EsquemaNoBanco.h"
#include "VOSistema.h"

#include <QStringList>

namespace db {
class Connection;
}

namespace teste {

// A database's schema and every table's rows, to set two databases side by
// side. A column the upgrade fills with the server's time is pictured by
// whether it holds a value.
class RetratoDoBanco {
public:
    explicit RetratoDoBanco(db::Connection& conexao);

    // The database a fixture points at, opened for the picture alone.
    template <class Banco>
    static RetratoDoBanco de(const Banco& banco)
    {
        BOSistema sistema;
        banco.apontar(sistema.ObVO());
        ConexaoAberta aberta(sistema.ObVO(), QStringLiteral("RetratoDoBanco"));
        RetratoDoBanco retrato(sistema.ObVO().ConnectionDb());
        aberta.fechar();
        return retrato;
    }

    const EsquemaNoBanco& esquema() const { return m_esquema; }

    // One line per difference: the schema's, then each table whose rows
    // are only on one side ("linhas em a" for this one's).
    QStringList diferencas(const RetratoDoBanco& b) const;

private:
    EsquemaNoBanco m_esquema;
    QStringList m_linhas;
};

}  // namespace teste
