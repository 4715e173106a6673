#include "../PatioDoGerenciador.h"
#include "GerenciadorNoBanco.h"

#include "SimuladorCBC04.h"

#include "AutomacaoDeBombas.h"
#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "ExecutorModalRoteirizado.h"
#include "OptionButton.h"
#include "RegistroAplicacao.h"
#include "Retrato.h"
#include "Principal.h"
#include "TextBox.h"
#include "Timer.h"
#include "Twips.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace {

using teste::ExecutorModalRoteirizado;

class PrincipalTest : public GerenciadorNoBanco {
protected:
    QString texto(const char* nome) const
    {
        if (auto* caixa = janela.findChild<TextBox*>(QLatin1String(nome)))
            return caixa->Text();
        return janela.findChild<QLabel*>(QLatin1String(nome))->text();
    }
    QAction& acao(const char* nome) { return *janela.findChild<QAction*>(QLatin1String(nome)); }
    QToolButton& botao(const char* nome) { return *janela.findChild<QToolButton*>(QLatin1String(nome)); }
    QString painel(const char* barra)
    {
        return janela.findChild<QWidget*>(QLatin1String(barra))->findChild<QLabel*>(QStringLiteral("Panel1"))->text();
    }
    QString logDoDia(const QString& sufixo)
    {
        return QString::fromLatin1(teste::conteudo(janela.Ciclo().Log().ArquivoDoDia(sufixo)));
    }

    // The company's forecourt and the CBC04 model, its box numbering
    // expecting record 0 next.
    void prepararPatio(int modelo)
    {
        teste::patioDoGerenciador([this](const QString& sql) { executar(sql); });
        gravarAutomacao(modelo, 999);
    }
    int pedidosDeLeitura() const { return int(caixa.diario().filter(QStringLiteral("(&A)")).size()); }

    SimuladorCBC04 caixa;
    Principal janela{sistema, gravador, VersaoDoPrograma{QStringLiteral("Hidrax"), 1, 0, 0}, linhaNa(caixa)};
};

const teste::CaixaMensagemRoteirizada::Caixa naoConfigurada{
    QStringLiteral("A automacao nao foi configurada, voce gostaria de configura-la?"),
    QStringLiteral("Automacao nao configurada"), vbYesNo, vbQuestion, vbDefaultButton2};

// The load binds the box of the settings and starts the cycle: the
// connection's owner shows while the load holds it and is gone at its end;
// the start line is written and echoed; nothing fails; only the tray icon
// (or, without a notification area, a minimised window) is left. Each tick
// then records what the box has; Pause stops the reading, Play resumes it.
TEST_F(PrincipalTest, CargaLigaACaixaEOCicloGrava)
{
    prepararPatio(1);
    QStringList donos;
    relogio.aoCeder = [&] {
        const QString dono = painel("StatusBar");
        if (donos.isEmpty() || donos.last() != dono)
            donos << dono;
    };
    janela.Load();
    relogio.aoCeder = nullptr;
    EXPECT_FALSE(janela.Encerrado());
    EXPECT_EQ(donos.value(0), QStringLiteral("PRINCIPAL.FORM_LOAD"));
    EXPECT_EQ(painel("StatusBar"), QString());
    EXPECT_TRUE(janela.TimerAutomacao().Enabled());
    EXPECT_EQ(janela.TimerAutomacao().Interval(), 1000);
    EXPECT_FALSE(botao("cmdPlay").isEnabled());
    EXPECT_TRUE(!janela.isVisible() || janela.isMinimized());
    EXPECT_EQ(janela.findChild<QPlainTextEdit*>(QStringLiteral("PictureLog"))->toPlainText(),
              QStringLiteral("0-INICIADO AUTOMACAO"));
    EXPECT_TRUE(logDoDia(QStringLiteral("_Operacao.log")).contains(QStringLiteral("Erro....:0-Iniciado Automacao")));
    EXPECT_EQ(logDoDia(QStringLiteral(".log")).toStdString(), "");

    EXPECT_EQ(caixa.abastecer(QStringLiteral("05"), 1000, relogio.agora()), 0);
    janela.TimerAutomacao().tick();
    EXPECT_EQ(texto("No_Contador"), QStringLiteral("0"));
    EXPECT_EQ(texto("De_EnderecoLogicoBico"), QStringLiteral("2"));  // the nozzle code of "05"
    EXPECT_EQ(caixa.ponteiro(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE No_Contador = 0 AND "
                                 "Tp_OrigemRegistro = 1"),
                  QStringLiteral("v"))
                  .paraLong(),
              1);
    EXPECT_FALSE(texto("Panel1").isEmpty());

    janela.cmdPause_Click();
    const int lidos = pedidosDeLeitura();
    janela.TimerAutomacao().tick();
    EXPECT_EQ(pedidosDeLeitura(), lidos);
    janela.cmdPlay_Click();
    janela.TimerAutomacao().tick();
    EXPECT_EQ(pedidosDeLeitura(), lidos + 1);
}

