#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"

#include "PrazosDeEspera.h"
#include "EsperaComPrazo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

constexpr int Prazo = teste::prazo::Janela;  // ms: three programs starting

// The README's run command as a new user runs it, on the programs of this
// build (VEXO_BIN) in place of its own build: a new program folder, no
// display, the pumps beside the point of sale or the back office. The command
// runs in a process group of its own, so whatever it started can be looked
// for once it ended.
class ComandoDeExecucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid() && execucao.isValid());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "VEXO_COM2", "VEXO_ECF", "VEXO_DRIVE_C"})
            ambiente.remove(QLatin1String(nome));
        ambiente.insert(QStringLiteral("VEXO_HOME"), programa());
        ambiente.insert(QStringLiteral("VEXO_BIN"), teste::pastaDosProgramas());
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
        comando.setProcessEnvironment(ambiente);
        comando.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        comando.setChildProcessModifier([] { setpgid(0, 0); });
    }

    void executar(const QStringList& argumentos)
    {
        comando.start(teste::naPastaDasFontes(u"run.sh"), argumentos);
        ASSERT_TRUE(comando.waitForStarted());
        grupo = static_cast<pid_t>(comando.processId());
    }

    void TearDown() override
    {
        if (grupoVivo())
            kill(-grupo, SIGKILL);
        comando.waitForFinished();
    }

    QString programa() const { return QDir(pasta.path()).filePath(QStringLiteral("run")); }

    // Whether the command's output holds the text by the deadline.
    bool saidaTraz(const QByteArray& texto)
    {
        const QDeadlineTimer prazo(Prazo);
        while (!saida.contains(texto) && comando.state() == QProcess::Running && !prazo.hasExpired()) {
            comando.waitForReadyRead(100);
            saida += comando.readAllStandardOutput();
        }
        return saida.contains(texto);
    }

    // "--retaguarda" on the new folder, the README's login as the manager
    // by keyboard: done once the main window shows.
    void entrarNaRetaguarda(teste::ClienteDoCanal& canal)
    {
        ASSERT_NO_FATAL_FAILURE(executar({QStringLiteral("--retaguarda")}));
        ASSERT_TRUE(saidaTraz("login CAIXA (caixa) ou GERENTE (retaguarda), senha 1234")) << saida.toStdString();
        ASSERT_TRUE(canal.conectar(QDir(execucao.path()).filePath(QStringLiteral("Varnelo.canal")), Prazo));
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
        // "Entrar" is the arrow down from "&Sair".
        ASSERT_EQ(canal.tecla(QStringLiteral("Senha/OptEntrada(0)"), QStringLiteral("Down")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/Nm_Usuario")).habilitado; }, Prazo));
        ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Nm_Usuario"), QStringLiteral("GERENTE")).toStdString(), "");
        ASSERT_EQ(canal.tecla(QStringLiteral("Senha/Nm_Usuario"), QStringLiteral("Return")).toStdString(), "");
        ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Ds_Senha"), QStringLiteral("1234")).toStdString(), "");
        ASSERT_EQ(canal.tecla(QStringLiteral("Senha/Ds_Senha"), QStringLiteral("Return")).toStdString(), "");
        ASSERT_EQ(canal.tecla(QStringLiteral("Senha/cmdOk"), QStringLiteral("Return")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.janelas().contains(QStringLiteral("Principal")); }, Prazo))
            << canal.janelas().join(QLatin1Char(' ')).toStdString();
    }

    // Whether any process of the command's group is still there.
    bool grupoVivo() const { return grupo > 0 && !(kill(-grupo, 0) == -1 && errno == ESRCH); }

    // The totals of the dispensings stored at the nozzle, read from the
    // station's embedded database.
    QStringList abastecimentos(const QString& endereco)
    {
        QStringList totais;
        {
            QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("leitura"));
            banco.setDatabaseName(QDir(programa()).filePath(QStringLiteral("Vexo.db")));
            banco.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
            if (banco.open()) {
                QSqlQuery consulta(banco);
                consulta.prepare(QStringLiteral("SELECT Vl_Total FROM Abastecimento WHERE De_EnderecoLogicoBico = ?"));
                consulta.addBindValue(endereco);
                if (consulta.exec())
                    while (consulta.next())
                        totais << QString::number(consulta.value(0).toDouble(), 'f', 2);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("leitura"));
        return totais;
    }

    QTemporaryDir pasta;
    QTemporaryDir execucao;
    QProcess comando;
    QByteArray saida;
    pid_t grupo = 0;
};

