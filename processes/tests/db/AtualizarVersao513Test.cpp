#include "PassoDeAtualizacao.h"

#include "ArmazenamentoNoServidor.h"
#include "EsperaComPrazo.h"
#include "PontoDeParada.h"
#include "PrazosDeEspera.h"
#include "Servidor.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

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

    // What an administrator did to the ledger before the upgrade: an index
    // and a filled column of their own, and a declared index dropped as a
    // duplicate of the two others on the same columns.
    void comoOAdministradorDeixou()
    {
        for (const char* sql : {"CREATE INDEX Cardex_DocDoAdministrador ON Cardex (Nm_Doc)",
                                "ALTER TABLE Cardex ADD COLUMN Ds_Conferencia VARCHAR(20)",
                                "UPDATE Cardex SET Ds_Conferencia = 'conf-' || Cd_LancamentoCardex",
                                "DROP INDEX Cardex_05"})
            executar(QLatin1String(sql));
    }
    FormaDaTabela cardex() { return *tabela(QStringLiteral("Cardex")); }
    // Each difference between two forms of the ledger, a line each.
    static std::string diferencas(const FormaDaTabela& a, const FormaDaTabela& b)
    {
        return EsquemaNoBanco::diferencas(a, b).join(QLatin1Char('\n')).toStdString();
    }
    // The ledger's form with the fill factor the step declares on the engine.
    FormaDaTabela comOFatorDoPasso(FormaDaTabela forma)
    {
        forma.fatorDePreenchimento = postgres() ? 80 : 0;
        return forma;
    }
    // What the whole upgrade leaves of that form: the step's fill factor,
    // and every index of the 512 station's catalogue form it lacks by name
    // built after the steps.
    FormaDaTabela depoisDaAtualizacao(const FormaDaTabela& antes, const FormaDaTabela& comoOCatalogo)
    {
        FormaDaTabela depois = comOFatorDoPasso(antes);
        for (const FormaDaTabela::Indice& i : comoOCatalogo.indices)
            if (!temIndice(antes, qPrintable(i.nome))) depois.indices.append(i);
        return depois;
    }

    // What the step leaves seen from outside: on PostgreSQL, while its
    // transaction is still open, the modes the step holds on the ledger and
    // the refusals of another program's statements; on both engines, the
    // ledger's form once every step ran, before the upgrade's last work.
    struct Vigia {
        std::string travas = "(o passo não parou)";
        std::vector<std::string> recusas;
        std::optional<FormaDaTabela> depoisDosPassos;
    };
    void vigiar(Vigia& vigia)
    {
        PontoDeParada::instalarAcao([this, &vigia](const char* ponto) {
            const QLatin1String aqui(ponto);
            if (aqui == QLatin1String("BPAtualizarBancoDeDados.depoisDasVersoes"))
                vigia.depoisDosPassos = tabela(QStringLiteral("Cardex"));
            // The first version's end is this step's: the later steps' come
            // after its commit.
            if (aqui != QLatin1String("BPAtualizarBancoDeDados.antesDaVersao") || !postgres() || !vigia.recusas.empty())
                return;
            vigia.travas = travasDoCardex();
            for (const auto& c : NoCardexDuranteOPasso) vigia.recusas.push_back(deOutroPrograma(QLatin1String(c.sql)));
        });
    }
    // The step held the ledger only in the mode the tills pass, and every
    // statement of another program ran at once.
    static void semEsperaDosOutros(const Vigia& vigia)
    {
        EXPECT_EQ(vigia.travas, "ShareUpdateExclusiveLock");
        ASSERT_EQ(vigia.recusas.size(), std::size(NoCardexDuranteOPasso));
        for (std::size_t i = 0; i < vigia.recusas.size(); ++i)
            EXPECT_EQ(vigia.recusas[i], "") << NoCardexDuranteOPasso[i].caso;
    }

    // An administrator's ANALYZE of the ledger, its transaction left open,
    // on a connection of its own in a thread of its own: taken before the
    // upgrade's transaction begins, it ends once the step's request waits
    // behind it, after noting that request's mode, the version another
    // session reads then and what a till's sale meets meanwhile.
    struct DuranteAAnalise {
        std::string falha;
        std::string pedidoDoPasso;
        std::string versao;
        std::string venda = "(não tentada)";
    };
    void analisarAteOPassoEsperar(std::promise<std::string>& presa, DuranteAAnalise& visto)
    {
        const QString nome = QStringLiteral("analiseDoCardex");
        {
            const teste::Servidor servidor = teste::Servidor::doBanco(bancoDoTeste());
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
            db.setHostName(servidor.host);
            db.setPort(servidor.porta);
            db.setUserName(servidor.usuario);
            db.setPassword(servidor.senha);
            db.setDatabaseName(bancoDoTeste().nomeBanco());
            QSqlQuery q(db);
            const auto primeiro = [&](const QString& sql) {
                return q.exec(sql) && q.next() ? q.value(0).toString().toStdString() : q.lastError().text().toStdString();
            };
            if (!db.open() || !q.exec(QStringLiteral("BEGIN")) || !q.exec(QStringLiteral("ANALYZE Cardex"))) {
                presa.set_value((db.lastError().text() + q.lastError().text()).toStdString());
            } else {
                presa.set_value({});
                const QString pedidos = QStringLiteral(
                    "SELECT COALESCE(string_agg(mode, ','), '') FROM pg_locks WHERE NOT granted AND relation = "
                    "to_regclass('cardex') AND database = (SELECT oid FROM pg_database WHERE datname = "
                    "current_database())");
                if (!teste::esperarAte([&] { return !(visto.pedidoDoPasso = primeiro(pedidos)).empty(); },
                                       teste::prazo::Linha))
                    visto.falha = "the step never waited behind the ANALYZE";
                visto.versao = primeiro(QStringLiteral("SELECT No_VersaoBD FROM Parametro"));
                visto.venda = deOutroPrograma(QLatin1String(NoCardexDuranteOPasso[0].sql));
                q.exec(QStringLiteral("COMMIT"));
            }
        }
        QSqlDatabase::removeDatabase(nome);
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
    Vigia vigia;
    vigiar(vigia);
    atualizarAte(Catalogo::VersaoAtual);
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(versao(), Catalogo::VersaoAtual);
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
    semEsperaDosOutros(vigia);
}