// A record the box hands with a bad check value at all ten tries is given
// up: the log box says it is a lost dispensing to be sold by hand, with the
// box's frame, and the given-up records' box counts it.
TEST_F(PrincipalTest, AbastecimentoPerdidoNaCaixaDeLog)
{
    prepararPatio(1);
    janela.Load();
    janela.showNormal();  // its first showing empties the log box
    caixa.abastecer(QStringLiteral("05"), 1593, relogio.agora());
    caixa.injetar(CaixaSimulada::Falha::CheckErrado, 10);
    for (int tique = 0; tique < 10; ++tique)
        janela.TimerAutomacao().tick();
    const QString log = janela.findChild<QPlainTextEdit*>(QStringLiteral("PictureLog"))->toPlainText();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral(
        "0-ABASTECIMENTO PERDIDO: REGISTRO Nº 0 DA AUTOMAÇÃO ILEGÍVEL EM 10 TENTATIVAS\\. BICO \\d+, 15,929 LITROS, "
        "R\\$ 95,56, TERMINADO EM \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d \\(VALORES DO REGISTRO, NÃO CONFERIDOS\\): ESTÁ "
        "PENDENTE NO CAIXA PARA SER VENDIDO À MÃO PELO BICO \\d+\\. REGISTRO: \\("))))
        << log.toStdString();
    EXPECT_EQ(texto("Qt_ErrosTentativaLeituraEspecifico"), QStringLiteral("1"));
    EXPECT_EQ(texto("Qt_TentativaLeituraProximo"), QStringLiteral("1"));
    EXPECT_EQ(caixa.ponteiro(), 1);
    teste::fotografar(janela, QStringLiteral("hidrax-abastecimento-perdido"));
}

// A last execution stored in the future moves the computer's clock at
// load, and the load goes on with the box. A clock the system refuses to
// set is said once and the load goes on all the same: the driver bound, the
// timer at a second, no connection left open.
TEST_F(PrincipalTest, CargaComRelogioAtrasado)
{
    prepararPatio(1);
    const QDateTime guardado = Data::civil(QDate(2024, 3, 5), QTime(15, 0));
    for (const bool recusar : {false, true}) {
        SCOPED_TRACE(recusar);
        relogio.definir(Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9)));
        relogio.recusarAcerto = recusar;
        RegistroAplicacao::SaveSetting(QStringLiteral("Hidrax"), QStringLiteral("Execucao"),
                                       QStringLiteral("UltimaExecucao"), QStringLiteral("05/03/2024 15:00:00"));
        Principal outra{sistema, gravador, VersaoDoPrograma{}, linhaNa(caixa)};
        outra.Load();
        EXPECT_EQ(relogio.agora() >= guardado, !recusar);
        EXPECT_NE(outra.Ciclo().mObAutomacao(), nullptr);
        EXPECT_TRUE(outra.TimerAutomacao().Enabled());
        EXPECT_EQ(outra.TimerAutomacao().Interval(), 1000);
        EXPECT_EQ(sistema.ObVO().Nm_MetodoAbriuConexao, QString());
        EXPECT_EQ(logDoDia(QStringLiteral(".log")).count(QStringLiteral("o sistema não permitiu acertá-lo")),
                  recusar ? 1 : 0);
    }
}

