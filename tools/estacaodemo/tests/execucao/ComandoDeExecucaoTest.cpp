#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"
#include "ConteudoDeArquivo.h"
#include "DiaDaEstrada.h"
#include "EstacaoDemo.h"

#include "PontoDeParada.h"
#include "PrazosDeEspera.h"
#include "EsperaComPrazo.h"
#include "Servidor.h"
#include "TravaDeArquivo.h"
#include "ServidorPostgreSQLTemporario.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <memory>
#include <csignal>
#include <pwd.h>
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
        QProcessEnvironment ambiente = dia.ambiente(QProcessEnvironment::systemEnvironment());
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
        saida.clear();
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

    // The program folder the next commands run on.
    void usarPasta(const QString& programa)
    {
        QProcessEnvironment ambiente = comando.processEnvironment();
        ambiente.insert(QStringLiteral("VEXO_HOME"), programa);
        comando.setProcessEnvironment(ambiente);
    }

    // The command and what it started ended.
    void encerrar()
    {
        if (grupoVivo())
            kill(-grupo, SIGTERM);
        ASSERT_TRUE(comando.waitForFinished(Prazo));
        ASSERT_TRUE(teste::esperarAte([&] { return !grupoVivo(); }, Prazo));
    }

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

    // The rest of the command's first output line that starts with the
    // text, once the line is whole; empty where none came by the deadline.
    QString linhaDaSaida(const QByteArray& inicio)
    {
        const QDeadlineTimer prazo(Prazo);
        for (;;) {
            saida += comando.readAllStandardOutput();
            const qsizetype onde = saida.indexOf(inicio);
            const qsizetype fim = onde < 0 ? -1 : saida.indexOf('\n', onde);
            if (fim >= 0)
                return QString::fromUtf8(saida.mid(onde + inicio.size(), fim - onde - inicio.size()));
            if (comando.state() != QProcess::Running || prazo.hasExpired())
                return {};
            comando.waitForReadyRead(100);
        }
    }

    // "--retaguarda" on the folder, the README's login as the manager by
    // keyboard: done once the main window shows; the command's preparation
    // of the folder first says `preparada`.
    void entrarNaRetaguarda(teste::ClienteDoCanal& canal,
                            const QByteArray& preparada = "login CAIXA (caixa) ou GERENTE (retaguarda), senha 1234")
    {
        ASSERT_NO_FATAL_FAILURE(executar({QStringLiteral("--retaguarda")}));
        ASSERT_TRUE(saidaTraz(preparada)) << saida.toStdString();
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

    // At the point of sale's login, the cashier of the demonstration opens
    // today's shift: done once the sale screen shows.
    void entrarNoPontoDeVenda(teste::ClienteDoCanal& canal)
    {
        ASSERT_TRUE(teste::esperarAte([&] { return canal.janelas().contains(QStringLiteral("Senha")); }, Prazo));
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
        ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Nm_Usuario"), QStringLiteral("CAIXA")).toStdString(), "");
        ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Ds_Senha"), QStringLiteral("1234")).toStdString(), "");
        ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Dt_Abertura"),
                                 dia.hoje().toString(QStringLiteral("dd/MM/yyyy")))
                      .toStdString(),
                  "");
        ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] {
            return canal.janelas().contains(QStringLiteral("Principal"))
                && canal.ler(QStringLiteral("Senha/Ds_Senha")).texto.isEmpty();
        }, Prazo)) << canal.janelas().join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(canal.menu(QStringLiteral("mnuVender")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("CupomFiscal/Tp_Venda")).visivel; }, Prazo))
            << QJsonDocument(canal.dialogos()).toJson().toStdString();
    }

    // The embedded demonstration made in that folder, as run.sh's first run makes it.
    void prepararEmbutida(const QString& programa)
    {
        ASSERT_TRUE(QDir().mkpath(programa));
        QProcess demonstracao;
        demonstracao.setProcessEnvironment(comando.processEnvironment());
        demonstracao.start(teste::programaConstruido(u"estacaodemo"), {programa});
        ASSERT_TRUE(demonstracao.waitForFinished(Prazo) && demonstracao.exitCode() == 0)
            << demonstracao.readAllStandardError().toStdString();
    }

    // The preparation command on the folder, as run.sh runs it first;
    // started, stopped at `ponto` when one is named.
    std::unique_ptr<QProcess> iniciarPreparo(const QString& programa, const char* ponto = nullptr)
    {
        auto preparo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = comando.processEnvironment();
        if (ponto)
            ambiente.insert(QStringLiteral("VEXO_PONTO_DE_PARADA"), QLatin1String(ponto));
        preparo->setProcessEnvironment(ambiente);
        preparo->setProcessChannelMode(QProcess::MergedChannels);
        preparo->start(teste::programaConstruido(u"estacaodemo"), {programa});
        EXPECT_TRUE(preparo->waitForStarted());
        return preparo;
    }

    // What the process wrote by the time it wrote the text (or ended, or
    // the deadline passed).
    static QByteArray ateEscrever(QProcess& processo, QByteArray& lido, const QByteArray& texto)
    {
        const QDeadlineTimer prazo(Prazo);
        while (!lido.contains(texto) && processo.state() == QProcess::Running && !prazo.hasExpired()) {
            processo.waitForReadyRead(100);
            lido += processo.readAll();
        }
        return lido += processo.readAll();
    }

    // Each table of the folder's embedded database with its rows,
    // "tabela=n" in the tables' order; what kept it from being read else.
    QString retrato(const QString& programa)
    {
        QStringList tabelas;
        {
            QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("retrato"));
            banco.setDatabaseName(QDir(programa).filePath(QStringLiteral("Vexo.db")));
            banco.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
            if (!banco.open())
                return banco.lastError().text();
            QSqlQuery nomes(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), banco);
            while (nomes.next()) {
                QSqlQuery linhas(QStringLiteral("SELECT COUNT(*) FROM ") + nomes.value(0).toString(), banco);
                tabelas << nomes.value(0).toString() + QLatin1Char('=')
                               + (linhas.next() ? linhas.value(0).toString() : linhas.lastError().text());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("retrato"));
        return tabelas.join(QLatin1Char(' '));
    }

    // The run command on the folder until the point of sale shows its
    // login there; the folder's station then, as retrato gives it.
    QString ateOLoginDoPontoDeVenda(const QString& programa)
    {
        usarPasta(programa);
        executar({});
        EXPECT_TRUE(saidaTraz("Partida concluida, login em " + QDir(programa).filePath(QStringLiteral("Vexo.db")).toUtf8()))
            << saida.toStdString();
        return retrato(programa);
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

    // The programs the command starts, and the demonstration's days, on
    // the road's pinned day, never the machine's.
    teste::DiaDaEstrada dia;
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
    ASSERT_TRUE(saidaTraz("Estação de demonstração preparada")) << saida.toStdString();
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

// An option mistyped, or one of the server preparation's given alone, is
// refused by its name with the usage: nothing prepared, no folder made, no
// program started. Then the folder's first run prepares it as ever.
TEST_F(ComandoDeExecucao, OpcaoDesconhecidaRecusadaSemPrepararNada)
{
    comando.setProcessChannelMode(QProcess::SeparateChannels);
    const struct {
        QStringList argumentos;
        const char* motivo;
    } casos[] = {
        {{QStringLiteral("--vazia")}, "--vazia só vale depois de --postgresql"},
        {{QStringLiteral("--chave"), QStringLiteral("chave-ead.pem")}, "--chave só vale depois de --postgresql"},
        {{QStringLiteral("--retaguarda"), QStringLiteral("--bomba")}, "Opção desconhecida: --bomba"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.join(QLatin1Char(' ')).toStdString());
        ASSERT_NO_FATAL_FAILURE(executar(c.argumentos));
        ASSERT_TRUE(comando.waitForFinished(Prazo));
        EXPECT_EQ(comando.exitCode(), 2);
        const QByteArray erros = comando.readAllStandardError();
        EXPECT_TRUE(erros.contains(c.motivo)) << erros.toStdString();
        EXPECT_TRUE(erros.contains("Uso: ./run.sh")) << erros.toStdString();
        EXPECT_EQ(comando.readAllStandardOutput().toStdString(), "");
        EXPECT_FALSE(QFileInfo::exists(programa())) << "the folder was made";
    }
    comando.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ASSERT_NO_FATAL_FAILURE(executar({}));
    EXPECT_TRUE(saidaTraz("Estação de demonstração preparada")) << saida.toStdString();
    ASSERT_TRUE(saidaTraz("Partida concluida, login em ")) << saida.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(programa()).filePath(QStringLiteral("Vexo.db"))));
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

// The manager's walk (docs/) of the office over the demonstration's rows, each menu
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
        {"Cliente", {{foco, "Alt+C"}, {"mnuCadastro", "Down Return"}}, true, "6 {Return} {Space}", "Cliente/Nm_Pessoa",
         QStringLiteral("TRANSPORTES DEMONSTRAÇÃO")},
        {"Fornecedor", {{foco, "Alt+C"}, {"mnuCadastro", "Down Down Down Return"}}, true, "5 {Return} {Space}",
         "Fornecedor/Nm_Pessoa", QStringLiteral("DISTRIBUIDORA DEMONSTRAÇÃO")},
        {"Produto", {{foco, "Alt+C"}, {"mnuCadastro", abaixo7 + "Return"}}, true, "10 {Return} {Space}", foco,
         QStringLiteral("GASOLINA")},
        {"Compra", {{foco, "Alt+M"}, {"mnuMovimento", abaixo7 + "Down Down Down Right"}, {"mnuMovNotaEntrada", "Return"}},
         true, "{Down} {Down} {Tab} 4501 {Tab} 5 {Return} {Space}", "NotaEntrada/Vl_Total", QStringLiteral("24.000,00")},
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

// Every file of the folder with its bytes.
QMap<QString, QByteArray> arquivosDa(const QString& pasta)
{
    QMap<QString, QByteArray> arquivos;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files | QDir::Hidden))
        arquivos.insert(nome, teste::conteudo(QDir(pasta).filePath(nome)));
    return arquivos;
}

