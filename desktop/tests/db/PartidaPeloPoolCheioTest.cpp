#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Connection.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "GravadorDeLogDeErros.h"
#include "PartidaDoBanco.h"
#include "PastaDeProgramaTemporaria.h"
#include "PgBouncerTemporario.h"
#include "ReservaPostgreSQL.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// A program's start through a pgbouncer whose pool of one server session
// another client holds: the start shows the layer's words, the full pool
// and its setting, in a box, then the question for another source; No
// ends it.
TEST(PartidaPeloPoolCheio, DizPorQueAntesDaPergunta)
{
    teste::BancoDeTeste banco;
    if (!banco.disponivel() || banco.cdBD() != 21)
        GTEST_SKIP() << "PostgreSQL only";
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    db::ReservaPostgreSQL::esvaziar();
    teste::PastaDeProgramaTemporaria pasta;
    teste::PgBouncerTemporario pooler;
    ASSERT_TRUE(pooler.iniciar(banco.servidor(), QStringLiteral("session"), banco.usuario(), banco.senha(), 1))
        << pooler.relato().toStdString();
    BOSistema sistema;
    VOSistema& vo = sistema.ObVO();
    banco.apontar(vo);
    vo.ServidorBd = vo.ServidorBdPadrao = pooler.servidor();
    db::Connection outroCliente;
    outroCliente.setConnectionString(vo.StringConexao());
    outroCliente.Open();

    // The layer's own words, as an open of the same settings gives them.
    const QString motivo = teste::recusaDaAbertura(vo.StringConexao());
    ASSERT_TRUE(motivo.contains(QStringLiteral("nenhuma sessão do servidor lhe respondeu"))) << motivo.toStdString();
    ASSERT_TRUE(motivo.contains(QStringLiteral("(default_pool_size)"))) << motivo.toStdString();
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Teste"), QStringLiteral("Teste")};
    teste::CaixaMensagemRoteirizada caixa;
    caixa.esperar({motivo, QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical}, vbOK);
    caixa.esperar({QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '")
                       + vo.ServidorBd.toUpper() + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                   QCoreApplication::applicationName(), vbYesNo, vbQuestion},
                  vbNo);
    EXPECT_FALSE(PartidaDoBanco::abrir(sistema, gravador, QStringLiteral("Teste.Main")));
    EXPECT_EQ(caixa.pendentes(), size_t(0));
    outroCliente.fecharDeVez();
    db::ReservaPostgreSQL::esvaziar();
}

}  // namespace