// The clock cannot be set and the stored last execution is an hour ahead:
// the manager serves the pumps all the same (a dispensing stored, a price
// request sent) and a minute of ticks leaves one record about the clock.
TEST_F(PrincipalTest, RelogioRecusadoNaoParaAsBombas)
{
    prepararPatio(1);
    relogio.recusarAcerto = true;
    RegistroAplicacao::SaveSetting(QStringLiteral("Hidrax"), QStringLiteral("Execucao"),
                                   QStringLiteral("UltimaExecucao"), QStringLiteral("05/03/2024 15:07:09"));
    janela.Load();
    ASSERT_NE(janela.Ciclo().mObAutomacao(), nullptr);
    EXPECT_EQ(caixa.abastecer(QStringLiteral("05"), 1000, relogio.agora()), 0);
    executar(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '45'"));
    for (int segundo = 0; segundo < 60; ++segundo) {
        relogio.avancar(1000);
        janela.TimerAutomacao().tick();
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE No_Contador = 0 AND "
                                 "Tp_OrigemRegistro = 1"),
                  QStringLiteral("v"))
                  .paraLong(),
              1);
    EXPECT_EQ(caixa.diario().filter(QStringLiteral("(&U45005000")).size(), 1);
    EXPECT_FALSE(ler(QStringLiteral("SELECT Fl_AlterarPrecoAutomacao AS v FROM Bomba WHERE De_EnderecoLogicoBico = '45'"),
                     QStringLiteral("v"))
                     .paraBoolean());
    const QString erros = logDoDia(QStringLiteral(".log"));
    EXPECT_EQ(erros.count(QStringLiteral("Data....:")), 1) << erros.toStdString();
    EXPECT_TRUE(erros.contains(QStringLiteral("acerte a data e a hora do computador"))) << erros.toStdString();
}

// A new port saved while the manager runs is stored; the driver bound at
// load keeps its port until the next start.
TEST_F(PrincipalTest, PortaNovaValeNaProximaPartida)
{
    prepararPatio(1);
    janela.Load();
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("ConfiguracoesAutomacao"), [](QDialog& d) {
        d.findChild<ComboBox*>(QStringLiteral("No_PortaAutomacao"))->setListIndex(6);
        d.findChild<QPushButton*>(QStringLiteral("cmdGravarFechar"))->click();
    });
    acao("mnuConfiguracoesAutomacao").trigger();
    EXPECT_EQ(ler(QStringLiteral("SELECT No_PortaAutomacao AS v FROM AutomacaoBomba"), QStringLiteral("v")).paraLong(),
              7);
    ASSERT_NE(janela.Ciclo().mObAutomacao(), nullptr);
    EXPECT_EQ(janela.Ciclo().mObAutomacao()->No_ComPort(), 2);
    EXPECT_EQ(janela.TimerAutomacao().Interval(), 1000);
}

// Settings naming no box model: No to the question ends the program at
// once, without the start line.
TEST_F(PrincipalTest, CargaSemModeloRecusadaEncerra)
{
    prepararPatio(0);
    caixas.esperar(naoConfigurada, vbNo);
    janela.Load();
    EXPECT_TRUE(janela.Encerrado());
    EXPECT_EQ(logDoDia(QStringLiteral("_Operacao.log")), QString());
    EXPECT_TRUE(caixa.diario().isEmpty());
}

// Yes opens the settings screen; once the CBC04 is saved there the load
// goes on with that box.
TEST_F(PrincipalTest, CargaSemModeloConfiguradaContinua)
{
    prepararPatio(0);
    caixas.esperar(naoConfigurada, vbYes);
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("ConfiguracoesAutomacao"), [](QDialog& d) {
        d.findChild<ComboBox*>(QStringLiteral("Cd_ModeloAutomacaoBombas"))->setListIndex(1);
        d.findChild<QPushButton*>(QStringLiteral("cmdGravarFechar"))->click();
    });
    janela.Load();
    EXPECT_FALSE(janela.Encerrado());
    ASSERT_NE(janela.Ciclo().mObAutomacao(), nullptr);
    EXPECT_EQ(janela.TimerAutomacao().Interval(), 1000);
    EXPECT_TRUE(logDoDia(QStringLiteral("_Operacao.log")).contains(QStringLiteral("0-Iniciado Automacao")));
    EXPECT_EQ(logDoDia(QStringLiteral(".log")).toStdString(), "");
}