// Whether the user runs the program with those arguments to an exit 0.
bool rodaComo(const QString& usuario, const QStringList& programaEArgumentos)
{
    QProcess processo;
    processo.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), usuario, QStringLiteral("--")}
                                                  + programaEArgumentos);
    return processo.waitForFinished(Prazo) && processo.exitStatus() == QProcess::NormalExit
        && processo.exitCode() == 0;
}

// The first temporary folder that user may enter, as that user answers;
// empty where none is. The test command's own may sit below a folder of
// its caller's that others cannot pass.
QString pastaOndePassa(const QString& usuario)
{
    for (const QString& pasta :
         {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/dev/shm")})
        if (rodaComo(usuario, {QStringLiteral("test"), QStringLiteral("-d"), pasta, QStringLiteral("-a"),
                               QStringLiteral("-x"), pasta}))
            return pasta;
    return {};
}

// The built program copied into the folder with the project's libraries
// beside it, which it finds there by its runpath ($ORIGIN), so the copy runs
// where the build's folder cannot be entered; the copy's path, empty where a
// file was not copied.
QString copiaDoPrograma(QStringView nome, const QString& pasta)
{
    const QFileInfo original(teste::programaConstruido(nome));
    const QDir construcao = original.dir();
    const QStringList arquivos = construcao.entryList({QStringLiteral("lib*.so")}, QDir::Files) << original.fileName();
    for (const QString& arquivo : arquivos)
        if (!QFile::copy(construcao.filePath(arquivo), QDir(pasta).filePath(arquivo)))
            return {};
    return QDir(pasta).filePath(original.fileName());
}

// The demonstration's station in a folder of root's, the command run by a
// user who may read the folder but not write it: the engine cannot make the
// shared-memory file it reads the station's file through. The command ends
// 1 naming the folder, that user and the folder's owner and what to do,
// never advising to move the station out; nothing is written, a second run
// is refused the same, and once the user may write the folder the command
// finds the station there and leaves it as it is. The user runs a copy of
// the built command from a folder it may enter, with its own runtime folder
// there, wherever the build and the test's temporary folders are.
TEST_F(ComandoDeExecucao, PastaDeOutroUsuarioRecusadaDizendoOQueFazer)
{
    const QString outro = QStringLiteral("nobody");
    if (::geteuid() != 0)
        GTEST_SKIP() << "sem root para rodar o comando como outro usuário";
    const passwd* conta = ::getpwnam("nobody");
    if (!conta || !rodaComo(outro, {QStringLiteral("true")}))
        GTEST_SKIP() << "nenhum programa roda como o usuário " << outro.toStdString() << " (runuser)";
    const QString base = pastaOndePassa(outro);
    ASSERT_FALSE(base.isEmpty()) << "nenhuma pasta temporária em que o usuário " << outro.toStdString() << " entre";
    QTemporaryDir alcancavel(QDir(base).filePath(QStringLiteral("vexo-outro-usuario-XXXXXX")));
    ASSERT_TRUE(alcancavel.isValid());
    const QFile::Permissions entra = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                     | QFile::ExeOther;
    const QString bin = alcancavel.filePath(QStringLiteral("bin"));
    const QString execucaoDoOutro = alcancavel.filePath(QStringLiteral("execucao"));
    const QString programa = alcancavel.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(execucaoDoOutro));
    for (const QString& pasta : {alcancavel.path(), bin})
        ASSERT_TRUE(QFile::setPermissions(pasta, entra));
    ASSERT_EQ(::chown(QFile::encodeName(execucaoDoOutro).constData(), conta->pw_uid, conta->pw_gid), 0);
    const QString estacaodemo = copiaDoPrograma(u"estacaodemo", bin);
    ASSERT_FALSE(estacaodemo.isEmpty());
    QProcessEnvironment ambiente = comando.processEnvironment();
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucaoDoOutro);
    ambiente.insert(QStringLiteral("TMPDIR"), execucaoDoOutro);
    const auto comoOutro = [&](QProcess& processo) {
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral("runuser"), {QStringLiteral("-u"), outro, QStringLiteral("--"), estacaodemo,
                                                   programa});
        return processo.waitForFinished(Prazo);
    };
    ASSERT_NO_FATAL_FAILURE(prepararEmbutida(programa));
    ASSERT_TRUE(QFile::setPermissions(programa, entra));
    const QMap<QString, QByteArray> antes = arquivosDa(programa);
    for (const char* vez : {"primeira", "segunda"}) {
        SCOPED_TRACE(vez);
        QProcess demonstracao;
        ASSERT_TRUE(comoOutro(demonstracao));
        const std::string erros = demonstracao.readAllStandardError().toStdString();
        EXPECT_EQ(demonstracao.exitCode(), 1) << erros;
        EXPECT_NE(erros.find(QStringLiteral("a pasta \"%1\" não pode ser gravada pelo usuário \"%2\", que roda este "
                                            "programa")
                                 .arg(programa, outro)
                                 .toStdString()),
                  std::string::npos)
            << erros;
        EXPECT_NE(erros.find(QStringLiteral("Dê ao usuário \"%1\" o direito de gravar na pasta \"%2\", ou rode o "
                                            "programa como o dono dela (\"root\")")
                                 .arg(outro, programa)
                                 .toStdString()),
                  std::string::npos)
            << erros;
        EXPECT_EQ(erros.find("Mova-o"), std::string::npos) << erros;
        EXPECT_EQ(arquivosDa(programa), antes);
    }
    ASSERT_TRUE(QFile::setPermissions(programa, QFile::permissions(programa) | QFile::WriteOther));
    QProcess demonstracao;
    ASSERT_TRUE(comoOutro(demonstracao));
    EXPECT_EQ(demonstracao.exitCode(), 0) << demonstracao.readAllStandardError().toStdString();
    EXPECT_TRUE(demonstracao.readAllStandardOutput().contains("já tem uma estação: nada foi preparado"));
    EXPECT_EQ(teste::conteudo(QDir(programa).filePath(QStringLiteral("Vexo.db"))),
              antes.value(QStringLiteral("Vexo.db")));
}

