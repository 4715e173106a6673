/*
 * Builds and runs a PostgreSQL cluster through initdb and pg_ctl. criar() checks the binaries and
 * folders, takes a port, settles which user runs the server, then runs initdb and iniciar(). That
 * user stays in m_dono, so later pg_ctl commands run under it too, and parar() and iniciar() can
 * alternate on the same data folder and port. m_ativo tells the destructor whether there is a
 * server to stop.
 */
#include "ServidorPostgreSQLTemporario.h"

#include "Enumeracoes.h"
#include "EsperaComPrazo.h"
#include "PrazosDeEspera.h"
#include "ProcessosDoServidor.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVersionNumber>
#include <algorithm>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste {

namespace {

// The superuser initdb creates, and the login apontar() hands out: the two must agree.
const QString usuario = QStringLiteral("vexo");

// Whether a server could listen on the port now, binding it as the server
// does: a socket of another's on it (a client's own end, kept a minute after
// it closes) refuses it.
bool portaParaOServidor(int porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    // Lets the bind pass over connections a stopped server left in TIME_WAIT, whose sockets had
    // the option too; without it a restart would wait for them to expire.
    const int sim = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(static_cast<uint16_t>(porta));
    const bool livre = ::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
    ::close(s);
    return livre;
}

bool temBinarios(const QString& pasta)
{
    return QFileInfo(pasta + QStringLiteral("/initdb")).isExecutable()
        && QFileInfo(pasta + QStringLiteral("/pg_ctl")).isExecutable();
}

// On PATH when installed so; Debian keeps them in /usr/lib/postgresql/<version>/bin.
QString pastaDosBinarios()
{
    // A pg_ctl on PATH counts only with an initdb beside it; otherwise the search goes on to the
    // versioned folders.
    const QString pgCtl = QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
    if (!pgCtl.isEmpty() && temBinarios(QFileInfo(pgCtl).absolutePath()))
        return QFileInfo(pgCtl).absolutePath();
    const QDir raiz(QStringLiteral("/usr/lib/postgresql"));
    QStringList versoes = raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Newest first, compared as version numbers: as text, "9.6" would come before "16".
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

// The version under test's when a run names it, so a test's own server is
// of that version too; else the installed one.
QString binariosDaVersaoEmTeste()
{
    const QString emTeste = qEnvironmentVariable("VEXO_PG_BINARIOS");
    return emTeste.isEmpty() ? pastaDosBinarios() : emTeste;
}

}  // namespace

ServidorPostgreSQLTemporario::ServidorPostgreSQLTemporario()
    : ServidorPostgreSQLTemporario(binariosDaVersaoEmTeste())
{
}

ServidorPostgreSQLTemporario::ServidorPostgreSQLTemporario(const QString& binarios)
    : m_binarios(binarios)
    , m_pasta(QDir::tempPath() + QStringLiteral("/vexo-pg-XXXXXX"))
    , m_soquete(QStringLiteral("/tmp/vpg-XXXXXX"))
{
}

ServidorPostgreSQLTemporario::~ServidorPostgreSQLTemporario()
{
    // The folders are members, removed only after this body ends. The -w makes pg_ctl wait for the
    // shutdown, so the server is gone before its files are. An immediate stop skips the final
    // checkpoint, which data about to be deleted does not need.
    if (m_ativo)
        pgCtl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

bool ServidorPostgreSQLTemporario::prepararDono()
{
    // QTemporaryDir makes folders that only their creator can enter, so under root they must
    // change hands before the server's user can work in them.
    return donoDosServidores({m_pasta.path(), m_soquete.path()}, m_dono, m_relato);
}

bool ServidorPostgreSQLTemporario::executar(const QString& programa, QStringList argumentos)
{
    return rodarComo(m_dono, programa, std::move(argumentos), m_relato);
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
    if (!temBinarios(m_binarios)) {
        m_relato = QStringLiteral("sem initdb e pg_ctl em \"%1\"").arg(m_binarios);
        return false;
    }
    if (!m_pasta.isValid() || !m_soquete.isValid()) {
        m_relato = QStringLiteral("sem pasta temporária");
        return false;
    }
    m_porta = portaLivre();
    QStringList argumentos{QStringLiteral("-D"), dados(), QStringLiteral("-U"), usuario, QStringLiteral("-E"),
                           QStringLiteral("UTF8"), QStringLiteral("--no-sync")};
    if (senha.isEmpty()) {
        // With trust, any login is accepted without a password, over TCP and through the socket
        // alike.
        argumentos << QStringLiteral("--auth=trust");
    } else {
        QFile arquivo(m_pasta.filePath(QStringLiteral("senha")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(senha.toUtf8() + '\n') < 0) {
            m_relato = arquivo.errorString();
            return false;
        }
        // Closing flushes the buffered password to disk, where initdb, another process, reads it
        // through --pwfile.
        arquivo.close();
        argumentos << QStringLiteral("--auth-local=trust") << QStringLiteral("--auth-host=scram-sha-256")
                   << QStringLiteral("--pwfile=") + arquivo.fileName();
    }
    // The order is needed: initdb writes as the user prepararDono() settles, and iniciar() needs
    // the data folder initdb makes. The first failure ends the chain with its report in m_relato.
    return prepararDono() && executar(m_binarios + QStringLiteral("/initdb"), argumentos) && iniciar();
}

bool ServidorPostgreSQLTemporario::iniciar()
{
    const QString log = m_pasta.filePath(QStringLiteral("log"));
    // pg_ctl takes these options as one string and the socket folder stands in it unquoted, so its
    // path must hold no space. Turning off fsync and full_page_writes trades survival of a machine
    // crash for speed, which a throwaway cluster can afford.
    const QString opcoes = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                          "-c full_page_writes=off -c max_connections=20")
                               .arg(m_porta)
                               .arg(m_soquete.path());
    // The port was free when the kernel gave it; stopped, it is anybody's
    // again, and a start tried while another socket holds it is tried again
    // once the port is free.
    do {
        if (!esperarAte([this] { return portaParaOServidor(m_porta); }, prazo::Porta)) {
            m_relato += QStringLiteral("\na porta %1 seguiu ocupada").arg(m_porta);
            return false;
        }
        // A start that fails while the port is free has another cause, so the loop ends and
        // reports it; only a port found taken leads to another try.
        m_ativo = pgCtl({QStringLiteral("-l"), log, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                         QStringLiteral("-o"), opcoes, QStringLiteral("start")});
    } while (!m_ativo && !portaParaOServidor(m_porta));
    // pg_ctl's own output seldom says why a start failed; the server's log does, so it is added to
    // the report.
    if (!m_ativo)
        m_relato += QStringLiteral("\n") + registro();
    return m_ativo;
}

bool ServidorPostgreSQLTemporario::parar()
{
    const bool parou =
        pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    // A failed stop leaves the flag as it was, so the destructor still tries to stop a server that
    // was running.
    m_ativo = m_ativo && !parou;
    return parou;
}

QString ServidorPostgreSQLTemporario::servidor() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_porta);
}

QString ServidorPostgreSQLTemporario::registro() const
{
    QFile arquivo(m_pasta.filePath(QStringLiteral("log")));
    // Before the first start there is no log, and the result is an empty string.
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(arquivo.readAll()) : QString();
}

void ServidorPostgreSQLTemporario::apontar(VOSistema& sistema) const
{
    sistema.Cd_BD = BancoDadosSqlServer2000;
    sistema.Provider = QStringLiteral("PostgreSQL");
    sistema.ServidorBd = servidor();
    sistema.Nm_BancoDeDados = QStringLiteral("postgres");
    sistema.Nm_UsuarioBD = usuario;
    // Fits a cluster made by criar() without a password; one made with a password refuses this
    // login over TCP.
    sistema.Ds_SenhaDB = QString();
}

}  // namespace teste
