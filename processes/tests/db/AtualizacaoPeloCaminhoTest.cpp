#include "LoginSemAcesso.h"
#include "PassoDeAtualizacao.h"
#include "ReservaPostgreSQL.h"

#include <QScopeGuard>

namespace {

// The station's relations and its stored version, read by their schema's
// name whatever the login's path: "relações=n versão=v".
std::string estado(db::Connection& conexao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT (SELECT COUNT(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                           "n.nspname = 'public') AS Qt_Relacoes, (SELECT MAX(No_VersaoBD) FROM public.Parametro) AS "
                           "No_Versao"),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    return QStringLiteral("relações=%1 versão=%2")
        .arg(rs.valor(QStringLiteral("Qt_Relacoes")).paraString(), rs.valor(QStringLiteral("No_Versao")).paraString())
        .toStdString();
}

// A station at 18 whose login the administrator gave, in its database, a
// path naming the session's temporary schema before the station's: each
// table a step made would be a temporary one, gone with the session. The
// upgrade is refused in words before any step, the station as it was; once
// the administrator ran what it says, the same upgrade takes it whole to
// the revision.
TEST_F(PassoDeAtualizacao, CaminhoQueLevaAoTemporarioNaoAtualizaNada)
{
    if (!naVersao(18))
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "só no PostgreSQL";
    const QString banco = sistema->ObVO().Nm_BancoDeDados;
    const QString usuario = sistema->ObVO().Nm_UsuarioBD;
    const QString citado = linhas(QStringLiteral("SELECT quote_ident(current_database())")).value(0);
    executar(QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET search_path = pg_temp, public").arg(banco));
    db::ReservaPostgreSQL::esvaziar();
    sistema->AbrirConexao(QStringLiteral("Teste"));
    const std::string antes = estado(conexao());
    sistema->FecharConexao(QStringLiteral("Teste"));
    ASSERT_NE(antes.find("versão=18"), std::string::npos) << antes;

    const teste::CaixaQueAnota caixas;
    const Erro e = teste::erroDe([&] { atualizarAte(Catalogo::VersaoAtual); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao().toStdString(),
              QStringLiteral("A estrutura do banco de dados não foi atualizada: o banco tem a estação no esquema public, "
                             "mas o usuário %1 não chega a ela pelo seu search_path (pg_temp, public); o administrador do "
                             "servidor resolve com: ALTER ROLE %1 IN DATABASE %2 SET search_path = public")
                  .arg(usuario, citado)
                  .toStdString());
    db::ReservaPostgreSQL::esvaziar();
    sistema->AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(estado(conexao()), antes);
    sistema->FecharConexao(QStringLiteral("Teste"));

    executar(QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = public").arg(usuario, banco));
    db::ReservaPostgreSQL::esvaziar();
    atualizarAte(Catalogo::VersaoAtual);
    EXPECT_EQ(versao(), Catalogo::VersaoAtual);
    for (const QString& linha : diferencasDoCatalogo()) ADD_FAILURE() << linha.toStdString();
}

// A station at 18 whose login's path puts a schema of look-alikes of the
// functions, aggregates and the regular-expression match the upgrade's
// readers call before pg_catalog, each raising when called: the upgrade
// takes the station whole to the revision, never reaching one.
TEST_F(PassoDeAtualizacao, SombrasDoCatalogoNoCaminhoNaoChegamAosLeitoresDaAtualizacao)
{
    if (!naVersao(18))
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "só no PostgreSQL";
    const QString banco = sistema->ObVO().Nm_BancoDeDados;
    for (const QString& c : teste::LoginSemAcesso::sombrasDosLeitores()) executar(c);
    executar(QStringLiteral("CREATE FUNCTION sombra.casa(text, text) RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN "
                            "RAISE EXCEPTION 'SOMBRA LIDA: ~'; END $$"));
    executar(QStringLiteral("CREATE OPERATOR sombra.~ (LEFTARG = text, RIGHTARG = text, FUNCTION = sombra.casa)"));
    executar(QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET search_path = public, sombra, pg_catalog")
                 .arg(banco));
    const auto semOCaminho = qScopeGuard([&] {
        executar(QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" RESET search_path").arg(banco));
        db::ReservaPostgreSQL::esvaziar();
    });
    db::ReservaPostgreSQL::esvaziar();
    const teste::CaixaQueAnota caixas;
    const Erro e = teste::erroLancado([&] { atualizarAte(Catalogo::VersaoAtual); });
    EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
    EXPECT_EQ(versao(), Catalogo::VersaoAtual);
}

}  // namespace
