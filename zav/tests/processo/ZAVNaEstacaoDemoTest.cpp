#include "CaminhosDaConstrucao.h"
#include "PrazosDeEspera.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int Prazo = teste::prazo::Janela;  // ms: the start on the embedded database

// The built point of sale as the run command starts it: offscreen, on the
// demonstration station of the build's program folder (VEXO_HOME, prepared
// by its tool), with a runtime folder of its own for the single-instance lock.
class ZAVNaEstacaoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execucao.isValid());
        ASSERT_TRUE(QFileInfo::exists(estacao.filePath(QStringLiteral("Vexo.db")))) << "estacao nao preparada";
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
        zav.setProcessEnvironment(ambiente);
        zav.start(teste::programaConstruido(u"ZAV"), {});
        ASSERT_TRUE(zav.waitForStarted());
    }

    void TearDown() override
    {
        if (zav.state() != QProcess::NotRunning) {
            zav.kill();
            zav.waitForFinished();
        }
    }

    // The program's first line, or what it wrote until it ended or the time ran out.
    QByteArray primeiraLinha()
    {
        const QDeadlineTimer prazo(Prazo);
        while (!zav.canReadLine() && zav.state() == QProcess::Running && !prazo.hasExpired())
            zav.waitForReadyRead(100);
        return zav.canReadLine() ? zav.readLine() : zav.readAllStandardOutput();
    }

    // The program's error logs with their sizes: a record appended shows.
    QStringList logsDeErro() const
    {
        QStringList logs;
        for (const QFileInfo& log : QDir(estacao.filePath(QStringLiteral("LogErros")))
                                        .entryInfoList({QStringLiteral("*ZAV.log")}, QDir::Files))
            logs << log.fileName() + QLatin1Char(':') + QString::number(log.size());
        return logs;
    }

    const QDir estacao{qEnvironmentVariable("VEXO_HOME")};
    QTemporaryDir execucao;
    QProcess zav;
};

// The program reaches its login on the station's database and waits in its
// event loop holding its single-instance lock, having reported no error;
// asked to end as a session end asks it, it closes its windows and ends with
// code 0, its sanitizers silent.
TEST_F(ZAVNaEstacaoDemo, ChegaAoLoginEEncerraQuandoOSistemaPede)
{
    const QStringList logsAntes = logsDeErro();
    const QByteArray linha = primeiraLinha();
    ASSERT_EQ(QString::fromLocal8Bit(linha).trimmed(),
              QStringLiteral("Partida concluida, login em ") + estacao.filePath(QStringLiteral("Vexo.db")))
        << zav.readAllStandardError().toStdString();

    QLockFile outra(QDir(execucao.path()).filePath(QStringLiteral("ZAV.lock")));
    EXPECT_FALSE(outra.tryLock(0));
    EXPECT_EQ(outra.error(), QLockFile::LockFailedError);
    EXPECT_EQ(zav.state(), QProcess::Running);
    EXPECT_EQ(logsDeErro(), logsAntes);

    zav.terminate();
    ASSERT_TRUE(zav.waitForFinished(Prazo));
    const QByteArray erros = zav.readAllStandardError();
    EXPECT_EQ(zav.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zav.exitCode(), 0) << erros.toStdString();
    EXPECT_FALSE(erros.contains("Sanitizer")) << erros.toStdString();
    EXPECT_FALSE(erros.contains("runtime error")) << erros.toStdString();
    EXPECT_EQ(logsDeErro(), logsAntes);
}

}  // namespace
