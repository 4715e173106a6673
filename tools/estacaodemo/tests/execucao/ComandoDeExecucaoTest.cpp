#include "ClienteDoCanal.h"
#include "EsperaComPrazo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

constexpr int Prazo = 120000;  // ms: three programs starting under the sanitizers

// The README's run command as a new user runs it, on the programs of this
// build (VEXO_BIN) in place of its own build: a new program folder, no
// display, the pumps beside the point of sale. The command runs in a process
// group of its own, so whatever it started can be looked for once it ended.
class ComandoDeExecucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid() && execucao.isValid());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "VEXO_COM2", "VEXO_ECF", "VEXO_DRIVE_C"})
            ambiente.remove(QLatin1String(nome));
        ambiente.insert(QStringLiteral("VEXO_HOME"), programa());
        ambiente.insert(QStringLiteral("VEXO_BIN"), QStringLiteral(VEXO_BIN));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
        comando.setProcessEnvironment(ambiente);
        comando.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        comando.setChildProcessModifier([] { setpgid(0, 0); });
        comando.start(QStringLiteral(RUN_SH), {QStringLiteral("--bombas")});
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
    ASSERT_TRUE(saidaTraz("Partida concluida, login em ")) << saida.toStdString();
    ASSERT_EQ(kill(-grupo, SIGINT), 0);
    ASSERT_TRUE(comando.waitForFinished(Prazo)) << "the command outlived Ctrl+C";
    EXPECT_FALSE(grupoVivo()) << "the manager or the box outlived the command";
}

}  // namespace