// The README's first run stopped (a kill of its whole process group) at
// each moment of the preparation, from the tables made to the key written,
// then the same command on the folder: it says the stopped run's leftover
// was discarded and prepares the station whole (every table with the rows
// of an uninterrupted first run's), the point of sale opens it and the
// cashier logs in; nothing is left under the database's temporary name. A
// key the stopped run wrote is set aside, byte for byte, beside the new
// station's own; where it wrote none, none is set aside.
TEST_F(ComandoDeExecucao, PrimeiraExecucaoInterrompidaDaLugarAEstacaoInteira)
{
    const QString referencia = QDir(pasta.path()).filePath(QStringLiteral("referencia"));
    const QString inteira = ateOLoginDoPontoDeVenda(referencia);
    ASSERT_TRUE(inteira.contains(QStringLiteral("Usuario=2"))) << inteira.toStdString();
    ASSERT_NO_FATAL_FAILURE(encerrar());
    for (const char* ponto : {"EstacaoDemo.tabelasCriadas", "EstacaoDemo.antesDeGravar", "EstacaoDemo.bancoGravado",
                              "EstacaoDemo.configuracoesGravadas", "EstacaoDemo.chaveGravada"}) {
        SCOPED_TRACE(ponto);
        const QString programa = QDir(pasta.path()).filePath(QLatin1String(ponto));
        usarPasta(programa);
        QProcessEnvironment ambiente = comando.processEnvironment();
        ambiente.insert(QStringLiteral("VEXO_PONTO_DE_PARADA"), QLatin1String(ponto));
        comando.setProcessEnvironment(ambiente);
        ASSERT_NO_FATAL_FAILURE(executar({}));
        ASSERT_TRUE(saidaTraz(QByteArray(PontoDeParada::aviso) + ponto + '\n')) << saida.toStdString();
        ASSERT_EQ(kill(-grupo, SIGKILL), 0);
        ASSERT_TRUE(comando.waitForFinished(Prazo));
        ambiente.remove(QStringLiteral("VEXO_PONTO_DE_PARADA"));
        comando.setProcessEnvironment(ambiente);
        EXPECT_FALSE(QFile::exists(QDir(programa).filePath(QStringLiteral("Vexo.db")))) << "a station's name on a half one";
        const bool comChave = qstrcmp(ponto, "EstacaoDemo.chaveGravada") == 0;
        const QString chave = QDir(programa).filePath(QStringLiteral("chave-ead.pem"));
        const QString guardada = QDir(programa).filePath(QStringLiteral("chave-ead.anterior-1.pem"));
        const QByteArray daParada = teste::conteudo(chave);
        EXPECT_EQ(daParada.startsWith("-----BEGIN PRIVATE KEY-----"), comChave) << daParada.size() << " bytes";

        EXPECT_EQ(ateOLoginDoPontoDeVenda(programa).toStdString(), inteira.toStdString());
        EXPECT_TRUE(saida.contains("A preparação anterior da pasta " + programa.toUtf8() + " foi interrompida"))
            << saida.toStdString();
        EXPECT_TRUE(saida.contains("Estação de demonstração preparada")) << saida.toStdString();
        teste::ClienteDoCanal canal;
        ASSERT_TRUE(canal.conectar(QDir(execucao.path()).filePath(QStringLiteral("ZAV.canal")), Prazo));
        ASSERT_NO_FATAL_FAILURE(entrarNoPontoDeVenda(canal));
        // A key the stopped run wrote is kept beside the station's.
        for (const auto& [arquivo, existe] : {std::pair{"Vexo.ini", true}, std::pair{"chave-ead.pem", true},
                                               std::pair{"Vexo.db.preparo", false}})
            EXPECT_EQ(QFile::exists(QDir(programa).filePath(QLatin1String(arquivo))), existe) << arquivo;
        const QByteArray nova = teste::conteudo(chave);
        EXPECT_TRUE(nova.startsWith("-----BEGIN PRIVATE KEY-----")) << nova.size() << " bytes";
        if (comChave) {
            const QByteArray posta = teste::conteudo(guardada);
            EXPECT_TRUE(posta == daParada) << guardada.toStdString() << ": " << posta.size() << " bytes, the stopped "
                                           << "run's key " << daParada.size();
            EXPECT_TRUE(nova != daParada) << "the station's key is the stopped run's";
        } else {
            EXPECT_FALSE(QFile::exists(guardada)) << guardada.toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(encerrar());
    }
}

// Two first runs at once on one new folder (a manager starting ./run.sh and
// ./run.sh --retaguarda together): the preparation command twice, the
// second started 0 to 100 ms after the first, a new folder each round. Each
// round both end 0, one says the station prepared and the other that the
// folder has one, and the folder holds the whole station (every table with
// the rows of a lone run's). Pinned rounds, the first stopped holding the
// folder at each moment from its first look to its key written: the second
// says another preparation is under way and waits, and once the first is
// killed prepares the station whole, saying what the first left was
// discarded where it left anything. The run command then opens the point of
// sale's login on that folder's station.
TEST_F(ComandoDeExecucao, DuasPrimeirasExecucoesAoMesmoTempoDeixamAEstacaoInteira)
{
    const QString referencia = QDir(pasta.path()).filePath(QStringLiteral("referencia"));
    ASSERT_NO_FATAL_FAILURE(prepararEmbutida(referencia));
    const QString inteira = retrato(referencia);
    ASSERT_TRUE(inteira.contains(QStringLiteral("Usuario=2"))) << inteira.toStdString();
    const QByteArray preparada = "Estação de demonstração preparada";
    const QByteArray jaTem = "já tem uma estação: nada foi preparado";
    for (int atraso = 0; atraso <= 100; atraso += 10) {
        SCOPED_TRACE(atraso);
        const QString programa = QDir(pasta.path()).filePath(QStringLiteral("rodada%1").arg(atraso));
        ASSERT_TRUE(QDir().mkpath(programa));
        const auto primeiro = iniciarPreparo(programa);
        QThread::msleep(static_cast<unsigned long>(atraso));
        const auto segundo = iniciarPreparo(programa);
        ASSERT_TRUE(primeiro->waitForFinished(Prazo) && segundo->waitForFinished(Prazo));
        const QByteArray ditos[] = {primeiro->readAll(), segundo->readAll()};
        EXPECT_EQ(primeiro->exitCode(), 0) << ditos[0].toStdString();
        EXPECT_EQ(segundo->exitCode(), 0) << ditos[1].toStdString();
        EXPECT_TRUE((ditos[0].contains(preparada) && ditos[1].contains(jaTem))
                    || (ditos[1].contains(preparada) && ditos[0].contains(jaTem)))
            << ditos[0].toStdString() << "\n" << ditos[1].toStdString();
        EXPECT_EQ(retrato(programa).toStdString(), inteira.toStdString());
    }
    const struct {
        const char* ponto;
        bool deixaSobra;
    } paradas[] = {
        {"EstacaoDemo.pastaTravada", false}, {"EstacaoDemo.tabelasCriadas", true},
        {"EstacaoDemo.antesDeGravar", true}, {"EstacaoDemo.chaveGravada", true},
    };
    QString ultima;
    for (const auto& parada : paradas) {
        SCOPED_TRACE(parada.ponto);
        const QString programa = QDir(pasta.path()).filePath(QLatin1String(parada.ponto));
        ASSERT_TRUE(QDir().mkpath(programa));
        const auto primeiro = iniciarPreparo(programa, parada.ponto);
        QByteArray doPrimeiro;
        ASSERT_TRUE(ateEscrever(*primeiro, doPrimeiro, QByteArray(PontoDeParada::aviso) + parada.ponto).contains(
            PontoDeParada::aviso))
            << doPrimeiro.toStdString();
        const auto segundo = iniciarPreparo(programa);
        QByteArray doSegundo;
        const QByteArray emAndamento = "Outra preparação da pasta " + programa.toUtf8() + " está em andamento";
        EXPECT_TRUE(ateEscrever(*segundo, doSegundo, emAndamento).contains(emAndamento)) << doSegundo.toStdString();
        EXPECT_EQ(segundo->state(), QProcess::Running) << doSegundo.toStdString();
        primeiro->kill();
        ASSERT_TRUE(primeiro->waitForFinished(Prazo));
        ASSERT_TRUE(segundo->waitForFinished(Prazo));
        doSegundo += segundo->readAll();
        EXPECT_EQ(segundo->exitCode(), 0) << doSegundo.toStdString();
        EXPECT_TRUE(doSegundo.contains(preparada)) << doSegundo.toStdString();
        EXPECT_EQ(doSegundo.contains("A preparação anterior da pasta " + programa.toUtf8() + " foi interrompida"),
                  parada.deixaSobra)
            << doSegundo.toStdString();
        EXPECT_EQ(retrato(programa).toStdString(), inteira.toStdString());
        ultima = programa;
    }
    EXPECT_TRUE(ateOLoginDoPontoDeVenda(ultima).contains(QStringLiteral("Usuario=2")));
    ASSERT_NO_FATAL_FAILURE(encerrar());
}

using teste::Servidor;

// The README's server command, `./run.sh --postgresql HOST[:PORTA] BANCO
// USUARIO [--vazia]`, against the test command's cluster (VEXO_PG_*), on
// a database of a name in mixed case, removed at the end.
// What the command says where a program holds the folder.
QString recusaComProgramaAberto(const QString& programa)
{
    return QStringLiteral("um programa desta pasta (ZAV, Varnelo ou Hidrax) está aberto e seguiria no banco que ela "
                          "nomeia agora; feche todos os programas da pasta %1 e rode de novo este comando")
        .arg(programa);
}

class ComandoNoServidor : public ComandoDeExecucao {
protected:
    struct Fim {
        int codigo = -1;
        QString saida;
        QString erros;
    };

    void SetUp() override
    {
        ComandoDeExecucao::SetUp();
        if (qEnvironmentVariableIsEmpty("VEXO_PG_PORT"))
            GTEST_SKIP() << "sem o servidor PostgreSQL de teste (VEXO_PG_PORT)";
        servidor = Servidor::doAmbiente();
        banco = QStringLiteral("Vexo_Comando_%1").arg(QCoreApplication::applicationPid());
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
    }

    void TearDown() override
    {
        ComandoDeExecucao::TearDown();
        if (servidor.porta > 0) {
            EXPECT_EQ(administrar(servidor, {remocao(), QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel())})
                          .toStdString(),
                      "");
        }
    }

    // A role of this test's own, which may log in but not create databases.
    static QString papel() { return QStringLiteral("vexo_sem_criar_%1").arg(QCoreApplication::applicationPid()); }

    QString remocao() const { return QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(banco); }

    // The command started on the folder, with no terminal: the password from PGPASSWORD.
    std::unique_ptr<QProcess> iniciarNoServidor(const QStringList& argumentos, const QString& programa,
                                                const QString& senha)
    {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = comando.processEnvironment();
        ambiente.insert(QStringLiteral("VEXO_HOME"), programa);
        ambiente.insert(QStringLiteral("PGPASSWORD"), senha);
        processo->setProcessEnvironment(ambiente);
        processo->start(teste::naPastaDasFontes(u"run.sh"), QStringList{QStringLiteral("--postgresql")} + argumentos);
        processo->closeWriteChannel();
        return processo;
    }

    static Fim fimDe(QProcess& processo)
    {
        Fim fim;
        if (processo.waitForFinished(Prazo) && processo.exitStatus() == QProcess::NormalExit)
            fim.codigo = processo.exitCode();
        fim.saida = QString::fromUtf8(processo.readAllStandardOutput());
        fim.erros = QString::fromUtf8(processo.readAllStandardError());
        return fim;
    }

    // The command run to its end on the folder.
    Fim prepararNoServidor(const QStringList& argumentos, const QString& programa, const QString& senha)
    {
        return fimDe(*iniciarNoServidor(argumentos, programa, senha));
    }

    Fim prepararNoServidor(const QString& programa, const QStringList& opcoes = {})
    {
        return prepararNoServidor(QStringList{servidor.endereco(), banco, servidor.usuario} + opcoes, programa,
                                  servidor.senha);
    }

    // Beside `aberto`, a program that holds the folder, the command run
    // twice: refused in the claim's words, the folder as it was (`antes`), no
    // database made, the program still running.
    void recusadoDuasVezesAoLadoDe(const QString& programa, const QMap<QString, QByteArray>& antes,
                                   const QProcess& aberto)
    {
        const QString bancos = QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = '%1'").arg(banco);
        for (const char* vez : {"primeira", "segunda"}) {
            SCOPED_TRACE(vez);
            const Fim recusado = prepararNoServidor(programa);
            EXPECT_EQ(recusado.codigo, 1) << recusado.saida.toStdString();
            EXPECT_TRUE(recusado.erros.contains(recusaComProgramaAberto(programa))) << recusado.erros.toStdString();
            EXPECT_TRUE(recusado.erros.contains(QStringLiteral("Nada foi gravado nas configurações de ") + programa))
                << recusado.erros.toStdString();
            EXPECT_EQ(recusado.saida.toStdString(), "");
            EXPECT_EQ(arquivosDa(programa), antes);
            EXPECT_EQ(ler(servidor, bancos), "0");
            EXPECT_EQ(aberto.state(), QProcess::Running);
        }
    }

    // What the folder's settings store says about the database.
    static QString configuracoes(const QString& programa)
    {
        QSettings ini(QDir(programa).filePath(QStringLiteral("Vexo.ini")), QSettings::IniFormat);
        QStringList valores;
        for (const char* chave : {"Cd_BD", "Provider", "Nm_BancoDeDados", "Nm_UsuarioBD"})
            valores << ini.value(QStringLiteral("Persistencia/") + QLatin1String(chave)).toString();
        QFile source(QDir(programa).filePath(QStringLiteral("Source")));
        valores << (source.open(QIODevice::ReadOnly) ? QString::fromLatin1(source.readAll()).trimmed() : QString());
        return valores.join(QLatin1Char(' '));
    }

    QString esperadas(const Servidor& s) const
    {
        return QStringList{QStringLiteral("21"), QStringLiteral("PostgreSQL"), banco, s.usuario, s.endereco()}.join(
            QLatin1Char(' '));
    }

    std::string naEstacao(const QString& sql) { return ler(servidor, sql, banco); }

    // The button clicked once the screen has turned it on.
    static void clicarQuandoHabilitado(teste::ClienteDoCanal& canal, const QString& botao)
    {
        QString recusa;
        ASSERT_TRUE(teste::esperarAte([&] { return (recusa = canal.clicar(botao)).isEmpty(); }, Prazo))
            << recusa.toStdString();
    }

    // On the sale screen, the pump's pending dispensing of that total sold
    // settled without an invoice and paid with 100,00 in cash.
    void venderEmDinheiro(teste::ClienteDoCanal& canal, int bomba, const QString& total)
    {
        const QString tela = QStringLiteral("CupomFiscal/");
        ASSERT_EQ(canal.selecionar(tela + QStringLiteral("Tp_Venda"), QStringLiteral("ACERTADA(S/EMISSÃO N.F."))
                      .toStdString(),
                  "");
        ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(canal, tela + QStringLiteral("cmdVenderItens")));
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(tela + QStringLiteral("Tp_NaturezaProduto")).visivel; },
                                      Prazo));
        ASSERT_EQ(canal.selecionar(tela + QStringLiteral("Tp_NaturezaProduto"), QStringLiteral("COMBUSTÍVEL"))
                      .toStdString(),
                  "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(tela + QStringLiteral("Cd_Bomba")).visivel; }, Prazo));
        // A dispensing ended in the shift's first minute reads as older than
        // the shift, which the cashier confirms.
        if (naEstacao(QStringLiteral("SELECT COUNT(*) FROM abastecimento a, caixa c WHERE a.ic_baixado = 0 AND "
                                     "c.cd_funcionario = 2 AND date_trunc('minute', a.dt_termino) <= "
                                     "c.dt_abertura + CAST(TRIM(c.hr_abertura) AS time)"))
            != "0") {
            ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
        }
        ASSERT_EQ(canal.escrever(tela + QStringLiteral("Cd_Bomba"), QString::number(bomba)).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(tela + QStringLiteral("Vl_Total")).texto.contains(total); },
                                      Prazo))
            << canal.ler(tela + QStringLiteral("Vl_Total")).texto.toStdString();
        ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(canal, tela + QStringLiteral("cmdConcluir(3)")));
        ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(canal, tela + QStringLiteral("cmdReceberVenda")));
        const QString tipo = tela + QStringLiteral("Cd_TipoRecebimento");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(tipo).visivel; }, Prazo));
        teste::esperarAte([&] { return canal.ler(teste::ClienteDoCanal::Foco).nome == u"Cd_TipoRecebimento"; },
                          teste::prazo::MudancaQuePodeNaoVir);
        ASSERT_EQ(canal.selecionar(tipo, QStringLiteral("DINHEIRO")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] {
            return canal.ler(tipo).texto == u"DINHEIRO"
                && canal.ler(tela + QStringLiteral("Dt_Recebimento")).texto.contains(QRegularExpression(QStringLiteral("\\d")));
        }, Prazo));
        const auto foco = [&] { return canal.ler(teste::ClienteDoCanal::Foco).nome; };
        ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(canal, tela + QStringLiteral("Vl_Recebimento")));
        ASSERT_TRUE(teste::esperarAte([&] { return foco() == u"Vl_Recebimento"; }, Prazo)) << foco().toStdString();
        ASSERT_EQ(canal.teclas(teste::ClienteDoCanal::Foco, QStringLiteral("100,00")).toStdString(), "");
        ASSERT_EQ(canal.tecla(teste::ClienteDoCanal::Foco, QStringLiteral("Return")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return foco() == u"cmdConcluir(4)"; }, Prazo)) << foco().toStdString();
        ASSERT_EQ(canal.tecla(teste::ClienteDoCanal::Foco, QStringLiteral("Return")).toStdString(), "");
    }

    // From the back office's main window, "Integração" > "Exportação" >
    // "Sintegra" > "Inicial" for the demonstration's last closed day, the
    // day before today, into that file: done once its end message is
    // answered.
    void exportarSintegraDeOntem(teste::ClienteDoCanal& canal, const QString& arquivo) const
    {
        using teste::ClienteDoCanal;
        const QString ontem = dia.hoje().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
        const QList<std::pair<QString, QJsonArray>> respostas = {
            {QStringLiteral("PeriodoDiaMesAno"),
             {ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Inicial"), ontem),
              ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Final"), ontem),
              ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("CmdOk"))}},
            {QStringLiteral("DialogoSalvarArquivo"),
             {ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("fileNameEdit"), arquivo),
              ClienteDoCanal::passo(QStringLiteral("tecla"), QStringLiteral("fileNameEdit"), QStringLiteral("Return"))}},
            {QStringLiteral("CaixaMensagem"), {ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("OK"))}},
        };
        for (const auto& [dialogo, passos] : respostas)
            ASSERT_EQ(canal.responder(dialogo, passos).toStdString(), "");
        ASSERT_EQ(canal.menu(QStringLiteral("mnuExpFisSintegraInicial")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.respostasPendentes() == 0; }, Prazo))
            << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
        const QJsonArray dialogos = canal.dialogos();
        ASSERT_FALSE(dialogos.isEmpty());
        EXPECT_EQ(dialogos.last().toObject().value(QStringLiteral("texto")).toString().toStdString(),
                  "Exportação concluída com sucesso!");
    }

    // The box's dispensing of that many centilitres at nozzle "05" typed at
    // the command's terminal, done once stored pending at that total.
    void abastecer(int centilitros, const QString& total)
    {
        comando.write(QStringLiteral("abastecer 05 %1\n").arg(centilitros).toLatin1());
        ASSERT_TRUE(comando.waitForBytesWritten(Prazo));
        const QString pendente = QStringLiteral("SELECT COUNT(*) FROM abastecimento WHERE de_enderecologicobico = '05' "
                                                "AND ic_baixado = 0 AND vl_total = %1")
                                     .arg(total);
        ASSERT_TRUE(teste::esperarAte([&] { return naEstacao(pendente) == "1"; }, Prazo)) << naEstacao(pendente);
    }

    // On the folder's till, by ./run.sh (--bombas on the computer the box is
    // on, which then dispenses `seguinte` for the other till): the cashier's
    // login, the pending dispensing of that total sold in cash and the day's
    // reduction Z from the fiscal menu, done once the station holds the
    // printer's reduction and the cashier left.
    void venderEReduzirNoCaixa(const QString& programa, uint8_t impressora, const QString& total, int centilitros = 0,
                               const QString& seguinte = {})
    {
        usarPasta(programa);
        ASSERT_NO_FATAL_FAILURE(executar(centilitros > 0 ? QStringList{QStringLiteral("--bombas")} : QStringList{}));
        ASSERT_TRUE(saidaTraz("Partida concluida, login em " + servidor.endereco().toUtf8())) << saida.toStdString();
        teste::ClienteDoCanal canal;
        ASSERT_TRUE(canal.conectar(QDir(execucao.path()).filePath(QStringLiteral("ZAV.canal")), Prazo));
        ASSERT_NO_FATAL_FAILURE(entrarNoPontoDeVenda(canal));
        if (centilitros > 0) {
            ASSERT_NO_FATAL_FAILURE(abastecer(centilitros, QString(total).replace(u',', u'.')));
        }
        ASSERT_NO_FATAL_FAILURE(venderEmDinheiro(canal, 2, total));
        const auto doCaixa = [&](const char* tabela) {
            return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE no_impressora = %2").arg(QLatin1String(tabela)).arg(impressora);
        };
        const QString vendido = doCaixa("cupomfiscal") + QStringLiteral(" AND ic_cupomconcluido <> 0 AND vl_totalliquido = %1")
                                                             .arg(QString(total).replace(u',', u'.'));
        ASSERT_TRUE(teste::esperarAte([&] { return naEstacao(vendido) == "1"; }, Prazo))
            << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
        if (!seguinte.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(abastecer(300, seguinte));
        }
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
        ASSERT_EQ(canal.menu(QStringLiteral("mnuImpressoraCupomFiscalReducaoZ")).toStdString(), "");
        const QString reduzido = doCaixa("reducaoz");
        ASSERT_TRUE(teste::esperarAte([&] { return naEstacao(reduzido) == "1"; }, Prazo))
            << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(canal.errosAdiados().isEmpty()) << QJsonDocument(canal.errosAdiados()).toJson().toStdString();
        // The cashier leaves by the menu, and the pumps end with the point of sale.
        ASSERT_TRUE(teste::esperarAte([&] { return canal.menu(QStringLiteral("mnuSair")).isEmpty(); }, Prazo))
            << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString() << canal.janelas().join(u' ').toStdString();
        ASSERT_TRUE(comando.waitForFinished(Prazo)) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(teste::esperarAte([&] { return !grupoVivo(); }, Prazo));
    }

    // The heads of the folder's printer tape: its user's line, and its
    // checkout number and serial, each once as printed.
    static QString cabecasDaBobina(const QString& programa)
    {
        QStringList cabecas;
        const QString bobina = QString::fromUtf8(teste::conteudo(QDir(programa).filePath(QStringLiteral("ecf/bobina.txt"))));
        for (const QString& linha : bobina.split(u'\n')) {
            const QString limpa = linha.simplified();
            if (limpa.startsWith(QStringLiteral("CNPJ ")))
                cabecas << limpa;
            else if (limpa.contains(QStringLiteral("ECF:")))
                cabecas << limpa.mid(limpa.indexOf(QStringLiteral("ECF:")));
            else if (limpa.startsWith(QStringLiteral("FAB:")))
                cabecas << limpa.section(u' ', 0, 0);
        }
        cabecas.removeDuplicates();
        return cabecas.join(QStringLiteral(" | "));
    }

    // The R01 lines of the day's movement file in the folder's shared
    // folder: the serial, the checkout number and the user's CNPJ and state
    // registration.
    static QString r01DoMovimento(const QString& programa)
    {
        const QDir movimento(QDir(programa).filePath(QStringLiteral("compartilhado/Fiscal/ECF/Dados ReducaoZ")));
        QStringList r01;
        for (const QString& arquivo : movimento.entryList({QStringLiteral("*.txt")}, QDir::Files))
            for (const QByteArray& linha : teste::conteudo(movimento.filePath(arquivo)).split('\n'))
                if (linha.startsWith("R01")) {
                    constexpr int caixa = 3 + 20 + 1 + 7 + 20 + 20 + 10 + 8 + 6;
                    r01 << QString::fromLatin1(linha.mid(3, 20).trimmed() + ' ' + linha.mid(caixa, 3) + ' '
                                               + linha.mid(caixa + 3, 28).trimmed());
                }
        return r01.join(QStringLiteral(" | "));
    }

    Servidor servidor;
    QString banco;
};

