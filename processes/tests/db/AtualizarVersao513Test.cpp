#include "PassoDeAtualizacao.h"

#include "ArmazenamentoNoServidor.h"
#include "PontoDeParada.h"
#include "Servidor.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

class AtualizarVersao513 : public PassoDeAtualizacao {
protected:
    void TearDown() override
    {
        PontoDeParada::instalarAcao({});
        PassoDeAtualizacao::TearDown();
    }

    // A station at 512 whose ledger an earlier build stored with full pages:
    // no fill factor, 3,000 rows written after it was taken off, and the
    // product a till sells.
    bool naVersao512ComPaginasCheias()
    {
        if (!naVersao(512))
            return false;
        QStringList sqls;
        if (postgres())
            sqls << QStringLiteral("ALTER TABLE Cardex RESET (fillfactor)");
        sqls << QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) "
                               "VALUES (1, 1, 'Gasolina')");
        sqls << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                               "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                               "No_Tipo, Qt_Unidade, Vl_Unitario) SELECT 1, i, 1 + i % 7, '2024-03-01 00:00:00', 10, i, 9 "
                               "FROM n");
        semVerificar(sqls);
        return true;
    }

    template <class F>
    auto noBanco(F&& ler)
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        auto lido = ler(conexao());
        sistema->FecharConexao(QStringLiteral("Teste"));
        return lido;
    }

    // The ledger as the server stores it: its options, the pages its rows
    // sit on and its file.
    struct Armazenado {
        QStringList opcoes;
        qint64 paginas = 0;
        qint64 arquivo = 0;
    };
    Armazenado armazenado()
    {
        return noBanco([](db::Connection& c) {
            return Armazenado{teste::tabelasComOpcoes(c), teste::paginasOcupadas(c, QStringLiteral("Cardex")),
                              teste::arquivoDaTabela(c, QStringLiteral("Cardex"))};
        });
    }
    QStringList retratoDoCardex()
    {
        return noBanco([](db::Connection& c) { return EsquemaNoBanco::retratoDasLinhas(c, {QStringLiteral("Cardex")}); });
    }
    QStringList criacaoNoSQLite() { return linhas(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Cardex'")); }

    // A statement of another program of the station, in a session of its
    // own that waits a second at most for a lock and takes back what it
    // wrote: the server's refusal, empty when it ran.
    std::string deOutroPrograma(const QString& sql)
    {
        return teste::administrar(teste::Servidor::doBanco(bancoDoTeste()),
                                  {QStringLiteral("SET lock_timeout = '1s'"), QStringLiteral("BEGIN"), sql,
                                   QStringLiteral("ROLLBACK")},
                                  bancoDoTeste().nomeBanco())
            .toStdString();
    }
    // The modes the other sessions hold granted on the ledger, as the
    // server lists them.
    std::string travasDoCardex()
    {
        return teste::ler(teste::Servidor::doBanco(bancoDoTeste()),
                          QStringLiteral("SELECT COALESCE(string_agg(DISTINCT l.mode, ',' ORDER BY l.mode), '') "
                                         "FROM pg_locks l WHERE l.granted AND l.pid <> pg_backend_pid() "
                                         "AND l.relation = to_regclass('cardex') AND l.database = "
                                         "(SELECT oid FROM pg_database WHERE datname = current_database())"),
                          bancoDoTeste().nomeBanco());
    }
};

// What the tills and the office send on the ledger while the step's
// transaction is open.
const struct {
    const char* caso;
    const char* sql;
} NoCardexDuranteOPasso[] = {
    {"a till's item sold",
     "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
     "Vl_Unitario) VALUES (1, 9001, 1, '2024-03-05 00:00:00', 10, 1, 9)"},
    {"a closing's rewrite of a row",
     "UPDATE Cardex SET Qt_Estoque = 5 WHERE Cd_PessoaUsuaria = 1 AND Cd_LancamentoCardex = 1"},
    {"a consult of the product's entries", "SELECT COUNT(*) FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = 1"},
};

// On PostgreSQL the ledger ends with its fill factor as the server reports
// it, its rows in the file and on the pages they were on; while the step's
// transaction is still open the step holds the ledger only in the mode its
// readers and writers pass, and another program's sale, update and consult
// run at once. SQLite's table stays as it was created. Both end with the
// catalogue's schema and the rows as they were.
TEST_F(AtualizarVersao513, CardexComFolgaNasPaginas)
{
    if (!naVersao512ComPaginasCheias())
        GTEST_SKIP() << "banco de teste indisponivel";
    const QStringList retrato = retratoDoCardex();
    const QStringList criacao = postgres() ? QStringList() : criacaoNoSQLite();
    const Armazenado antes = postgres() ? armazenado() : Armazenado{};
    if (postgres()) {
        EXPECT_EQ(antes.opcoes, QStringList());
    }
    std::string travas = "(o passo não parou)";
    std::vector<std::string> recusas;
    if (postgres())
        PontoDeParada::instalarAcao([&](const char* ponto) {
            if (QLatin1String(ponto) != QLatin1String("BPAtualizarBancoDeDados.antesDaVersao"))
                return;
            travas = travasDoCardex();
            for (const auto& c : NoCardexDuranteOPasso) recusas.push_back(deOutroPrograma(QLatin1String(c.sql)));
        });
    atualizarAte(513);
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(versao(), 513);
    EXPECT_EQ(retratoDoCardex(), retrato);
    semDiferencas(diferencasDoCatalogo());
    if (!postgres()) {
        EXPECT_EQ(criacaoNoSQLite(), criacao);
        return;
    }
    const Armazenado depois = armazenado();
    EXPECT_EQ(depois.opcoes, QStringList{"cardex|fillfactor=80"});
    EXPECT_EQ(depois.arquivo, antes.arquivo);
    EXPECT_EQ(depois.paginas, antes.paginas);
    EXPECT_EQ(travas, "ShareUpdateExclusiveLock");
    ASSERT_EQ(recusas.size(), std::size(NoCardexDuranteOPasso));
    for (std::size_t i = 0; i < recusas.size(); ++i) EXPECT_EQ(recusas[i], "") << NoCardexDuranteOPasso[i].caso;
}

// A failure after the setting, before the step's commit, undoes it: the
// user is told the failure under the step's name, the station stays at 512
// with its ledger as stored; the next start's run completes the step.
TEST_F(AtualizarVersao513, FalhaDeixaOCardexComoEstavaEOutraVezConclui)
{
    if (!naVersao512ComPaginasCheias())
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite keeps no fill factor: the step changes nothing there";
    const Armazenado antes = armazenado();
    const QStringList retrato = retratoDoCardex();
    PontoDeParada::instalarAcao([](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String("AlteradorDeEsquema.ajustarPreenchimento"))
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falha do teste"), QStringLiteral("Teste"));
    });
    const Erro e = teste::erroDe([&] { atualizarAte(513); });
    EXPECT_EQ(e.descricao().toStdString(), "falha do teste");
    EXPECT_NE(e.fonte().indexOf(QLatin1String("BPAtualizarBancoDeDados.AtualizarVersao513")), -1)
        << e.fonte().toStdString();
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(versao(), 512);
    const Armazenado falhou = armazenado();
    EXPECT_EQ(falhou.opcoes, antes.opcoes);
    EXPECT_EQ(falhou.arquivo, antes.arquivo);
    EXPECT_EQ(falhou.paginas, antes.paginas);
    EXPECT_EQ(retratoDoCardex(), retrato);
    atualizarAte(513);
    EXPECT_EQ(versao(), 513);
    EXPECT_EQ(armazenado().opcoes, QStringList{"cardex|fillfactor=80"});
    EXPECT_EQ(retratoDoCardex(), retrato);
}

}  // namespace
