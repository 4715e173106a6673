#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"
#include "EsperaComPrazo.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

constexpr int Prazo = teste::prazo::Janela;

// The built back office on the demonstration station of the engine under
// test, driven through its control channel as a person at it: the login as
// the station's manager, the main window, then the change of user and
// "&Sair", which ends the program.
TEST(VarneloNaEstacao, GerenteEntraNaJanelaPrincipalESai)
{
    teste::EstacaoDaEstrada estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    teste::ProgramaEmProcesso varnelo(teste::programaConstruido(u"Varnelo"));
    ASSERT_TRUE(varnelo.iniciar(estacao.ambiente()));
    teste::ClienteDoCanal canal;
    ASSERT_TRUE(canal.conectar(QDir(estacao.pastaExecucao()).filePath(QStringLiteral("Varnelo.canal")), Prazo));
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo))
        << canal.janelas().join(QLatin1Char(' ')).toStdString();

    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/OptEntrada(1)")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/Nm_Usuario")).habilitado; }, Prazo));
    ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Nm_Usuario"), QStringLiteral("gerente")).toStdString(), "");
    ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Ds_Senha"), EstacaoDemo::Senha).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.janelas().contains(QStringLiteral("Principal")); }, Prazo))
        << canal.janelas().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(canal.ler(QStringLiteral("Principal/Panel3")).texto, EstacaoDemo::LoginDoGerente);
    EXPECT_EQ(canal.ler(QStringLiteral("Principal/Panel2")).texto, QStringLiteral("POSTO VEXO"));
    EXPECT_FALSE(canal.janelas().contains(QStringLiteral("Senha")));
    EXPECT_TRUE(canal.errosAdiados().isEmpty());

    ASSERT_EQ(canal.menu(QStringLiteral("mnuMovMudarUsuario")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
    EXPECT_FALSE(canal.ler(QStringLiteral("Principal/Panel1")).visivel) << "the main window hidden under the login";
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/OptEntrada(0)")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    EXPECT_TRUE(varnelo.esperarFim(Prazo));
}

}  // namespace