// On a clean folder: the database made under the name as typed, in UTF8,
// at the catalogue's version, with the demonstration; the folder's settings
// name it; then the back office logs in there, and the point of sale with
// the pumps opens on it, the box's dispensing stored on the server.
TEST_F(ComandoNoServidor, PreparaAEstacaoQueOsProgramasAbrem)
{
    const Fim fim = prepararNoServidor(programa());
    ASSERT_EQ(fim.codigo, 0) << fim.erros.toStdString();
    EXPECT_TRUE(fim.saida.contains(QStringLiteral("Estação de demonstração preparada no banco \"%1\"").arg(banco)))
        << fim.saida.toStdString();
    EXPECT_EQ(configuracoes(programa()).toStdString(), esperadas(servidor).toStdString());
    EXPECT_EQ(ler(servidor, QStringLiteral("SELECT pg_encoding_to_char(encoding) FROM pg_database WHERE datname = '%1'")
                                .arg(banco)), "UTF8");
    EXPECT_EQ(naEstacao(QStringLiteral("SELECT string_agg(nm_usuario, ' ' ORDER BY nm_usuario) FROM usuario")),
              "CAIXA GERENTE");
    EXPECT_FALSE(QFile::exists(QDir(programa()).filePath(QStringLiteral("Vexo.db"))));
    // The programs' claim is left for them, empty: one whose user may not
    // write the folder takes it all the same.
    EXPECT_EQ(teste::conteudo(QDir(programa()).filePath(QStringLiteral("Vexo.em-uso"))), QByteArray());
    EXPECT_TRUE(QFile::exists(QDir(programa()).filePath(QStringLiteral("Vexo.em-uso"))));

    {
        teste::ClienteDoCanal canal;
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda(canal, "já tem uma estação: nada foi preparado"));
        EXPECT_TRUE(saidaTraz("Partida concluida, login em " + servidor.endereco().toUtf8())) << saida.toStdString();
        ASSERT_NO_FATAL_FAILURE(encerrar());
    }

    ASSERT_NO_FATAL_FAILURE(executar({QStringLiteral("--bombas")}));
    ASSERT_TRUE(saidaTraz("Partida concluida, login em " + servidor.endereco().toUtf8())) << saida.toStdString();
    teste::ClienteDoCanal canal;
    ASSERT_TRUE(canal.conectar(QDir(execucao.path()).filePath(QStringLiteral("ZAV.canal")), Prazo));
    ASSERT_NO_FATAL_FAILURE(entrarNoPontoDeVenda(canal));
    comando.write("abastecer 05 417\n");
    ASSERT_TRUE(comando.waitForBytesWritten(Prazo));
    const QString pendente = QStringLiteral("SELECT COUNT(*) FROM abastecimento WHERE de_enderecologicobico = '05' "
                                            "AND ic_baixado = 0 AND vl_total = 25.02");
    ASSERT_TRUE(teste::esperarAte([&] { return naEstacao(pendente) == "1"; }, Prazo)) << naEstacao(pendente);
    ASSERT_NO_FATAL_FAILURE(venderEmDinheiro(canal, 2, QStringLiteral("25,02")));
    EXPECT_TRUE(teste::esperarAte([&] {
        return naEstacao(QStringLiteral("SELECT COUNT(*) FROM cupomfiscal WHERE ic_cupomconcluido <> 0 AND "
                                        "vl_totalliquido = 25.02 AND tp_venda = 21"))
            == "1";
    }, Prazo)) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(naEstacao(QStringLiteral("SELECT COUNT(*) FROM abastecimento WHERE de_enderecologicobico = '05' AND "
                                       "ic_baixado <> 0")),
              "1");
    EXPECT_TRUE(canal.errosAdiados().isEmpty()) << QJsonDocument(canal.errosAdiados()).toJson().toStdString();
    ASSERT_NO_FATAL_FAILURE(encerrar());
}

