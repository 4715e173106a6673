#include "AcessoAEstacao.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

// A login of the test server on a new database whose public schema holds a
// whole station; the path set on the session, as a role's default sets it.
class AcessoAEstacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "os esquemas e os caminhos são do servidor";
        if (!banco.disponivel())
            GTEST_SKIP() << "database engine not reachable";
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
        CriadorBanco().criar(conexao);
    }

    AcessoAEstacao pelo(const char* caminho)
    {
        conexao.Execute(QStringLiteral("SET search_path = %1").arg(QLatin1String(caminho)));
        return AcessoAEstacao::ler(conexao);
    }

    teste::BancoDeTeste banco;
    db::Connection conexao;
};

struct Caminho {
    const char* caminho;
    bool chega;  // the login reaches the station
};

// What the login is told for a path: where it does not reach the station,
// that, and the one statement that leads it to public.
void conferir(const AcessoAEstacao& acesso, const Caminho& c)
{
    EXPECT_EQ(acesso.esquema().toStdString(), "public");
    EXPECT_FALSE(acesso.umEntreVarios());
    if (c.chega) {
        EXPECT_EQ(acesso.falta().toStdString(), "");
        return;
    }
    EXPECT_EQ(acesso.falta().toStdString(),
              QStringLiteral("não chega a ela pelo seu search_path (%1)").arg(QLatin1String(c.caminho)).toStdString());
    ASSERT_EQ(acesso.comandos().size(), 1);
    EXPECT_TRUE(acesso.comandos().first().endsWith(QLatin1String(" SET search_path = public")))
        << acesso.comandos().first().toStdString();
}

// Whether a path's text names the session's temporary schema before the
// station's, as the server reads the names: quoted or not, "$user" the
// login's, wherever it stands before the station's.
TEST(AcessoAEstacaoCaminho, TemporarioAntesEmQualquerLugarAntesDoEsquema)
{
    const struct {
        const char* caminho;
        bool antes;
    } casos[] = {
        {"pg_temp, public", true},
        {"x, pg_temp, public", true},
        {"\"$user\", pg_temp, public", true},
        {"\"pg_temp\", public", true},
        {"x, pg_temp_3, public", true},
        {"public, pg_temp", false},
        {"x, public", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(AcessoAEstacao::temporarioAntes(QLatin1String(c.caminho), QStringLiteral("posto"),
                                                  QStringLiteral("public")),
                  c.antes);
    }
}

// The session's temporary schema named before the station's takes its
// tables' names wherever it stands: first, or after a schema that does not
// exist or that the login's name does not make; after the station's, or
// with only a missing schema before it, the station is reached.
TEST_F(AcessoAEstacaoTest, TemporarioAntesDaEstacaoEmQualquerLugarDoCaminho)
{
    const Caminho casos[] = {
        {"pg_temp, public", false},
        {"x, pg_temp, public", false},
        {"\"$user\", pg_temp, public", false},
        {"x, public", true},
        {"public, pg_temp", true},
    };
    for (const Caminho& c : casos) {
        SCOPED_TRACE(c.caminho);
        conferir(pelo(c.caminho), c);
    }
}

// Beside the whole station, a partial copy of it the login may read, its
// Parametro at the station's own version: the station is the whole one,
// even with the copy first on the path, and the copy is never advised.
TEST_F(AcessoAEstacaoTest, CopiaParcialLegivelNaoEhAEstacao)
{
    conexao.Execute(QStringLiteral("CREATE SCHEMA copia"));
    for (const char* tabela :
         {"Parametro", "Pessoa", "EmpresaUsuaria", "SequenciadorGeral", "Usuario", "Produto", "Caixa"})
        conexao.Execute(QStringLiteral("CREATE TABLE copia.%1 AS SELECT * FROM public.%1").arg(QLatin1String(tabela)));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT MAX(No_VersaoBD) AS No_Versao FROM copia.Parametro"), &conexao, db::adOpenStatic,
            db::adLockReadOnly);
    ASSERT_EQ(rs.valor(QStringLiteral("No_Versao")).paraLong(), Catalogo::VersaoAtual);
    rs.Close();
    const Caminho casos[] = {
        {"copia, public", false},
        {"public, copia", true},
    };
    for (const Caminho& c : casos) {
        SCOPED_TRACE(c.caminho);
        conferir(pelo(c.caminho), c);
    }
}

}  // namespace
