#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Erro.h"
#include "Erros.h"
#include "Esquema.h"
#include "EstacaoNoServidor.h"
#include "PastaDeProgramaTemporaria.h"
#include "PontoDeParada.h"
#include "Servidor.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The server command's preparation on a database it creates, failing at a
// moment before the station's write and at each after it: the station's
// read-back by a new login that no longer reaches it (the administrator
// changed the login's path in the database meanwhile), and the folder's
// write. Only the failure before the write leaves the database empty and
// gives its removal; whenever the station was stored, the database holds it
// and no removal is given.
TEST(EstacaoNoServidorNoBanco, FalhaDepoisDaEstacaoGravadaNaoDaOBancoPorVazio)
{
    const teste::Servidor servidor = teste::Servidor::doAmbiente();
    if (!teste::emPostgreSQL() || servidor.porta == 0)
        GTEST_SKIP() << "só no servidor PostgreSQL de teste";
    const auto anterior = db::Esquema::atual();
    Catalogo::padrao().tornarAtual();
    const auto volta = qScopeGuard([&] {
        PontoDeParada::instalarAcao({});
        db::Esquema::instalar(anterior);
    });
    const QString login = QStringLiteral("vexo_gravada_%1").arg(QCoreApplication::applicationPid());
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE IF EXISTS %1").arg(login),
                                     QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB PASSWORD '%2'").arg(login, senha)})
                  .toStdString(),
              "");
    const struct {
        const char* caso;
        const char* ponto;
        bool caminhoTrocado;  // else the moment fails with the test's own error
        bool gravada;
        const char* motivo;
    } casos[] = {
        {"antes da gravação", "EstacaoNoServidor.chaveNaPasta", false, false, "falha do teste"},
        {"na leitura de volta", "EstacaoNoServidor.estacaoGravada", true, true,
         "não foi lida de volta inteira num novo login: o usuário"},
        {"na gravação da pasta", "EstacaoNoServidor.bancoGravado", false, true, "falha do teste"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString banco = QStringLiteral("Vexo_Gravada_%1_%2").arg(QCoreApplication::applicationPid()).arg(n++);
        const QString remocao = QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(banco);
        ASSERT_EQ(administrar(servidor, {remocao}).toStdString(), "");
        const teste::PastaDeProgramaTemporaria pasta;
        QString falhaDaAcao;
        PontoDeParada::instalarAcao([&](const char* ponto) {
            if (std::strcmp(ponto, c.ponto) != 0)
                return;
            if (!c.caminhoTrocado)
                throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("falha do teste"));
            falhaDaAcao = administrar(servidor, {QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = x")
                                                     .arg(login, banco)});
        });
        EstacaoNoServidor estacao({servidor.endereco(), banco, login, servidor.senha});
        QString motivo;
        try {
            estacao.preparar(EstacaoDemo::Movimento::EstacaoVazia);
        } catch (const Erro& e) {
            motivo = e.descricao();
        }
        PontoDeParada::instalarAcao({});
        EXPECT_EQ(falhaDaAcao.toStdString(), "");
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
        EXPECT_EQ(estacao.estacaoGravada(), c.gravada);
        EXPECT_EQ(estacao.remocaoDoBancoVazio().toStdString(),
                  c.gravada ? std::string() : QStringLiteral("DROP DATABASE \"%1\"").arg(banco).toStdString());
        EXPECT_EQ(teste::ler(servidor, QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public' AND "
                                                      "tablename = 'usuario'"),
                             banco),
                  c.gravada ? "1" : "0");
        EXPECT_EQ(administrar(servidor, {remocao}).toStdString(), "");
    }
    EXPECT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE %1").arg(login)}).toStdString(), "");
}

}  // namespace