// A second computer's folder, and a folder already holding the embedded
// demonstration, are pointed at the prepared database by the same command:
// their settings name it, nothing is prepared twice, and the back office
// logs in from the second folder.
TEST_F(ComandoNoServidor, OutraPastaSoApontaParaOBancoPreparado)
{
    ASSERT_EQ(prepararNoServidor(programa()).codigo, 0);
    const std::string pessoas = naEstacao(QStringLiteral("SELECT COUNT(*) FROM pessoa"));

    const QString segunda = QDir(pasta.path()).filePath(QStringLiteral("segundo"));
    const QString embutida = QDir(pasta.path()).filePath(QStringLiteral("embutida"));
    ASSERT_NO_FATAL_FAILURE(prepararEmbutida(embutida));
    QSettings antes(QDir(embutida).filePath(QStringLiteral("Vexo.ini")), QSettings::IniFormat);
    const QString compartilhada = antes.value(QStringLiteral("Persistencia/Ds_PathArquivos")).toString();
    ASSERT_FALSE(compartilhada.isEmpty());
    // Each brings the station's signing key, copied from the first computer.
    const QStringList chave{QStringLiteral("--chave"), QDir(programa()).filePath(QStringLiteral("chave-ead.pem"))};
    for (const QString& outra : {segunda, embutida}) {
        SCOPED_TRACE(outra.toStdString());
        const Fim fim = prepararNoServidor(outra, chave);
        ASSERT_EQ(fim.codigo, 0) << fim.erros.toStdString();
        EXPECT_TRUE(fim.saida.contains(QStringLiteral("já tem uma estação: só as configurações desta pasta foram "
                                                      "gravadas")))
            << fim.saida.toStdString();
        EXPECT_EQ(configuracoes(outra).toStdString(), esperadas(servidor).toStdString());
    }
    EXPECT_EQ(naEstacao(QStringLiteral("SELECT COUNT(*) FROM pessoa")), pessoas);
    QSettings depois(QDir(embutida).filePath(QStringLiteral("Vexo.ini")), QSettings::IniFormat);
    EXPECT_EQ(depois.value(QStringLiteral("Persistencia/Ds_PathArquivos")).toString(), compartilhada);

    usarPasta(segunda);
    teste::ClienteDoCanal canal;
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda(canal, "já tem uma estação: nada foi preparado"));
    EXPECT_TRUE(saidaTraz("Partida concluida, login em " + servidor.endereco().toUtf8())) << saida.toStdString();
}

// Two computers of a station on a server, each with a till: the second
// folder's command gives it a software printer of its own, the station's
// next number with a serial of its own and the station's codes, registered
// once however often the command runs; a sale and a reduction Z on each
// till, then each tape, reduction row and R01 carry the
// station's codes and the till's own printer number, and no till is
// refused for the other's grand total.
TEST_F(ComandoNoServidor, SegundoComputadorVendeComImpressoraPropria)
{
    ASSERT_EQ(prepararNoServidor(programa()).codigo, 0);
    const QString segunda = QDir(pasta.path()).filePath(QStringLiteral("segundo"));
    const QStringList chave{QStringLiteral("--chave"), QDir(programa()).filePath(QStringLiteral("chave-ead.pem"))};
    for (const char* vez : {"registrada agora", "já registrada"}) {
        const Fim fim = prepararNoServidor(segunda, chave);
        ASSERT_EQ(fim.codigo, 0) << fim.erros.toStdString();
        EXPECT_TRUE(fim.saida.contains(
            QStringLiteral("A impressora fiscal desta pasta é a 2 da estação, série BE0000SIM000002, ") + QString::fromUtf8(vez)))
            << fim.saida.toStdString();
    }
    const Fim primeira = prepararNoServidor(programa());
    EXPECT_TRUE(primeira.saida.contains(
        QStringLiteral("A impressora fiscal desta pasta é a 1 da estação, série BE0000SIM000001, já registrada")))
        << primeira.saida.toStdString();
    const QString impressoras = QStringLiteral(
        "SELECT string_agg(no_impressora || ' ' || no_serie || ' ' || cd_modeloecf, ', ' ORDER BY no_impressora) FROM ecf");
    EXPECT_EQ(naEstacao(impressoras), "1 BE0000SIM000001 7, 2 BE0000SIM000002 7");
    QSettings ini(QDir(segunda).filePath(QStringLiteral("Vexo.ini")), QSettings::IniFormat);
    ASSERT_FALSE(ini.value(QStringLiteral("ECF/No_Ecf")).toString().isEmpty());

    // The box is on the first computer; the second till sells a dispensing of it.
    ASSERT_NO_FATAL_FAILURE(venderEReduzirNoCaixa(programa(), 1, QStringLiteral("25,02"), 417, QStringLiteral("18.00")));
    ASSERT_NO_FATAL_FAILURE(venderEReduzirNoCaixa(segunda, 2, QStringLiteral("18,00")));

    const QString codigos = QStringLiteral("CNPJ %1 IE %2").arg(EstacaoDemo::CnpjDaEmpresa, EstacaoDemo::InscricaoDaEmpresa);
    const struct {
        QString programa;
        QString cabecas;
        QString r01;
    } caixas[] = {
        {programa(), codigos + QStringLiteral(" | ECF:001 LJ:0001 | FAB:BE0000SIM000001"),
         QStringLiteral("BE0000SIM000001 001 12345678000195110042490114")},
        {segunda, codigos + QStringLiteral(" | ECF:002 LJ:0001 | FAB:BE0000SIM000002"),
         QStringLiteral("BE0000SIM000002 002 12345678000195110042490114")},
    };
    for (const auto& c : caixas) {
        SCOPED_TRACE(c.programa.toStdString());
        std::cout << "bobina de " << c.programa.toStdString() << ": " << cabecasDaBobina(c.programa).toStdString()
                  << "\nR01 de " << c.programa.toStdString() << ": " << r01DoMovimento(c.programa).toStdString()
                  << std::endl;
        EXPECT_EQ(cabecasDaBobina(c.programa).toStdString(), c.cabecas.toStdString());
        EXPECT_EQ(r01DoMovimento(c.programa).toStdString(), c.r01.toStdString());
    }
    const std::string reducoes = naEstacao(QStringLiteral(
        "SELECT string_agg(no_impressora || ' ' || no_cnpjempresausuariaecf || ' ' || cd_iestadualempresausuariaecf || ' "
        "crz ' || no_contadorreducaoz || ' gt ' || vl_gtotalfinal, ', ' ORDER BY no_impressora) FROM reducaoz"));
    std::cout << "ReducaoZ: " << reducoes << std::endl;
    EXPECT_EQ(reducoes, "1 12345678000195 110042490114 crz 1 gt 25.0200, 2 12345678000195 110042490114 crz 1 gt 18.0000");
}