// A ledger an administrator changed: the step sets the fill factor and
// nothing else on PostgreSQL, and nothing on SQLite. Their index and column
// with its values stand and the declared index they dropped is still
// missing once every step ran, the step holding the ledger only in the mode
// the tills pass; the upgrade's last work then builds that index again,
// and nothing of theirs goes.
TEST_F(AtualizarVersao513, SoOFatorMudaNoCardexQueOAdministradorMexeu)
{
    if (!naVersao512ComPaginasCheias())
        GTEST_SKIP() << "banco de teste indisponivel";
    const FormaDaTabela comoOCatalogo = cardex();
    comoOAdministradorDeixou();
    const FormaDaTabela antes = cardex();
    const QStringList retrato = retratoDoCardex();
    ASSERT_FALSE(temIndice(antes, "Cardex_05"));
    Vigia vigia;
    vigiar(vigia);
    atualizarAte(Catalogo::VersaoAtual);
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(versao(), Catalogo::VersaoAtual);
    ASSERT_TRUE(vigia.depoisDosPassos);
    EXPECT_EQ(diferencas(comOFatorDoPasso(antes), *vigia.depoisDosPassos), "");
    EXPECT_EQ(diferencas(depoisDaAtualizacao(antes, comoOCatalogo), cardex()), "");
    EXPECT_EQ(retratoDoCardex(), retrato);
    if (postgres())
        semEsperaDosOutros(vigia);
}

// An ANALYZE of the ledger already running when the upgrade comes, on a
// ledger an administrator changed: the step waits behind it asking only
// for the mode the tills pass, the station still at 512 meanwhile, and a
// till's sale runs at once; the ANALYZE ended, the step goes on and
// completes.
TEST_F(AtualizarVersao513, EsperaPelaAnaliseSemPrenderOsCaixas)
{
    if (!naVersao512ComPaginasCheias())
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite has no ANALYZE that holds a table while the upgrade waits";
    comoOAdministradorDeixou();
    std::promise<std::string> presa;
    std::string semAnalise = "(a transação do passo não começou)";
    DuranteAAnalise visto;
    std::thread analise;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (QLatin1String(ponto) != QLatin1String("BPAtualizarBancoDeDados.antesDaTransacao") || analise.joinable())
            return;
        analise = std::thread([&] { analisarAteOPassoEsperar(presa, visto); });
        semAnalise = presa.get_future().get();
    });
    std::string erro;
    try {
        atualizarAte(513);
    } catch (const Erro& e) {
        erro = e.descricao().toStdString();
    }
    if (analise.joinable())
        analise.join();
    PontoDeParada::instalarAcao({});
    ASSERT_EQ(semAnalise, "");
    EXPECT_EQ(visto.falha, "");
    EXPECT_EQ(visto.pedidoDoPasso, "ShareUpdateExclusiveLock");
    EXPECT_EQ(visto.versao, "512");
    EXPECT_EQ(visto.venda, "") << NoCardexDuranteOPasso[0].caso;
    EXPECT_EQ(erro, "");
    EXPECT_EQ(versao(), 513);
    EXPECT_EQ(armazenado().opcoes, QStringList{"cardex|fillfactor=80"});
}

// A failure after the setting, before the step's commit, undoes it: the
// user is told the failure under the step's name, the station stays at 512
// with its ledger as stored, an administrator's index and column in it; the
// next start's run completes the step, and leaves them too.
TEST_F(AtualizarVersao513, FalhaDeixaOCardexComoEstavaEOutraVezConclui)
{
    for (const bool doAdministrador : {false, true}) {
        SCOPED_TRACE(doAdministrador ? "as an administrator left it" : "as the catalogue left it");
        if (!naVersao512ComPaginasCheias())
            GTEST_SKIP() << "banco de teste indisponivel";
        if (!postgres())
            GTEST_SKIP() << "SQLite keeps no fill factor: the step changes nothing there";
        const FormaDaTabela comoOCatalogo = cardex();
        if (doAdministrador)
            comoOAdministradorDeixou();
        const FormaDaTabela forma = cardex();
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
        EXPECT_EQ(diferencas(forma, cardex()), "");
        EXPECT_EQ(retratoDoCardex(), retrato);
        atualizarAte(Catalogo::VersaoAtual);
        EXPECT_EQ(versao(), Catalogo::VersaoAtual);
        EXPECT_EQ(armazenado().opcoes, QStringList{"cardex|fillfactor=80"});
        EXPECT_EQ(diferencas(depoisDaAtualizacao(forma, comoOCatalogo), cardex()), "");
        EXPECT_EQ(retratoDoCardex(), retrato);
    }
}

}  // namespace