// The caption, the fixed size, the designed states and the controls as
// their user reads them.
TEST_F(PrincipalTest, JanelaComoDesenhada)
{
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Automação"));
    EXPECT_EQ(janela.size(), QSize(Twips::pixels(8600), Twips::pixels(5850)));
    EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.vsNotifyTry().toolTip(), QStringLiteral("VEXO-HIDRAX Automação de Bombas"));
    EXPECT_FALSE(janela.TimerAutomacao().Enabled());
    EXPECT_EQ(janela.TimerAutomacao().Interval(), 100);
    EXPECT_FALSE(botao("cmdPlay").isEnabled());
    EXPECT_TRUE(botao("cmdPause").isEnabled());
    EXPECT_EQ(texto("Label1"), QStringLiteral("Automação de bombas"));
    EXPECT_EQ(janela.findChild<QPushButton*>(QStringLiteral("cmdLimparLog"))->text(), QStringLiteral("&Limpar Log"));
    for (const char* caixa : {"No_Contador", "De_EnderecoLogicoBico", "Dt_Termino", "Qt_TempoSegundos", "Qt_Litros",
                              "Vl_Preco", "Vl_Total", "No_EncerranteFechamento", "Qt_TentativaLeituraProximo",
                              "No_ProximoContadorAutomacao", "Qt_ErrosTentativaLeituraProximo",
                              "Qt_TentativaLeituraEspecifico", "No_ProximoContador",
                              "Qt_ErrosTentativaLeituraEspecifico"}) {
        SCOPED_TRACE(caixa);
        const TextBox* t = janela.findChild<TextBox*>(QLatin1String(caixa));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->Locked());
        EXPECT_EQ(t->Text(), QString());
    }
    EXPECT_EQ(janela.findChild<OptionButton*>(QStringLiteral("Fl_TentativaLeituraProximo"))->text(),
              QStringLiteral("Leitura do próximo registro"));
    EXPECT_EQ(janela.findChild<OptionButton*>(QStringLiteral("Fl_TentativaLeituraEspecifico"))->text(),
              QStringLiteral("Leitura de registro anterior"));
    const std::pair<const char*, const char*> menus[] = {
        {"mnuConfiguracoesAutomacao", "&Automação"},
        {"mnuConfiguracoesBancoDeDados", "&Banco de dados"},
        {"mnuLogErrosGenericos", "Erros &genericos"},
        {"mnuLogErrosLeituraAutomacao", "Erros &leitura automação"},
        {"mnuAjudaSobre", "&Sobre"},
    };
    for (const auto& [nome, rotulo] : menus)
        EXPECT_EQ(acao(nome).text(), QString::fromUtf8(rotulo)) << nome;
}

// Pause stops the ticks (interval 0) and Play brings them back every
// second; the two buttons swap.
TEST_F(PrincipalTest, PauseEPlay)
{
    Timer& timer = janela.TimerAutomacao();
    timer.setEnabled(true);
    QTest::mouseClick(&botao("cmdPause"), Qt::LeftButton);
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_TRUE(botao("cmdPlay").isEnabled());
    EXPECT_FALSE(botao("cmdPause").isEnabled());
    QTest::mouseClick(&botao("cmdPlay"), Qt::LeftButton);
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_FALSE(botao("cmdPlay").isEnabled());
    EXPECT_TRUE(botao("cmdPause").isEnabled());
    EXPECT_TRUE(timer.Enabled());
}

// Each tray click toggles the window; shown it has its size; without a
// notification area it goes back to minimised rather than out of reach.
// The first showing empties the log box once.
TEST_F(PrincipalTest, BandejaAlternaAJanela)
{
    janela.imprimirNoLog(QStringLiteral("0-INICIADO AUTOMACAO"));
    janela.vsNotifyTry_Click();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.isMinimized());
    EXPECT_EQ(janela.findChild<QPlainTextEdit*>(QStringLiteral("PictureLog"))->toPlainText(), QString());
    janela.imprimirNoLog(QStringLiteral("linha depois"));
    janela.vsNotifyTry_Click();
    if (janela.BandejaDisponivel())
        EXPECT_FALSE(janela.isVisible());
    else
        EXPECT_TRUE(janela.isMinimized());
    janela.vsNotifyTry_Click();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.isMinimized());
    EXPECT_EQ(janela.findChild<QPlainTextEdit*>(QStringLiteral("PictureLog"))->toPlainText(),
              QStringLiteral("linha depois"));
}