// The day's Sintegra file the back office writes on the server's station
// is the embedded station's of the same day, byte for byte.
TEST_F(ComandoNoServidor, SintegraDoDiaIgualAoDaEstacaoEmbutida)
{
    ASSERT_EQ(prepararNoServidor(programa()).codigo, 0);
    const QString embutida = QDir(pasta.path()).filePath(QStringLiteral("embutida"));
    ASSERT_NO_FATAL_FAILURE(prepararEmbutida(embutida));
    QList<QByteArray> arquivos;
    for (const QString& estacao : {programa(), embutida}) {
        SCOPED_TRACE(estacao.toStdString());
        usarPasta(estacao);
        teste::ClienteDoCanal canal;
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda(canal, "já tem uma estação: nada foi preparado"));
        const QString arquivo = QDir(estacao).filePath(QStringLiteral("sintegra.txt"));
        ASSERT_NO_FATAL_FAILURE(exportarSintegraDeOntem(canal, arquivo));
        QFile lido(arquivo);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        arquivos << lido.readAll();
        ASSERT_NO_FATAL_FAILURE(encerrar());
    }
    EXPECT_TRUE(arquivos.first().contains("12345678000195")) << arquivos.first().toStdString();
    EXPECT_EQ(arquivos.first().toStdString(), arquivos.last().toStdString());
}

// "--vazia": the company with its documents, the manager and the reference
// rows, and no cashier, forecourt, supplier or movement; the manager logs in
// at the back office there, and the point of sale reaches its login.
TEST_F(ComandoNoServidor, EstacaoVaziaSemPistaNemMovimento)
{
    const Fim fim = prepararNoServidor(programa(), {QStringLiteral("--vazia")});
    ASSERT_EQ(fim.codigo, 0) << fim.erros.toStdString();
    EXPECT_TRUE(fim.saida.contains(QStringLiteral("Estação vazia preparada"))) << fim.saida.toStdString();
    EXPECT_EQ(naEstacao(QStringLiteral("SELECT cd_cgccpf FROM pessoa WHERE cd_pessoa = 1")), "12.345.678/0001-95");
    EXPECT_EQ(naEstacao(QStringLiteral("SELECT string_agg(nm_usuario, ' ') FROM usuario")), "GERENTE");
    EXPECT_EQ(naEstacao(QStringLiteral("SELECT COUNT(*) FROM tiporecebimento")), "1");
    for (const char* tabela : {"produto", "bomba", "caixa", "fornecedor", "notaentrada", "cupomfiscal", "lmc"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(naEstacao(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))), "0");
    }
    EXPECT_EQ(configuracoes(programa()).toStdString(), esperadas(servidor).toStdString());

    {
        teste::ClienteDoCanal canal;
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda(canal, "já tem uma estação: nada foi preparado"));
        EXPECT_EQ(canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_TRUE(canal.errosAdiados().isEmpty()) << QJsonDocument(canal.errosAdiados()).toJson().toStdString();
        ASSERT_NO_FATAL_FAILURE(encerrar());
    }
    ASSERT_NO_FATAL_FAILURE(executar({}));
    EXPECT_TRUE(saidaTraz("Partida concluida, login em " + servidor.endereco().toUtf8())) << saida.toStdString();
}

// Each refusal: the server's or the command's reason on the error output,
// the folder's settings not written, and the same command, once the cause
// is gone, prepares the station.
TEST_F(ComandoNoServidor, RecusaNaoGravaNadaEANovaTentativaPrepara)
{
    const QString papel = ComandoNoServidor::papel();
    // Refuses the manager's row after the tables were made.
    const QStringList gatilho = {
        QStringLiteral("CREATE FUNCTION recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                       "'usuario recusado pelo teste'; END $$"),
        QStringLiteral("CREATE FUNCTION arma() RETURNS event_trigger LANGUAGE plpgsql AS $$ BEGIN IF EXISTS (SELECT 1 "
                       "FROM pg_event_trigger_ddl_commands() WHERE object_identity = 'public.usuario') THEN CREATE "
                       "TRIGGER recusa BEFORE INSERT ON public.usuario FOR EACH ROW EXECUTE FUNCTION recusa(); END IF; "
                       "END $$"),
        QStringLiteral("CREATE EVENT TRIGGER arma ON ddl_command_end WHEN TAG IN ('CREATE TABLE') EXECUTE FUNCTION arma()"),
    };
    const struct {
        const char* caso;
        std::function<QString()> armar;    // the failure's setting, empty when set
        QStringList argumentos;            // empty: the good ones
        QString motivo;
        std::function<QString()> desarmar;  // the cause gone, empty when gone
    } casos[] = {
        {"servidor inalcançavel", [] { return QString(); }, {QStringLiteral("127.0.0.1:1"), banco, servidor.usuario},
         QStringLiteral("Connection refused"), [] { return QString(); }},
        {"usuario desconhecido", [] { return QString(); }, {servidor.endereco(), banco, papel},
         QStringLiteral("role \"%1\" does not exist").arg(papel), [] { return QString(); }},
        {"usuario que nao cria bancos",
         [&] { return administrar(servidor, {QStringLiteral("CREATE ROLE %1 LOGIN").arg(papel)}); },
         {servidor.endereco(), banco, papel},
         QStringLiteral("não pode criá-lo; o administrador do servidor o cria com: CREATE DATABASE \"%1\" ENCODING "
                        "'UTF8' TEMPLATE template0 OWNER \"%2\"").arg(banco, papel),
         [&] { return administrar(servidor, {QStringLiteral("DROP ROLE %1").arg(papel)}); }},
        {"banco de outro uso",
         [&] {
             const QString criado = administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\"").arg(banco)});
             return criado.isEmpty() ? administrar(servidor, {QStringLiteral("CREATE TABLE outra (n int)")}, banco)
                                     : criado;
         },
         {}, QStringLiteral("já tem tabelas e não é o de uma estação"),
         [&] { return administrar(servidor, {QStringLiteral("DROP TABLE outra")}, banco); }},
        {"banco em outra codificacao",
         [&] {
             return administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'SQL_ASCII' TEMPLATE "
                                                          "template0").arg(banco)});
         },
         {}, QStringLiteral("está na codificação SQL_ASCII; a estação precisa de um banco em UTF8"),
         [&] { return administrar(servidor, {remocao()}); }},
        {"linha recusada depois das tabelas",
         [&] {
             const QString criado = administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\"").arg(banco)});
             return criado.isEmpty() ? administrar(servidor, gatilho, banco) : criado;
         },
         {}, QStringLiteral("usuario recusado pelo teste"),
         [&] {
             const std::string tabelas = naEstacao(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                                              "table_schema = 'public'"));
             if (tabelas != "0")
                 return QStringLiteral("a tentativa deixou %1 tabelas").arg(QString::fromStdString(tabelas));
             return administrar(servidor, {QStringLiteral("DROP EVENT TRIGGER arma")}, banco);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString programa = QDir(pasta.path()).filePath(QString::fromUtf8(c.caso).replace(u' ', u'_'));
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        ASSERT_EQ(c.armar().toStdString(), "");
        const Fim falha = c.argumentos.isEmpty()
                              ? prepararNoServidor(programa)
                              : prepararNoServidor(c.argumentos, programa, servidor.senha);
        EXPECT_EQ(falha.codigo, 1) << falha.saida.toStdString();
        EXPECT_TRUE(falha.erros.contains(c.motivo)) << falha.erros.toStdString();
        EXPECT_TRUE(falha.erros.contains(QStringLiteral("Nada foi gravado nas configurações de ") + programa))
            << falha.erros.toStdString();
        for (const char* arquivo : {"Vexo.ini", "Source", "chave-ead.pem"})
            EXPECT_FALSE(QFile::exists(QDir(programa).filePath(QLatin1String(arquivo)))) << arquivo;
        ASSERT_EQ(c.desarmar().toStdString(), "");

        const Fim nova = prepararNoServidor(programa);
        ASSERT_EQ(nova.codigo, 0) << nova.erros.toStdString();
        EXPECT_TRUE(nova.saida.contains(QStringLiteral("preparada no banco"))) << nova.saida.toStdString();
        EXPECT_EQ(configuracoes(programa).toStdString(), esperadas(servidor).toStdString());
    }
}

