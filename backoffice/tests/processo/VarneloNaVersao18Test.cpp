#include "BPAtualizarBancoDeDados.h"
#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"
#include "EsperaComPrazo.h"
#include "EstacaoNaVersao18.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"

#include <gtest/gtest.h>

namespace {

constexpr int Prazo = 2 * teste::prazo::Janela;  // ms: a start and the whole upgrade

// The built back office on a station whose database stayed at stored
// version 18: the main window's load reads the company and upgrades the
// database to the revision, showing only the driver's notices; the manager
// then logs in on the upgraded tables and the program goes on to its end.
TEST(VarneloNaVersao18, AtualizaAteARevisaoComSoOsAvisosEEntra)
{
    teste::EstacaoNaVersao18 estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    teste::ProgramaEmProcesso varnelo(teste::programaConstruido(u"Varnelo"));
    teste::ClienteDoCanal canal;
    estacao.iniciarAteALogin(varnelo, canal, QStringLiteral("Varnelo"), Prazo);
    if (HasFatalFailure())
        return;

    teste::EstacaoDeTeste::entrarComoGerente(canal, Prazo);
    if (HasFatalFailure())
        return;
    // The company read, the upgrade and the login raised nothing.
    EXPECT_EQ(canal.dialogos().size(), teste::EstacaoNaVersao18::Avisos);
    EXPECT_TRUE(canal.dialogosSemResposta().isEmpty()) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_EQ(estacao.versaoGravada(), BPAtualizarBancoDeDados::Revisao);

    ASSERT_EQ(canal.menu(QStringLiteral("mnuMovMudarUsuario")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
    teste::EstacaoDeTeste::sairPelaSenha(canal, varnelo, Prazo);
}

}  // namespace
