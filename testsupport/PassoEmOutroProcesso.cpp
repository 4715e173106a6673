#include "PassoEmOutroProcesso.h"

#include "BancoDeTeste.h"
#include "PassoMorto.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace teste {

namespace {

const char* const cdBD = "VEXO_OUTRO_CD_BD";
const char* const provedor = "VEXO_OUTRO_PROVIDER";
const char* const servidor = "VEXO_OUTRO_SERVIDOR";
const char* const nomeBanco = "VEXO_OUTRO_BANCO";
const char* const usuario = "VEXO_OUTRO_USUARIO";
const char* const senha = "VEXO_OUTRO_SENHA";

QString testeAtual()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

}  // namespace

PassoEmOutroProcesso::PassoEmOutroProcesso(const QString& passo, const BancoDeTeste& banco)
    : m_filho(std::make_unique<QProcess>())
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VEXO_PASSO_MORTO"), passo);
    const QMap<QString, QString> valores = ambienteDoBanco(banco);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ambiente.insert(it.key(), it.value());
    m_filho->setProcessChannelMode(QProcess::MergedChannels);
    m_filho->setProcessEnvironment(ambiente);
    m_filho->start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                   {QStringLiteral("--gtest_filter=") + testeAtual()});
    m_filho->waitForStarted();
}

PassoEmOutroProcesso::~PassoEmOutroProcesso()
{
    if (m_filho->state() != QProcess::NotRunning) {
        m_filho->kill();
        m_filho->waitForFinished(-1);
    }
}

bool PassoEmOutroProcesso::esperar(const QByteArray& marca, int prazoMs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!m_saida.contains(marca) && m_filho->state() == QProcess::Running && relogio.elapsed() < prazoMs) {
        m_filho->waitForReadyRead(50);
        m_saida += m_filho->readAll();
    }
    return m_saida.contains(marca);
}

bool PassoEmOutroProcesso::terminar(QString& saida, int prazoMs)
{
    const bool terminou = m_filho->waitForFinished(prazoMs);
    m_saida += m_filho->readAll();
    saida = QString::fromLocal8Bit(m_saida);
    return terminou && m_filho->exitStatus() == QProcess::NormalExit && m_filho->exitCode() == 0;
}

QMap<QString, QString> PassoEmOutroProcesso::ambienteDoBanco(const BancoDeTeste& banco)
{
    return {{QLatin1String(cdBD), QString::number(banco.cdBD())}, {QLatin1String(provedor), banco.provider()},
            {QLatin1String(servidor), banco.servidor()},          {QLatin1String(nomeBanco), banco.nomeBanco()},
            {QLatin1String(usuario), banco.usuario()},            {QLatin1String(senha), banco.senha()}};
}

void PassoEmOutroProcesso::apontarPeloAmbiente(VOSistema& s)
{
    s.Cd_BD = static_cast<CdBancoDadosEnum>(PassoMorto::valor(QLatin1String(cdBD)).toInt());
    s.Provider = PassoMorto::valor(QLatin1String(provedor));
    s.ServidorBd = PassoMorto::valor(QLatin1String(servidor));
    s.Nm_BancoDeDados = PassoMorto::valor(QLatin1String(nomeBanco));
    s.Nm_UsuarioBD = PassoMorto::valor(QLatin1String(usuario));
    s.Ds_SenhaDB = PassoMorto::valor(QLatin1String(senha));
}

void PassoEmOutroProcesso::segurarAteOutroEsperar(VOSistema& sistema)
{
    std::printf("segurando\n");
    std::fflush(stdout);
    const auto esperando = [&] {
        return sistema
                   .CarregarRs(sistema.StringConexao(),
                               QStringLiteral("SELECT COUNT(*) AS n FROM pg_locks WHERE locktype = 'advisory' "
                                              "AND NOT granted"))
                   .valor(QStringLiteral("n"))
                   .paraLong()
            > 0;
    };
    if (sistema.Cd_BD == BancoDadosSqlServer2000)
        for (int i = 0; i < 150 && !esperando(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

}  // namespace teste