// The box's dispensing typed at the command's terminal is stored by the
// manager at the demonstration's nozzle, priced as the box charged (4,17
// litres at 5,999); the point of sale reached its login on the station's
// database; leaving the point of sale from its login ends the command with
// it, and nothing it started is left running.
TEST_F(ComandoDeExecucao, BombasAoLadoDoPontoDeVendaEncerramComEle)
{
    ASSERT_NO_FATAL_FAILURE(executar({QStringLiteral("--bombas")}));
    ASSERT_TRUE(saidaTraz("Estacao de demonstracao preparada")) << saida.toStdString();
    ASSERT_TRUE(saidaTraz("Partida concluida, login em " + QDir(programa()).filePath(QStringLiteral("Vexo.db")).toUtf8()))
        << saida.toStdString();

    comando.write("abastecer 05 417\n");
    ASSERT_TRUE(comando.waitForBytesWritten(Prazo));
    ASSERT_TRUE(saidaTraz("registro 0")) << saida.toStdString();
    QStringList totais;
    EXPECT_TRUE(teste::esperarAte([&] { return !(totais = abastecimentos(QStringLiteral("05"))).isEmpty(); }, Prazo));
    EXPECT_EQ(totais, QStringList{QStringLiteral("25.02")});

    teste::ClienteDoCanal canal;
    ASSERT_TRUE(canal.conectar(QDir(execucao.path()).filePath(QStringLiteral("ZAV.canal")), Prazo));
    // The option's centre lies past its short label: the keyboard chooses it.
    ASSERT_EQ(canal.tecla(QStringLiteral("Senha/OptEntrada(0)"), QStringLiteral("Space")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    ASSERT_TRUE(comando.waitForFinished(Prazo)) << "the command outlived the point of sale";
    EXPECT_EQ(comando.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(comando.exitCode(), 0);
    EXPECT_FALSE(grupoVivo()) << "the manager or the box outlived the command";
}

// Ctrl+C in the command's terminal, which signals its whole process group,
// ends the point of sale and with it everything the command started.
TEST_F(ComandoDeExecucao, CtrlCNoTerminalEncerraTudo)
{
    ASSERT_NO_FATAL_FAILURE(executar({QStringLiteral("--bombas")}));
    ASSERT_TRUE(saidaTraz("Partida concluida, login em ")) << saida.toStdString();
    ASSERT_EQ(kill(-grupo, SIGINT), 0);
    ASSERT_TRUE(comando.waitForFinished(Prazo)) << "the command outlived Ctrl+C";
    EXPECT_FALSE(grupoVivo()) << "the manager or the box outlived the command";
}

// "--retaguarda" on a new folder: the back office on the demonstration
// station, the README's login as the manager by keyboard, the main window,
// and the tank reconciliation knowing the demonstration's tanks, one a fuel;
// the login's "Sair" ends the command.
TEST_F(ComandoDeExecucao, RetaguardaNaEstacaoDeDemonstracao)
{
    teste::ClienteDoCanal canal;
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda(canal));

    const QString tela = QStringLiteral("ConciliacaoEstoqueTanques/");
    ASSERT_EQ(canal.menu(QStringLiteral("mnuMovConciliacaoEstoquesDeCombustiveis")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(tela + QStringLiteral("cmdIncluir")).visivel; }, Prazo));
    ASSERT_EQ(canal.clicar(tela + QStringLiteral("cmdIncluir")).toStdString(), "");
    for (const auto& [tanque, combustivel] : {std::pair{"1", "GASOLINA"}, std::pair{"2", "ETANOL"}}) {
        SCOPED_TRACE(tanque);
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(tela + QStringLiteral("No_Tanque")).habilitado; }, Prazo));
        ASSERT_EQ(canal.tecla(tela + QStringLiteral("No_Tanque"), QStringLiteral("Backspace")).toStdString(), "");
        ASSERT_EQ(canal.teclas(tela + QStringLiteral("No_Tanque"), QLatin1String(tanque)).toStdString(), "");
        QString nome;
        EXPECT_TRUE(teste::esperarAte([&] {
            nome = canal.ler(tela + QStringLiteral("Nm_Produto")).texto;
            return nome == QLatin1String(combustivel);
        }, Prazo)) << nome.toStdString();
    }

    ASSERT_EQ(canal.menu(QStringLiteral("mnuMovMudarUsuario")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo))
        << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString()
        << QJsonDocument(canal.errosAdiados()).toJson().toStdString();
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/OptEntrada(0)")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    ASSERT_TRUE(comando.waitForFinished(Prazo)) << "the command outlived the back office";
    EXPECT_EQ(comando.exitCode(), 0);
    EXPECT_FALSE(grupoVivo());
}

