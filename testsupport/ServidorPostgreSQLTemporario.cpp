#include "ServidorPostgreSQLTemporario.h"

#include "Enumeracoes.h"
#include "PrazosDeEspera.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>

namespace teste {

namespace {

const QString usuario = QStringLiteral("vexo");
constexpr int esperaMaximaMs = prazo::FimDoProcesso;

bool temBinarios(const QString& pasta)
{
    return QFileInfo(pasta + QStringLiteral("/initdb")).isExecutable()
        && QFileInfo(pasta + QStringLiteral("/pg_ctl")).isExecutable();
}

// On PATH when installed so; Debian keeps them in /usr/lib/postgresql/<version>/bin.
QString pastaDosBinarios()
{
    const QString pgCtl = QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
    if (!pgCtl.isEmpty() && temBinarios(QFileInfo(pgCtl).absolutePath()))
        return QFileInfo(pgCtl).absolutePath();
    const QDir raiz(QStringLiteral("/usr/lib/postgresql"));
    QStringList versoes = raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versoes.begin(), versoes.end(), [](const QString& a, const QString& b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    for (const QString& versao : versoes) {
        const QString pasta = raiz.filePath(versao + QStringLiteral("/bin"));
        if (temBinarios(pasta))
            return pasta;
    }
    return {};
}

// A port of the loopback that the kernel has free now.
int portaLivre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    int porta = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    ::close(s);
    return porta;
}

// Runs a program to its end; what it printed goes to relato.
bool rodar(const QString& programa, const QStringList& argumentos, QString& relato)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    const bool terminou = processo.waitForFinished(esperaMaximaMs);
    relato = programa + QLatin1Char(' ') + argumentos.join(QLatin1Char(' ')) + QStringLiteral(":\n")
             + QString::fromLocal8Bit(processo.readAll());
    if (!terminou || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        relato += processo.errorString();
        return false;
    }
    return true;
}

}  // namespace

ServidorPostgreSQLTemporario::ServidorPostgreSQLTemporario()
    : m_binarios(pastaDosBinarios())
    , m_pasta(QDir::tempPath() + QStringLiteral("/vexo-pg-XXXXXX"))
    , m_soquete(QStringLiteral("/tmp/vpg-XXXXXX"))
{
}

ServidorPostgreSQLTemporario::~ServidorPostgreSQLTemporario()
{
    if (m_ativo)
        pgCtl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

bool ServidorPostgreSQLTemporario::prepararDono()
{
    if (::geteuid() != 0)
        return true;
    const QString dono = qEnvironmentVariable("VEXO_PG_DONO", QStringLiteral("vexotest"));
    QString saida;
    if (!rodar(QStringLiteral("id"), {QStringLiteral("-u"), dono}, saida)
        && !rodar(QStringLiteral("useradd"),
                  {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                   QStringLiteral("/usr/sbin/nologin"), dono},
                  m_relato))
        return false;
    if (!rodar(QStringLiteral("chown"), {dono, m_pasta.path(), m_soquete.path()}, m_relato))
        return false;
    m_dono = dono;
    return true;
}

bool ServidorPostgreSQLTemporario::executar(const QString& programa, QStringList argumentos)
{
    if (m_dono.isEmpty())
        return rodar(programa, argumentos, m_relato);
    argumentos.prepend(programa);
    argumentos = QStringList{QStringLiteral("-u"), m_dono, QStringLiteral("--")} + argumentos;
    return rodar(QStringLiteral("runuser"), argumentos, m_relato);
}

bool ServidorPostgreSQLTemporario::pgCtl(const QStringList& argumentos)
{
    return executar(m_binarios + QStringLiteral("/pg_ctl"), QStringList{QStringLiteral("-D"), dados()} + argumentos);
}

QString ServidorPostgreSQLTemporario::dados() const
{
    return m_pasta.filePath(QStringLiteral("dados"));
}

bool ServidorPostgreSQLTemporario::criar(const QString& senha)
{
    if (!instalado() || !m_pasta.isValid() || !m_soquete.isValid()) {
        m_relato = QStringLiteral("sem initdb e pg_ctl instalados, ou sem pasta temporária");
        return false;
    }
    m_porta = portaLivre();
    QStringList argumentos{QStringLiteral("-D"), dados(), QStringLiteral("-U"), usuario, QStringLiteral("-E"),
                           QStringLiteral("UTF8"), QStringLiteral("--no-sync")};
    if (senha.isEmpty()) {
        argumentos << QStringLiteral("--auth=trust");
    } else {
        QFile arquivo(m_pasta.filePath(QStringLiteral("senha")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(senha.toUtf8() + '\n') < 0) {
            m_relato = arquivo.errorString();
            return false;
        }
        arquivo.close();
        argumentos << QStringLiteral("--auth-local=trust") << QStringLiteral("--auth-host=scram-sha-256")
                   << QStringLiteral("--pwfile=") + arquivo.fileName();
    }
    return prepararDono() && executar(m_binarios + QStringLiteral("/initdb"), argumentos) && iniciar();
}

bool ServidorPostgreSQLTemporario::iniciar()
{
    const QString log = m_pasta.filePath(QStringLiteral("log"));
    const QString opcoes = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                          "-c full_page_writes=off -c max_connections=20")
                               .arg(m_porta)
                               .arg(m_soquete.path());
    m_ativo = pgCtl({QStringLiteral("-l"), log, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                     QStringLiteral("-o"), opcoes, QStringLiteral("start")});
    if (!m_ativo) {
        QFile arquivo(log);
        if (arquivo.open(QIODevice::ReadOnly))
            m_relato += QStringLiteral("\n") + QString::fromLocal8Bit(arquivo.readAll());
    }
    return m_ativo;
}

bool ServidorPostgreSQLTemporario::parar()
{
    const bool parou =
        pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    m_ativo = m_ativo && !parou;
    return parou;
}

QString ServidorPostgreSQLTemporario::servidor() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_porta);
}

void ServidorPostgreSQLTemporario::apontar(VOSistema& sistema) const
{
    sistema.Cd_BD = BancoDadosSqlServer2000;
    sistema.Provider = QStringLiteral("PostgreSQL");
    sistema.ServidorBd = servidor();
    sistema.Nm_BancoDeDados = QStringLiteral("postgres");
    sistema.Nm_UsuarioBD = usuario;
    sistema.Ds_SenhaDB = QString();
}

}  // namespace teste
