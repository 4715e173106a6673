#pragma once

#include "../PastaDeProgramaTemporaria.h"

#include "BancoDeTeste.h"
#include "Connection.h"
#include "Erro.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <QFile>
#include <gtest/gtest.h>

// The shared connection as the tests see it: it counts the engine's opens
// and can fail the next ones with the generic failure.
class ConexaoDeTeste : public db::Connection {
public:
    int aberturas = 0;
    int falhasGenericasPendentes = 0;

protected:
    void abrirNativo() override
    {
        if (falhasGenericasPendentes > 0) {
            --falhasGenericasPendentes;
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Servidor ocupado"), QStringLiteral("Provider"));
        }
        db::Connection::abrirNativo();
        ++aberturas;
    }
};

// A system record pointed at the test database, in a program folder of its
// own, on a fake clock, with the connection events written down as
// "label|owner at the time of the event".
class SistemaNoBancoDeTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        sistema.Cd_BD = static_cast<CdBancoDadosEnum>(banco.cdBD());
        sistema.Provider = banco.provider();
        sistema.ServidorBd = banco.servidor();
        sistema.Nm_BancoDeDados = banco.nomeBanco();
        sistema.Nm_UsuarioBD = banco.usuario();
        sistema.Ds_SenhaDB = banco.senha();
        auto conexao = std::make_unique<ConexaoDeTeste>();
        this->conexao = conexao.get();
        sistema.setConnectionDb(std::move(conexao));
        sistema.MudouEstadoConexao.conectar(
            [this](const QString& metodo) { eventos << metodo + QLatin1Char('|') + sistema.Nm_MetodoAbriuConexao; });
    }

    bool aberta() { return sistema.ConnectionDb().State() != db::adStateClosed; }

    void segundosDepois(int segundos) { relogio.definir(inicio.addSecs(segundos)); }

    QByteArray logDeHoje()
    {
        QFile f(pasta.logErros() + QLatin1Char('/') + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                + QStringLiteral("ConexaoAberta.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int entradasNoLog() { return int(logDeHoje().count("Data.................:")); }

    // Rows of a table as a connection of its own sees them (committed work only).
    int linhasVistasDeFora(const QString& tabela)
    {
        db::Recordset rs = sistema.CarregarRs(banco.stringConexao(),
                                              QStringLiteral("SELECT COUNT(*) AS n FROM ") + tabela);
        return rs.valor(QStringLiteral("n")).paraLong();
    }

    void executar(const QString& sql) { sistema.ConnectionDb().Execute(sql); }

    const QDateTime inicio{QDate(2024, 3, 1), QTime(14, 0)};
    teste::BancoDeTeste banco;
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{inicio};
    VOSistema sistema;  // after the folder and the clock: its defaults read them
    ConexaoDeTeste* conexao = nullptr;
    QStringList eventos;
};

// The error a call raised, or a test failure when it raised none.
template <class F>
Erro erroDe(F&& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e;
    }
    ADD_FAILURE() << "nenhum erro";
    return {};
}