// A program of the folder open on its embedded station (the point of sale
// at its login, then killed -9; the back office, then ended by a signal):
// the command exits 1 telling to close the folder's programs first, and
// writes nothing, in the folder (every file as it was) or on the server (no
// database made); a second try is refused the same and the program is still
// there. Once the program ended, the same command points the folder at the
// server, and the program started again opens the station there.
TEST_F(ComandoNoServidor, ProgramaAbertoNaPastaRecusaOComandoAteSerFechado)
{
    const struct {
        const char* programa;
        QStringList argumentos;
        int sinal;
    } casos[] = {
        {"ZAV", {}, SIGKILL},
        {"Varnelo", {QStringLiteral("--retaguarda")}, SIGTERM},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.programa);
        const QString programa = QDir(pasta.path()).filePath(QLatin1String(caso.programa));
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        usarPasta(programa);
        ASSERT_NO_FATAL_FAILURE(executar(caso.argumentos));
        const QString embutido = QDir(programa).filePath(QStringLiteral("Vexo.db"));
        ASSERT_TRUE(saidaTraz("Partida concluida, login em " + embutido.toUtf8())) << saida.toStdString();
        const QMap<QString, QByteArray> antes = arquivosDa(programa);
        ASSERT_TRUE(antes.contains(QStringLiteral("Vexo.ini")));
        recusadoDuasVezesAoLadoDe(programa, antes, comando);
        ASSERT_EQ(kill(-grupo, caso.sinal), 0);
        ASSERT_TRUE(comando.waitForFinished(Prazo));
        ASSERT_TRUE(teste::esperarAte([&] { return !grupoVivo(); }, Prazo));
        const Fim apontada = prepararNoServidor(programa);
        ASSERT_EQ(apontada.codigo, 0) << apontada.erros.toStdString();
        EXPECT_EQ(configuracoes(programa).toStdString(), esperadas(servidor).toStdString());
        EXPECT_TRUE(apontada.saida.contains(QStringLiteral("As configurações desta pasta nomeavam o banco SQLite %1; ele "
                                                           "ficou onde estava, e os programas desta pasta não o abrem "
                                                           "mais")
                                                .arg(embutido)))
            << apontada.saida.toStdString();
        ASSERT_NO_FATAL_FAILURE(executar(caso.argumentos));
        EXPECT_TRUE(saidaTraz("Partida concluida, login em " + servidor.endereco().toUtf8() + '\n'))
            << saida.toStdString();
        ASSERT_NO_FATAL_FAILURE(encerrar());
    }
}

// The point of sale started on a folder while the command holds it (the
// command stopped past its claim, its key written): the program tells on
// its standard error that it waits for the command, and opens nothing
// meanwhile; the command killed (kill -9) before it wrote the settings, the
// program goes on and opens what the folder still names, its Vexo.db.
TEST_F(ComandoNoServidor, ProgramaQueComecaDuranteOComandoEsperaPorEle)
{
    const QString programa = QDir(pasta.path()).filePath(QStringLiteral("espera"));
    ASSERT_NO_FATAL_FAILURE(prepararEmbutida(programa));
    const char* ponto = "EstacaoNoServidor.chaveNaPasta";
    QProcessEnvironment ambiente = comando.processEnvironment();
    ambiente.insert(QStringLiteral("VEXO_HOME"), programa);
    QProcess noServidor;
    QProcessEnvironment doComando = ambiente;
    doComando.insert(QStringLiteral("VEXO_PONTO_DE_PARADA"), QLatin1String(ponto));
    doComando.insert(QStringLiteral("PGPASSWORD"), servidor.senha);
    noServidor.setProcessEnvironment(doComando);
    noServidor.setProcessChannelMode(QProcess::MergedChannels);
    noServidor.start(teste::naPastaDasFontes(u"run.sh"),
                     {QStringLiteral("--postgresql"), servidor.endereco(), banco, servidor.usuario});
    ASSERT_TRUE(noServidor.waitForStarted());
    QByteArray dito;
    ASSERT_TRUE(ateEscrever(noServidor, dito, QByteArray(PontoDeParada::aviso) + ponto).contains(PontoDeParada::aviso))
        << dito.toStdString();
    QProcess pontoDeVenda;
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pontoDeVenda.setProcessEnvironment(ambiente);
    pontoDeVenda.start(teste::programaConstruido(u"ZAV"));
    ASSERT_TRUE(pontoDeVenda.waitForStarted());
    const QByteArray espera = "O comando --postgresql está apontando a pasta " + programa.toUtf8()
                              + " para um servidor; aguardando que termine";
    QByteArray erros;
    QByteArray ditoPeloPrograma;
    const auto ler = [&] {
        pontoDeVenda.waitForReadyRead(100);
        erros += pontoDeVenda.readAllStandardError();
        ditoPeloPrograma += pontoDeVenda.readAllStandardOutput();
    };
    EXPECT_TRUE(teste::esperarAte(
        [&] {
            ler();
            return erros.contains(espera);
        },
        Prazo))
        << erros.toStdString();
    ler();
    EXPECT_FALSE(ditoPeloPrograma.contains("Partida concluida")) << ditoPeloPrograma.toStdString();
    EXPECT_EQ(pontoDeVenda.state(), QProcess::Running);
    noServidor.kill();
    ASSERT_TRUE(noServidor.waitForFinished(Prazo));
    const QByteArray aberto =
        "Partida concluida, login em " + QDir(programa).filePath(QStringLiteral("Vexo.db")).toUtf8();
    EXPECT_TRUE(teste::esperarAte(
        [&] {
            ler();
            return ditoPeloPrograma.contains(aberto);
        },
        Prazo))
        << ditoPeloPrograma.toStdString() << erros.toStdString();
    pontoDeVenda.kill();
    pontoDeVenda.waitForFinished();
}

