#include "PgBouncerTemporario.h"

#include "ProcessosDoServidor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste {

namespace {

QString programa()
{
    const QString noPath = QStandardPaths::findExecutable(QStringLiteral("pgbouncer"));
    return noPath.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("pgbouncer"), {QStringLiteral("/usr/sbin")})
                            : noPath;
}

bool gravar(const QString& arquivo, const QByteArray& texto, QString& relato)
{
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size())
        return true;
    relato = arquivo + QStringLiteral(": ") + f.errorString();
    return false;
}

QByteArray citado(const QString& texto)
{
    return '"' + texto.toUtf8().replace('"', "\"\"") + '"';
}

constexpr int esperaMs = 20000;

}  // namespace

PgBouncerTemporario::PgBouncerTemporario() : m_pasta(QDir::tempPath() + QStringLiteral("/vexo-pgb-XXXXXX"))
{
}

PgBouncerTemporario::~PgBouncerTemporario()
{
    if (m_pid <= 0)
        return;
    // Its immediate shutdown; the pid is the one it wrote at its start.
    ::kill(pid_t(m_pid), SIGTERM);
    const QDeadlineTimer prazo(esperaMs);
    while (::kill(pid_t(m_pid), 0) == 0 && !prazo.hasExpired())
        QThread::msleep(20);
}

bool PgBouncerTemporario::instalado()
{
    return !programa().isEmpty();
}

QString PgBouncerTemporario::servidor() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_porta);
}

QString PgBouncerTemporario::configuracao() const
{
    QFile f(m_pasta.filePath(QStringLiteral("pgbouncer.ini")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void PgBouncerTemporario::definir(const QString& chave, const QString& valor)
{
    m_ajustes.append({chave, valor});
}

bool PgBouncerTemporario::iniciar(const QString& servidor, const QString& modo, const QString& usuario,
                                  const QString& senha, int sessoes)
{
    if (!instalado() || !m_pasta.isValid()) {
        m_relato = QStringLiteral("sem o programa pgbouncer, ou sem pasta temporária");
        return false;
    }
    m_porta = portaLivre();
    const QDir pasta(m_pasta.path());
    QString ini = QStringLiteral("[databases]\n"
                                       "* = host=%1 port=%2\n"
                                       "[pgbouncer]\n"
                                       "listen_addr = 127.0.0.1\n"
                                       "listen_port = %3\n"
                                       "unix_socket_dir =\n"
                                       "auth_type = trust\n"
                                       "auth_file = %4\n"
                                       "pool_mode = %5\n"
                                       "default_pool_size = %6\n"
                                       "ignore_startup_parameters = options\n"
                                       "logfile = %7\n"
                                       "pidfile = %8\n")
                            .arg(servidor.section(QLatin1Char(':'), 0, 0), servidor.section(QLatin1Char(':'), 1),
                                 QString::number(m_porta), pasta.filePath(QStringLiteral("usuarios.txt")), modo,
                                 QString::number(sessoes), pasta.filePath(QStringLiteral("log")),
                                 pasta.filePath(QStringLiteral("pid")));
    // pgbouncer reads its file in order, so a later line of a key holds.
    for (const auto& [chave, valor] : m_ajustes)
        ini += chave + QStringLiteral(" = ") + valor + QLatin1Char('\n');
    // The password is the one it logs in to the server with.
    if (!gravar(pasta.filePath(QStringLiteral("pgbouncer.ini")), ini.toUtf8(), m_relato)
        || !gravar(pasta.filePath(QStringLiteral("usuarios.txt")), citado(usuario) + ' ' + citado(senha) + '\n',
                   m_relato)
        || !donoDosServidores({m_pasta.path(), pasta.filePath(QStringLiteral("pgbouncer.ini")),
                               pasta.filePath(QStringLiteral("usuarios.txt"))},
                              m_dono, m_relato)
        || !rodarComo(m_dono, programa(), {QStringLiteral("-d"), pasta.filePath(QStringLiteral("pgbouncer.ini"))},
                      m_relato))
        return false;
    const QDeadlineTimer prazo(esperaMs);
    QFile pid(pasta.filePath(QStringLiteral("pid")));
    while (!prazo.hasExpired() && (m_pid <= 0 || !aceita())) {
        if (m_pid <= 0 && pid.open(QIODevice::ReadOnly)) {
            m_pid = pid.readAll().trimmed().toLongLong();
            pid.close();
        }
        QThread::msleep(20);
    }
    if (m_pid > 0 && aceita())
        return true;
    QFile log(pasta.filePath(QStringLiteral("log")));
    if (log.open(QIODevice::ReadOnly))
        m_relato += QStringLiteral("\n") + QString::fromLocal8Bit(log.readAll());
    return false;
}

bool PgBouncerTemporario::aceita() const
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(quint16(m_porta));
    const bool ligou = ::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
    ::close(s);
    return ligou;
}

}  // namespace teste
