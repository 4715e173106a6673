#include "BancoDeTeste.h"
#include "BancoNaVersao.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "EsquemasDaEstacao.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

QStringList esquemasEm(const teste::BancoDeTeste& banco)
{
    db::Connection conexao;
    conexao.setConnectionString(banco.stringConexao());
    conexao.Open();
    return db::EsquemasDaEstacao::ler(conexao);
}

// The schema a login of the test server creates in, or SQLite's file.
QString principal()
{
    return teste::emPostgreSQL() ? QStringLiteral("public") : QStringLiteral("main");
}

// A station of every stored version the upgrade starts from, and a new one,
// is found where its tables are.
TEST(EsquemasDaEstacaoTest, EstacaoDeCadaVersaoEhAchada)
{
    for (const int32_t versao : {18, 307, Catalogo::VersaoAtual}) {
        SCOPED_TRACE(versao);
        const teste::BancoNaVersao naVersao(versao);
        if (!naVersao.disponivel())
            GTEST_SKIP() << "database engine not reachable";
        EXPECT_EQ(esquemasEm(naVersao.banco()), QStringList{principal()});
    }
}

// A database that lacks any one of the station's tables, or holds only a
// table named as the version table, holds no station.
TEST(EsquemasDaEstacaoTest, SemUmaDasTabelasNaoEhEstacao)
{
    {
        const teste::BancoDeTeste banco;
        if (!banco.disponivel())
            GTEST_SKIP() << "database engine not reachable";
        EXPECT_EQ(esquemasEm(banco), QStringList());
        banco.executarDeFora(QStringLiteral("CREATE TABLE Parametro (No_VersaoBD INT)"));
        EXPECT_EQ(esquemasEm(banco), QStringList());
    }
    // The tables every version of the station had, named here: the code's
    // own list would let a table dropped from it pass unseen.
    for (const char* tabela : {"Parametro", "Pessoa", "EmpresaUsuaria", "SequenciadorGeral", "Usuario", "Produto"}) {
        SCOPED_TRACE(tabela);
        const teste::BancoDeTeste banco;
        db::Connection conexao;
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
        CriadorBanco().criar(conexao);
        ASSERT_EQ(db::EsquemasDaEstacao::ler(conexao), QStringList{principal()});
        conexao.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1_Antes").arg(QLatin1String(tabela)));
        EXPECT_EQ(db::EsquemasDaEstacao::ler(conexao), QStringList());
    }
}

// A database of the test server, with a connection open on it.
class EsquemasNoServidorTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "os esquemas são do servidor";
        if (!banco.disponivel())
            GTEST_SKIP() << "database engine not reachable";
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
    }

    const teste::BancoDeTeste banco;
    db::Connection conexao;
};

// On a server the station is found in whatever schema holds it, whatever
// the login reaches; two stations are both found, by name.
TEST_F(EsquemasNoServidorTest, EmQualquerEsquema)
{
    conexao.Execute(QStringLiteral("CREATE SCHEMA posto"));
    conexao.Execute(QStringLiteral("CREATE SCHEMA alheio"));
    conexao.Execute(QStringLiteral("CREATE TABLE alheio.parametro (n INT)"));
    conexao.BeginTrans();
    conexao.Execute(QStringLiteral("SET LOCAL search_path = posto"));
    CriadorBanco().criar(conexao);
    conexao.CommitTrans();
    EXPECT_EQ(db::EsquemasDaEstacao::ler(conexao), QStringList{QStringLiteral("posto")});
    CriadorBanco().criar(conexao);
    EXPECT_EQ(db::EsquemasDaEstacao::ler(conexao), (QStringList{QStringLiteral("posto"), QStringLiteral("public")}));
}

// Where two schemas hold a station, the station's schema is the first of
// them on the login's path, the one the programs' unqualified names reach,
// never the first by name; a schema of the path without one is passed by.
TEST_F(EsquemasNoServidorTest, DoCaminhoEhOPrimeiroComEstacaoNoCaminho)
{
    for (const char* esquema : {"posto", "antes"}) {
        conexao.Execute(QStringLiteral("CREATE SCHEMA %1").arg(QLatin1String(esquema)));
        conexao.BeginTrans();
        conexao.Execute(QStringLiteral("SET LOCAL search_path = %1").arg(QLatin1String(esquema)));
        CriadorBanco().criar(conexao);
        conexao.CommitTrans();
    }
    const struct {
        const char* caminho;
        const char* esquema;
    } casos[] = {
        {"posto, antes", "posto"},
        {"antes, posto", "antes"},
        {"public, posto, antes", "posto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        conexao.Execute(QStringLiteral("SET search_path = %1").arg(QLatin1String(c.caminho)));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 AS Nm_Esquema, (SELECT n.nspname FROM pg_class c JOIN pg_namespace n ON "
                               "n.oid = c.relnamespace WHERE c.oid = 'parametro'::regclass) AS Nm_DosProgramas")
                    .arg(db::EsquemasDaEstacao::doCaminho()),
                &conexao, db::adOpenStatic, db::adLockReadOnly);
        EXPECT_EQ(rs.valor(QStringLiteral("Nm_Esquema")).paraString().toStdString(), c.esquema);
        EXPECT_EQ(rs.valor(QStringLiteral("Nm_DosProgramas")).paraString().toStdString(), c.esquema);
    }
}

}  // namespace
