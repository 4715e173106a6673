#include "PgBouncerTemporario.h"

#include "CaminhosDaConstrucao.h"
#include "ProcessosDoServidor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <libpq-fe.h>
#include <memory>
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

void PgBouncerTemporario::listarSo(const QString& banco)
{
    m_soOBanco = banco;
}

QString PgBouncerTemporario::registro() const
{
    QFile f(m_pasta.filePath(QStringLiteral("log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString PgBouncerTemporario::reconectar() const
{
    const QByteArray console = QStringLiteral("host=127.0.0.1 port=%1 dbname=pgbouncer user='%2' password='%3'")
                                   .arg(m_porta)
                                   .arg(QString(m_usuario).replace(u'\'', QLatin1String("\\'")),
                                        QString(m_senha).replace(u'\'', QLatin1String("\\'")))
                                   .toUtf8();
    const std::unique_ptr<PGconn, void (*)(PGconn*)> ligacao(PQconnectdb(console.constData()), PQfinish);
    if (PQstatus(ligacao.get()) != CONNECTION_OK)
        return QString::fromLocal8Bit(PQerrorMessage(ligacao.get()));
    const std::unique_ptr<PGresult, void (*)(PGresult*)> feito(PQexec(ligacao.get(), "RECONNECT"), PQclear);
    return PQresultStatus(feito.get()) == PGRES_COMMAND_OK ? QString()
                                                           : QString::fromLocal8Bit(PQerrorMessage(ligacao.get()));
}

// The guide's minimal pgbouncer.ini: the indented block that opens with
// [databases] in its pooler section, each line trimmed; empty when the
// guide has none.
QStringList PgBouncerTemporario::doGuia()
{
    QFile guia(naPastaDasFontes(u"docs/server-station.md"));
    if (!guia.open(QIODevice::ReadOnly))
        return {};
    const QStringList linhas = QString::fromUtf8(guia.readAll()).split(QLatin1Char('\n'));
    const qsizetype secao = linhas.indexOf(QStringLiteral("## A connection pooler"));
    QStringList bloco;
    for (qsizetype i = secao < 0 ? linhas.size() : secao; i < linhas.size(); ++i) {
        const QString linha = linhas.at(i).trimmed();
        if (bloco.isEmpty() && linha != QLatin1String("[databases]"))
            continue;
        if (linha.isEmpty() || !linhas.at(i).startsWith(QLatin1String("    ")))
            break;
        bloco << linha;
    }
    return bloco;
}

// The guide's lines with the test's server in its [databases], and in its
// [pgbouncer] each of `ajustes` in the place of the guide's same key (the
// last given of a key holds), the others after them.
QString PgBouncerTemporario::arquivo(const QString& servidor, QList<QPair<QString, QString>> ajustes) const
{
    const QString host = QStringLiteral("host=") + servidor.section(QLatin1Char(':'), 0, 0);
    const QString porta = QStringLiteral("port=") + servidor.section(QLatin1Char(':'), 1);
    QString ini;
    QString secao;
    const auto acrescentarOsOutros = [&] {
        if (secao != QLatin1String("[pgbouncer]"))
            return;
        for (const auto& [chave, valor] : std::as_const(ajustes))
            ini += chave + QStringLiteral(" = ") + valor + QLatin1Char('\n');
        ajustes.clear();
    };
    for (const QString& linha : doGuia()) {
        if (linha.startsWith(QLatin1Char('['))) {
            acrescentarOsOutros();
            secao = linha;
            ini += linha + QLatin1Char('\n');
            continue;
        }
        QString chave = linha.section(QLatin1Char('='), 0, 0).trimmed();
        QString valor = linha.section(QLatin1Char('='), 1).trimmed();
        if (secao == QLatin1String("[databases]")) {
            valor.replace(QRegularExpression(QStringLiteral("host=\\S+")), host)
                .replace(QRegularExpression(QStringLiteral("port=\\d+")), porta);
            if (!m_soOBanco.isEmpty())
                chave = m_soOBanco;
        } else {
            const auto dada = std::find_if(ajustes.crbegin(), ajustes.crend(),
                                           [&](const auto& a) { return a.first == chave; });
            if (dada != ajustes.crend()) {
                valor = dada->second;
                ajustes.removeIf([&](const auto& a) { return a.first == chave; });
            }
        }
        ini += chave + QStringLiteral(" = ") + valor + QLatin1Char('\n');
    }
    acrescentarOsOutros();
    return ini;
}

bool PgBouncerTemporario::iniciar(const QString& servidor, const QString& modo, const QString& usuario,
                                  const QString& senha, int sessoes)
{
    m_ajustes.prepend({QStringLiteral("default_pool_size"), QString::number(sessoes)});
    m_ajustes.prepend({QStringLiteral("pool_mode"), modo});
    return iniciar(servidor, usuario, senha);
}

bool PgBouncerTemporario::iniciar(const QString& servidor, const QString& usuario, const QString& senha)
{
    if (!instalado() || !m_pasta.isValid()) {
        m_relato = QStringLiteral("sem o programa pgbouncer, ou sem pasta temporária");
        return false;
    }
    if (doGuia().isEmpty()) {
        m_relato = QStringLiteral("o guia do servidor, docs/server-station.md, não tem o pgbouncer.ini da sua seção "
                                  "do pooler");
        return false;
    }
    m_porta = portaLivre();
    m_usuario = usuario;
    m_senha = senha;
    const QDir pasta(m_pasta.path());
    // Where this pooler listens, its files and its authentication, before
    // the settings the test gives.
    QList<QPair<QString, QString>> doTeste{
        {QStringLiteral("listen_port"), QString::number(m_porta)},
        {QStringLiteral("unix_socket_dir"), QString()},
        {QStringLiteral("auth_file"), pasta.filePath(QStringLiteral("usuarios.txt"))},
        {QStringLiteral("logfile"), pasta.filePath(QStringLiteral("log"))},
        {QStringLiteral("pidfile"), pasta.filePath(QStringLiteral("pid"))},
        {QStringLiteral("admin_users"), usuario},
    };
    if (!m_comoOGuia)
        doTeste << QPair{QStringLiteral("listen_addr"), QStringLiteral("127.0.0.1")}
                << QPair{QStringLiteral("auth_type"), QStringLiteral("trust")};
    const QString ini = arquivo(servidor, doTeste + m_ajustes);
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
