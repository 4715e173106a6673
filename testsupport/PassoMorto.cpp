#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace teste {

namespace {

const QString variavelDoPasso = QStringLiteral("VEXO_PASSO_MORTO");

QString testeAtual()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

QProcessEnvironment ambienteDoFilho(const QString& passo, const char* ponto, const QMap<QString, QString>& valores)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(variavelDoPasso, passo);
    ambiente.insert(QStringLiteral("VEXO_PONTO_DE_PARADA"), QString::fromUtf8(ponto));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ambiente.insert(it.key(), it.value());
    return ambiente;
}

}  // namespace

PassoMorto::Resultado PassoMorto::matar(const QString& passo, const char* ponto,
                                        const QMap<QString, QString>& ambiente, int prazoMs)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.setProcessEnvironment(ambienteDoFilho(passo, ponto, ambiente));
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--gtest_filter=") + testeAtual()});
    Resultado resultado;
    if (!filho.waitForStarted(prazoMs)) {
        resultado.saida = filho.errorString();
        return resultado;
    }
    const QByteArray aviso = QByteArray(PontoDeParada::aviso) + ponto + '\n';
    QByteArray saida;
    QElapsedTimer relogio;
    relogio.start();
    while (!saida.contains(aviso) && filho.state() == QProcess::Running && relogio.elapsed() < prazoMs) {
        filho.waitForReadyRead(50);
        saida += filho.readAll();
    }
    const bool noPonto = saida.contains(aviso);
    filho.kill();
    filho.waitForFinished(-1);
    saida += filho.readAll();
    resultado.mortoNoPonto = noPonto && filho.exitStatus() == QProcess::CrashExit;
    resultado.saida = QString::fromLocal8Bit(saida);
    return resultado;
}

bool PassoMorto::ehOPasso(const QString& passo)
{
    return qEnvironmentVariable(qPrintable(variavelDoPasso)) == passo;
}

QString PassoMorto::valor(const QString& nome)
{
    return qEnvironmentVariable(qPrintable(nome));
}

}  // namespace teste
