#include "BPAtualizarBancoDeDados.h"
#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "EstacaoNaVersao18.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

constexpr int Prazo = 2 * teste::prazo::Janela;  // ms: a start and the whole upgrade

// The built point of sale on a station whose database stayed at stored
// version 18: the main window's load reads the company and upgrades the
// database to the revision, showing only the driver's notices; the manager
// then logs in on the upgraded tables, opening today's cash box, and the
// program goes on to its end.
TEST(ZAVNaVersao18, AtualizaAteARevisaoComSoOsAvisosEEntra)
{
    teste::EstacaoNaVersao18 estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    teste::ProgramaEmProcesso zav(teste::programaConstruido(u"ZAV"));
    teste::ClienteDoCanal canal;
    estacao.iniciarAteALogin(zav, canal, QStringLiteral("ZAV"), Prazo);
    if (HasFatalFailure())
        return;

    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/OptEntrada(1)")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/Nm_Usuario")).habilitado; }, Prazo));
    ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Nm_Usuario"), QStringLiteral("gerente")).toStdString(), "");
    ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Ds_Senha"), EstacaoDemo::Senha).toStdString(), "");
    // The manager's first shift opens a cash box of his own, today.
    ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Dt_Abertura"),
                             estacao.hoje().toString(QStringLiteral("dd/MM/yyyy"))).toStdString(), "");
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.janelas().contains(QStringLiteral("Principal")) &&
                                               !canal.janelas().contains(QStringLiteral("Senha")); }, Prazo))
        << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(canal.ler(QStringLiteral("Principal/Panel3")).texto, EstacaoDemo::LoginDoGerente);
    EXPECT_EQ(canal.ler(QStringLiteral("Principal/Panel2")).texto, QStringLiteral("POSTO VEXO"));
    // The company read, the upgrade and the login raised nothing: every
    // dialog closed by a queued answer.
    EXPECT_TRUE(canal.dialogosSemResposta().isEmpty()) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_EQ(estacao.versaoGravada(), BPAtualizarBancoDeDados::Revisao);

    ASSERT_EQ(canal.menu(QStringLiteral("mnuSair")).toStdString(), "");
    EXPECT_TRUE(zav.esperarFim(Prazo));
}

}  // namespace