// A folder of root's prepared by the first run alone, under a umask of 077,
// then the point of sale run by a user who may read the folder but not
// write it: that program holds the claim on the file the preparation left
// (on a read-only open), and the server command beside it is refused in the
// claim's words, twice, writing nothing, in the folder or on the server.
// Once the program ended, the same command points the folder. So too where
// an earlier build left the file readable by root alone and root's point of
// sale, or the first run again, came before the other user's program: each
// leaves it readable by every user, as a new one.
TEST_F(ComandoNoServidor, ProgramaDeQuemSoLeAPastaPreparadaRecusaOComando)
{
    const QString outro = QStringLiteral("nobody");
    if (::geteuid() != 0)
        GTEST_SKIP() << "sem root para rodar o programa como outro usuário";
    const passwd* conta = ::getpwnam("nobody");
    if (!conta || !rodaComo(outro, {QStringLiteral("true")}))
        GTEST_SKIP() << "nenhum programa roda como o usuário " << outro.toStdString() << " (runuser)";
    const QString base = pastaOndePassa(outro);
    ASSERT_FALSE(base.isEmpty()) << "nenhuma pasta temporária em que o usuário " << outro.toStdString() << " entre";
    QTemporaryDir alcancavel(QDir(base).filePath(QStringLiteral("vexo-so-le-XXXXXX")));
    ASSERT_TRUE(alcancavel.isValid());
    const QFile::Permissions entra = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QString bin = alcancavel.filePath(QStringLiteral("bin"));
    const QString execucaoDoOutro = alcancavel.filePath(QStringLiteral("execucao"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(execucaoDoOutro));
    for (const QString& pasta : {alcancavel.path(), bin})
        ASSERT_TRUE(QFile::setPermissions(pasta, entra));
    ASSERT_TRUE(QFile::setPermissions(execucaoDoOutro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_EQ(::chown(QFile::encodeName(execucaoDoOutro).constData(), conta->pw_uid, conta->pw_gid), 0);
    const QString pontoDeVenda = copiaDoPrograma(u"ZAV", bin);
    ASSERT_FALSE(pontoDeVenda.isEmpty());
    const QString estacaodemo = teste::programaConstruido(u"estacaodemo");
    // Root's program runs with the test's own runtime folder.
    const auto ambienteNa = [&](const QString& programa, bool doOutro) {
        QProcessEnvironment ambiente = comando.processEnvironment();
        ambiente.insert(QStringLiteral("VEXO_HOME"), programa);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (doOutro) {
            ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucaoDoOutro);
            ambiente.insert(QStringLiteral("TMPDIR"), execucaoDoOutro);
        }
        return ambiente;
    };
    // The probe never makes the file, which would give the program one.
    const auto comOutro = [](const QString& uso) {
        TravaDeArquivo sonda(uso, TravaDeArquivo::Modo::Exclusiva);
        return QFile::exists(uso) && sonda.tentar() == TravaDeArquivo::Tentativa::ComOutro;
    };
    const QFile::Permissions soDoDono = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions deTodos = soDoDono | QFile::ReadGroup | QFile::ReadOther;
    const auto deUsuarios = [](const QString& arquivo) {
        return QFile::permissions(arquivo)
               & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                  | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    };
    const struct {
        const char* nome;
        // What root runs on the folder before the other user's program.
        std::function<void(const QString& programa, const QString& uso)> antes;
    } casos[] = {
        {"só a preparação", {}},
        {"arquivo só do dono, o ponto de venda do dono",
         [&](const QString& programa, const QString& uso) {
             QProcess doDono;
             doDono.setProcessEnvironment(ambienteNa(programa, false));
             doDono.start(pontoDeVenda, QStringList{});
             ASSERT_TRUE(doDono.waitForStarted(Prazo));
             EXPECT_TRUE(teste::esperarAte([&] { return comOutro(uso); }, Prazo));
             doDono.kill();
             ASSERT_TRUE(doDono.waitForFinished(Prazo));
         }},
        {"arquivo só do dono, a primeira execução outra vez",
         [&](const QString& programa, const QString&) {
             QProcess deNovo;
             deNovo.setProcessEnvironment(comando.processEnvironment());
             deNovo.start(estacaodemo, {programa});
             ASSERT_TRUE(deNovo.waitForFinished(Prazo) && deNovo.exitCode() == 0)
                 << deNovo.readAllStandardError().toStdString();
             EXPECT_TRUE(deNovo.readAllStandardOutput().contains("já tem uma estação: nada foi preparado"));
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        const QString programa = alcancavel.filePath(QString::number(&caso - casos));
        ASSERT_TRUE(QDir().mkpath(programa) && QFile::setPermissions(programa, entra));
        QProcess preparo;
        preparo.setProcessEnvironment(comando.processEnvironment());
        preparo.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("umask 077 && exec \"$0\" \"$1\""), estacaodemo, programa});
        ASSERT_TRUE(preparo.waitForFinished(Prazo) && preparo.exitCode() == 0)
            << preparo.readAllStandardError().toStdString();
        const QString uso = QDir(programa).filePath(QStringLiteral("Vexo.em-uso"));
        EXPECT_EQ(deUsuarios(uso), deTodos) << QFile::exists(uso);
        if (caso.antes) {
            ASSERT_TRUE(QFile::setPermissions(uso, soDoDono));
            ASSERT_NO_FATAL_FAILURE(caso.antes(programa, uso));
            EXPECT_EQ(deUsuarios(uso), deTodos);
        }

        QProcess doOutro;
        doOutro.setProcessEnvironment(ambienteNa(programa, true));
        doOutro.start(QStringLiteral("runuser"), {QStringLiteral("-u"), outro, QStringLiteral("--"), pontoDeVenda});
        ASSERT_TRUE(doOutro.waitForStarted(Prazo));
        // On a failure's way out the program is killed itself: runuser hands a
        // TERM on to it, but a KILL of runuser would leave it running.
        const auto fim = qScopeGuard([&] {
            if (doOutro.state() == QProcess::NotRunning)
                return;
            const qint64 pid = doOutro.processId();
            for (const QByteArray& filho :
                 teste::conteudo(QStringLiteral("/proc/%1/task/%1/children").arg(pid)).split(' '))
                if (filho.toInt() > 0)
                    ::kill(filho.toInt(), SIGKILL);
            doOutro.waitForFinished(Prazo);
        });
        // Settled either way: the claim held, or the program said it holds none.
        QByteArray erros;
        const QByteArray semUso = "não guarda o uso deste programa";
        ASSERT_TRUE(teste::esperarAte(
            [&] {
                doOutro.waitForReadyRead(100);
                erros += doOutro.readAllStandardError();
                return comOutro(uso) || erros.contains(semUso) || doOutro.state() != QProcess::Running;
            },
            Prazo));
        EXPECT_TRUE(comOutro(uso)) << erros.toStdString();
        EXPECT_FALSE(erros.contains(semUso)) << erros.toStdString();

        const QMap<QString, QByteArray> antes = arquivosDa(programa);
        recusadoDuasVezesAoLadoDe(programa, antes, doOutro);
        doOutro.terminate();
        ASSERT_TRUE(doOutro.waitForFinished(Prazo));
        ASSERT_TRUE(teste::esperarAte([&] { return !comOutro(uso); }, Prazo));
        const Fim apontada = prepararNoServidor(programa);
        EXPECT_EQ(apontada.codigo, 0) << apontada.erros.toStdString();
        EXPECT_EQ(configuracoes(programa).toStdString(), esperadas(servidor).toStdString());
    }
}

// The README's first run of a new folder (its preparation, then the point
// of sale) and the server command on the folder at once, either started
// first and the other 0 to 2000 ms later, on a server that has the station
// already (the command only points the folder). However they meet, once
// both settled the point of sale is on what the folder names: the server
// where the command pointed the folder and ended 0, the folder's Vexo.db
// where the command was refused in the claim's words.
TEST_F(ComandoNoServidor, PrimeiraExecucaoEComandoAoMesmoTempoDeixamOProgramaNoQueAPastaNomeia)
{
    const QString primeira = QDir(pasta.path()).filePath(QStringLiteral("primeira"));
    const Fim estacao = prepararNoServidor(primeira);
    ASSERT_EQ(estacao.codigo, 0) << estacao.erros.toStdString();
    // The station's key, as each further computer gets it: a first run's
    // folder has a key of its own.
    const QStringList argumentos = {servidor.endereco(), banco, servidor.usuario, QStringLiteral("--chave"),
                                    QDir(primeira).filePath(QStringLiteral("chave-ead.pem"))};
    QStringList desfechos;
    for (const bool comandoPrimeiro : {false, true})
        for (const int atraso : {0, 50, 200, 500, 800, 1200, 2000}) {
            const QString rodada = QStringLiteral("%1-%2ms").arg(
                comandoPrimeiro ? QStringLiteral("comando") : QStringLiteral("execucao"), QString::number(atraso));
            SCOPED_TRACE(rodada.toStdString());
            const QString programa = QDir(pasta.path()).filePath(rodada);
            usarPasta(programa);
            std::unique_ptr<QProcess> noServidor;
            if (comandoPrimeiro)
                noServidor = iniciarNoServidor(argumentos, programa, servidor.senha);
            else
                ASSERT_NO_FATAL_FAILURE(executar({}));
            QThread::msleep(static_cast<unsigned long>(atraso));
            if (comandoPrimeiro)
                ASSERT_NO_FATAL_FAILURE(executar({}));
            else
                noServidor = iniciarNoServidor(argumentos, programa, servidor.senha);
            const Fim fim = fimDe(*noServidor);
            const QString aberto = linhaDaSaida("Partida concluida, login em ");
            ASSERT_FALSE(aberto.isEmpty()) << saida.toStdString();
            const bool apontada = configuracoes(programa) == esperadas(servidor);
            EXPECT_EQ(aberto.toStdString(),
                      (apontada ? servidor.endereco() : QDir(programa).filePath(QStringLiteral("Vexo.db"))).toStdString())
                << fim.saida.toStdString() << fim.erros.toStdString();
            if (apontada) {
                EXPECT_EQ(fim.codigo, 0) << fim.erros.toStdString();
            } else {
                EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
                EXPECT_TRUE(fim.erros.contains(recusaComProgramaAberto(programa))) << fim.erros.toStdString();
            }
            desfechos << rodada + (apontada ? QStringLiteral(": apontada ao servidor") : QStringLiteral(": recusada"));
            ASSERT_NO_FATAL_FAILURE(encerrar());
        }
    std::cout << desfechos.join(QLatin1Char('\n')).toStdString() << std::endl;
}

// On a server that asks for a password: a wrong one is refused with the
// server's reason and nothing written; the right one, from PGPASSWORD,
// prepares the station, and the folder keeps it only enciphered.
TEST_F(ComandoNoServidor, SenhaErradaRecusadaESenhaCertaGuardadaCifrada)
{
    teste::ServidorPostgreSQLTemporario proprio;
    if (!proprio.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    const QString senha = QStringLiteral("segredo-%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(proprio.criar(senha)) << proprio.relato().toStdString();
    VOSistema vo;
    proprio.apontar(vo);
    const Servidor comSenha{QStringLiteral("127.0.0.1"), proprio.servidor().section(u':', 1).toInt(), vo.Nm_UsuarioBD,
                            senha};
    const QStringList argumentos{comSenha.endereco(), banco, comSenha.usuario};

    const Fim errada = prepararNoServidor(argumentos, programa(), senha + QStringLiteral("x"));
    EXPECT_EQ(errada.codigo, 1);
    EXPECT_TRUE(errada.erros.contains(QStringLiteral("password authentication failed"))) << errada.erros.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(programa()).filePath(QStringLiteral("Vexo.ini"))));

    const Fim certa = prepararNoServidor(argumentos, programa(), senha);
    ASSERT_EQ(certa.codigo, 0) << certa.erros.toStdString();
    EXPECT_EQ(configuracoes(programa()).toStdString(), esperadas(comSenha).toStdString());
    EXPECT_EQ(ler(comSenha, QStringLiteral("SELECT COUNT(*) FROM usuario"), banco), "2");
    QFile ini(QDir(programa()).filePath(QStringLiteral("Vexo.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray texto = ini.readAll();
    EXPECT_FALSE(texto.contains(senha.toUtf8()));
    EXPECT_TRUE(texto.contains("Ds_SenhaDB="));
}

// A server older than the oldest a station runs on (12, from the folder
// VEXO_PG_BINARIOS_12 names), on a database it lacks: the command says the
// server's version, not that the database is missing, and makes nothing;
// run again, the same.
TEST_F(ComandoNoServidor, ServidorAntigoRecusadoPelaVersaoSemNadaCriado)
{
    const QString binarios = qEnvironmentVariable("VEXO_PG_BINARIOS_12");
    ASSERT_FALSE(binarios.isEmpty()) << "a variável VEXO_PG_BINARIOS_12 não foi dada: ela nomeia a pasta do initdb, do "
                                        "pg_ctl e do postgres da versão 12 (test.sh a dá)";
    teste::ServidorPostgreSQLTemporario antigo(binarios);
    ASSERT_TRUE(antigo.criar()) << antigo.relato().toStdString();
    VOSistema vo;
    antigo.apontar(vo);
    const Servidor doze{QStringLiteral("127.0.0.1"), antigo.servidor().section(u':', 1).toInt(), vo.Nm_UsuarioBD, {}};
    const std::string versao = ler(doze, QStringLiteral("SHOW server_version"), QStringLiteral("postgres"));
    ASSERT_EQ(versao.rfind("12.", 0), 0u) << versao;
    for (const char* vez : {"a primeira vez", "de novo"}) {
        SCOPED_TRACE(vez);
        const Fim fim = prepararNoServidor({doze.endereco(), banco, doze.usuario}, programa(), {});
        EXPECT_EQ(fim.codigo, 1);
        const std::string dito = fim.erros.toStdString();
        EXPECT_NE(dito.find("o servidor é da versão " + versao + " do PostgreSQL, e a estação roda em PostgreSQL 13 "
                            "ou mais novo"),
                  std::string::npos)
            << dito;
        EXPECT_EQ(dito.find("does not exist"), std::string::npos) << dito;
        EXPECT_FALSE(QFile::exists(QDir(programa()).filePath(QStringLiteral("Vexo.ini"))));
        EXPECT_EQ(ler(doze, QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = '%1'").arg(banco),
                      QStringLiteral("postgres")),
                  "0");
    }
}

}  // namespace
