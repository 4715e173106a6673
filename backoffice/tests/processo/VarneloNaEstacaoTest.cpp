/*
 * Both tests run the built Varnelo as a separate process on a prepared demonstration station, and
 * act on it through the control channel that the program opens in the station's run folder. A step
 * is a request on the channel followed by a wait on what the screen then shows, since the program
 * reacts in its own time. The second test also writes the station's settings from this process
 * before the start, and reads them back once the login has appeared.
 */
#include "BOSistema.h"
#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"
#include "EsperaComPrazo.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDeTeste.h"
#include "EstacaoDemo.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"
#include "ServidorQueRecusaOLogin.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Bounds each wait below, so a window or an exit that never comes fails the test instead of
// hanging it.
constexpr int Prazo = teste::prazo::Janela;

// The built back office on the demonstration station of the engine under
// test, driven through its control channel as a person at it: the login as
// the station's manager, the main window, then the change of user and
// "&Sair", which ends the program.
TEST(VarneloNaEstacao, GerenteEntraNaJanelaPrincipalESai)
{
    // Declared before the process and the channel: locals are destroyed in reverse order, so the
    // station outlives both.
    teste::EstacaoDaEstrada estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    teste::ProgramaEmProcesso varnelo(teste::programaConstruido(u"Varnelo"));
    ASSERT_TRUE(varnelo.iniciar(estacao.ambiente()));
    teste::ClienteDoCanal canal;
    ASSERT_TRUE(canal.conectar(QDir(estacao.pastaExecucao()).filePath(QStringLiteral("Varnelo.canal")), Prazo));
    // A connected channel does not yet mean a login on screen, hence this second wait; on failure
    // the message lists the windows that were open.
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo))
        << canal.janelas().join(QLatin1Char(' ')).toStdString();

    // The name field may still be disabled just after this click, so typing waits until it reads
    // as enabled.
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
    // The same OK button takes its meaning from the option chosen: with 1 it logged in, with 0 it
    // ends the program.
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/OptEntrada(0)")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    ASSERT_TRUE(varnelo.esperarFim(Prazo));
    EXPECT_EQ(varnelo.fim().toStdString(), "código 0");
}

// A station's folder whose stored login the server refuses, started as a
// manager starts it: the question comes, "Sim" by Alt+S; "Fonte de Dados"
// comes and is answered by keys in its fields (the engine's list by its
// first letter, the station's server typed over the old text, Alt+G);
// the program then reaches its login on the station's database, and the
// folder's settings name that database from then on.
TEST(VarneloNaEstacao, LoginRecusadoPerguntaEAFonteDeDadosApontaDeVolta)
{
    teste::EstacaoDaEstrada estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    const teste::ServidorQueRecusaOLogin recusa;
    // Missing server tools skip the test, but tools that are present and give no usable server
    // fail it, with the report as message.
    if (!recusa.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(recusa.disponivel()) << recusa.relato().toStdString();
    estacao.preparar();
    // Set before any BOSistema is used here, and kept to the end of the test because the settings
    // are read again after the login.
    const teste::VariavelDeAmbiente pasta{"VEXO_HOME", estacao.caminho()};
    {
        BOSistema sistema;
        // The current settings are read before the refusing server is put in them, and saved
        // before the program starts, as it takes its server from them.
        sistema.Consultar(false);
        recusa.apontar(sistema.ObVO());
        sistema.Salvar();
    }
    teste::ProgramaEmProcesso varnelo(teste::programaConstruido(u"Varnelo"));
    ASSERT_TRUE(varnelo.iniciar(estacao.ambiente()));
    teste::ClienteDoCanal canal;
    ASSERT_TRUE(canal.conectar(QDir(estacao.pastaExecucao()).filePath(QStringLiteral("Varnelo.canal")), Prazo));
    ASSERT_TRUE(teste::esperarAte([&] { return canal.dialogos().size() == 1; }, Prazo));
    using C = teste::ClienteDoCanal;
    const QString servidor = estacao.banco().servidor();
    // Queued while the question is still open, so the answer is ready when the form appears.
    // Ctrl+A selects the old server, which the typed one then replaces.
    ASSERT_EQ(canal.responder(QStringLiteral("BancoDeDados"),
                              {C::passo(QStringLiteral("teclas"), QStringLiteral("Provider"), estacao.banco().provider().left(1)),
                               C::passo(QStringLiteral("tecla"), QStringLiteral("DataSource"), QStringLiteral("Ctrl+A")),
                               C::passo(QStringLiteral("teclas"), QStringLiteral("DataSource"), servidor),
                               C::passo(QStringLiteral("tecla"), QStringLiteral("DataSource"), QStringLiteral("Alt+G"))})
                  .toStdString(),
              "");
    ASSERT_EQ(canal.tecla(C::Foco, QStringLiteral("Alt+S")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo))
        << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString()
        << QJsonDocument(canal.errosAdiados()).toJson().toStdString();
    const QJsonArray dialogos = canal.dialogos();
    // Answered dialogs stay in this list: it held 1 at the question and holds 2 now. The size is
    // asserted first because both positions are read below.
    ASSERT_EQ(dialogos.size(), 2) << QJsonDocument(dialogos).toJson().toStdString();
    EXPECT_EQ(dialogos.at(0).toObject().value(QStringLiteral("texto")).toString(),
              QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '") + recusa.servidor()
                  + QStringLiteral("' voce gostaria de informar uma nova fonte?"));
    EXPECT_EQ(dialogos.at(1).toObject().value(QStringLiteral("titulo")).toString(), QStringLiteral("Fonte de Dados"));
    // Zero pending shows that the queued answer was consumed by the form.
    EXPECT_EQ(canal.respostasPendentes(), 0);
    // A new object, so the values compared come from what the program saved, not from the one
    // filled above.
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, servidor);
    EXPECT_EQ(relido.ObVO().Cd_BD, estacao.banco().cdBD());

    teste::EstacaoDeTeste::entrarComoGerente(canal, Prazo);
    ASSERT_EQ(canal.menu(QStringLiteral("mnuMovMudarUsuario")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
    teste::EstacaoDeTeste::sairPelaSenha(canal, varnelo, Prazo);
}

}  // namespace