// The close box asks first. No keeps the manager running out of sight with
// its timer; Yes writes the end line, removes the tray icon and ends.
TEST_F(PrincipalTest, FecharPerguntaAntesDeEncerrar)
{
    const teste::CaixaMensagemRoteirizada::Caixa pergunta{
        QStringLiteral("Deseja sair do gerenciador de automação? Se sair o sistema deixará de comunicar com as "
                       "bombas de abastecimento."),
        QStringLiteral("VEXO-HIDRAX Automação de Bombas"), vbYesNo, vbQuestion, vbDefaultButton2};
    janela.TimerAutomacao().setEnabled(true);
    janela.vsNotifyTry_Click();
    caixas.esperar(pergunta, vbNo);
    janela.close();
    EXPECT_FALSE(janela.Encerrado());
    EXPECT_TRUE(!janela.isVisible() || janela.isMinimized());
    EXPECT_TRUE(janela.TimerAutomacao().Enabled());
    EXPECT_EQ(logDoDia(QStringLiteral("_Operacao.log")), QString());

    janela.vsNotifyTry().show();
    caixas.esperar(pergunta, vbYes);
    janela.close();
    EXPECT_TRUE(janela.Encerrado());
    EXPECT_FALSE(janela.vsNotifyTry().isVisible());
    EXPECT_EQ(logDoDia(QStringLiteral("_Operacao.log")),
              QStringLiteral("Data....:05/03/2024 14:07:09\r\nArquivo.:Hidrax\r\nErro....:0-Finalizado Automacao\r\n"
                             "Fonte...:Principal\r\n\r\n\r\n"));
}

// Both settings entries pause the cycle while their dialog is open and
// resume it afterwards, also when the dialog is left without saving.
TEST_F(PrincipalTest, ConfiguracoesPausamEnquantoAbertas)
{
    gravarAutomacao(1);
    struct Caso {
        const char* menu;
        const char* dialogo;
        const char* fechar;
    };
    for (const Caso& caso : {Caso{"mnuConfiguracoesAutomacao", "ConfiguracoesAutomacao", "cmdFecharSemGravar"},
                             Caso{"mnuConfiguracoesBancoDeDados", "BancoDeDados", "cmdCancel"}}) {
        SCOPED_TRACE(caso.menu);
        janela.cmdPlay_Click();
        ExecutorModalRoteirizado executor;
        executor.esperar(QLatin1String(caso.dialogo), [&](QDialog& d) {
            EXPECT_EQ(janela.TimerAutomacao().Interval(), 0);
            EXPECT_TRUE(botao("cmdPlay").isEnabled());
            d.findChild<QPushButton*>(QLatin1String(caso.fechar))->click();
        });
        acao(caso.menu).trigger();
        EXPECT_EQ(janela.TimerAutomacao().Interval(), 1000);
        EXPECT_FALSE(botao("cmdPlay").isEnabled());
        EXPECT_EQ(sistema.ObVO().Nm_MetodoAbriuConexao, QString());
    }
    EXPECT_EQ(logDoDia(QStringLiteral(".log")).toStdString(), "");
}

// The log entries show today's files, written yet or not, in the program's
// own windows.
TEST_F(PrincipalTest, MenusDeLogMostramOArquivoDoDia)
{
    acao("mnuLogErrosGenericos").trigger();
    acao("mnuLogErrosLeituraAutomacao").trigger();
    QStringList titulos;
    for (const QPlainTextEdit* log : janela.findChildren<QPlainTextEdit*>(QStringLiteral("VisualizadorDeLog")))
        titulos << log->windowTitle();
    titulos.sort();
    EXPECT_EQ(titulos, QStringList({QStringLiteral("2024-03-05Hidrax.log - Log de Erros"),
                                    QStringLiteral("2024-03-05Hidrax_ErroAutomacao.log - Log de Erros")}));
}

TEST_F(PrincipalTest, SobreModalSobreAJanela)
{
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("Sobre"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), &janela);
        d.findChild<QPushButton*>()->click();
    });
    acao("mnuAjudaSobre").trigger();
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Sobre")});
}

}  // namespace