// The README's walk of the office over the demonstration's rows, each menu
// by its bar's letter and the arrows (the keys go to the open menu, which
// holds the keyboard), each register queried by its code from the toolbar:
// each screen finds its row; the Sintegra entry asks its period, which
// Escape gives up.
TEST_F(ComandoDeExecucao, RetaguardaEncontraAsLinhasDaDemonstracao)
{
    teste::ClienteDoCanal canal;
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda(canal));
    const QString foco = teste::ClienteDoCanal::Foco;
    const auto teclar = [&](const QString& controle, const QString& teclas) {
        for (const QString& tecla : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ASSERT_EQ(canal.tecla(controle, tecla).toStdString(), "") << tecla.toStdString();
    };
    const QString abaixo7 = QStringLiteral("Down Down Down Down Down Down Down ");
    const struct {
        const char* tela;
        QList<std::pair<QString, QString>> menu;  // the menu's keys, by the widget that takes them
        bool consultar;
        QString digitado;  // into the focus, each word typed or, in braces, a key
        QString controle;
        QString esperado;
    } telas[] = {
        {"Cliente", {{foco, "Alt+C"}, {"mnuCadastro", "Down Return"}}, true, "6 {Return} {Return}", "Cliente/Nm_Pessoa",
         QStringLiteral("TRANSPORTES DEMONSTRAÇÃO")},
        {"Fornecedor", {{foco, "Alt+C"}, {"mnuCadastro", "Down Down Down Return"}}, true, "5 {Return} {Return}",
         "Fornecedor/Nm_Pessoa", QStringLiteral("DISTRIBUIDORA DEMONSTRAÇÃO")},
        {"Produto", {{foco, "Alt+C"}, {"mnuCadastro", abaixo7 + "Return"}}, true, "10 {Return} {Return}", foco,
         QStringLiteral("GASOLINA")},
        {"Compra", {{foco, "Alt+M"}, {"mnuMovimento", abaixo7 + "Down Down Down Right"}, {"mnuMovNotaEntrada", "Return"}},
         true, "{Down} {Down} {Tab} 4501 {Tab} 5 {Return} {Return}", "NotaEntrada/Vl_Total", QStringLiteral("24.000,00")},
        {"Seletivo",
         {{foco, "Alt+M"}, {"mnuMovimento", "Down Down Down Down Down Right"}, {"mnuMovFaturamento", "Down Return"}},
         false, "6 {Return} {Space} {Space} {Ctrl+Down} {Space}", "FaturamentoSeletivo/Vl_TotalSelecionado",
         QStringLiteral("125,00")},
    };
    for (const auto& t : telas) {
        SCOPED_TRACE(t.tela);
        const QString principal = canal.ler(foco).nome;
        for (const auto& [controle, teclas] : t.menu)
            ASSERT_NO_FATAL_FAILURE(teclar(controle, teclas));
        // The screen is open once its first field holds the focus.
        ASSERT_TRUE(teste::esperarAte([&] {
            const QString nome = canal.ler(foco).nome;
            return !nome.isEmpty() && nome != principal;
        }, Prazo)) << canal.janelas().join(QLatin1Char(' ')).toStdString();
        if (t.consultar) {
            ASSERT_EQ(canal.menu(QStringLiteral("mnuEdicaoConsultar")).toStdString(), "");
        }
        for (const QString& palavra : t.digitado.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString antes = canal.ler(foco).nome;
            if (palavra.startsWith(QLatin1Char('{'))) {
                ASSERT_EQ(canal.tecla(foco, palavra.mid(1, palavra.size() - 2)).toStdString(), "");
            } else {
                ASSERT_EQ(canal.teclas(foco, palavra).toStdString(), "");
            }
            // A key that moves the focus is seen to before the next.
            teste::esperarAte([&] { return canal.ler(foco).nome != antes; }, teste::prazo::MudancaQuePodeNaoVir);
        }
        QString lido;
        EXPECT_TRUE(teste::esperarAte([&] { return (lido = canal.ler(t.controle).texto) == t.esperado; }, Prazo))
            << lido.toStdString() << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
        if (t.consultar) {
            ASSERT_EQ(canal.menu(QStringLiteral("mnuEdicaoCancelar")).toStdString(), "");
        }
        ASSERT_EQ(canal.menu(QStringLiteral("mnuEdicaoFecharFormulario")).toStdString(), "");
    }
    // "Integração" has no letter: it is left of "Ferramentas", from "&Ajuda".
    ASSERT_NO_FATAL_FAILURE(teclar(foco, QStringLiteral("Alt+A")));
    for (const char* menu : {"mnuAjuda", "mnuJanelas", "mnuConfiguracoes", "mnuFerramentas"})
        ASSERT_NO_FATAL_FAILURE(teclar(QLatin1String(menu), QStringLiteral("Left")));
    ASSERT_NO_FATAL_FAILURE(teclar(QStringLiteral("mnuIntegracao"), QStringLiteral("Down Right")));
    ASSERT_NO_FATAL_FAILURE(teclar(QStringLiteral("mnuExportacao"), QStringLiteral("Down Down Right")));
    ASSERT_NO_FATAL_FAILURE(teclar(QStringLiteral("mnuExpFisSintegra"), QStringLiteral("Return")));
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(foco).nome == u"Dt_Inicial"; }, Prazo))
        << canal.janelas().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(canal.janelas().contains(QStringLiteral("PeriodoDiaMesAno")));
    ASSERT_EQ(canal.tecla(foco, QStringLiteral("Escape")).toStdString(), "");
    EXPECT_TRUE(teste::esperarAte([&] { return !canal.janelas().contains(QStringLiteral("PeriodoDiaMesAno")); }, Prazo));
}

}  // namespace
