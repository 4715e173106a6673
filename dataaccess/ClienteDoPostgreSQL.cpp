#include "ClienteDoPostgreSQL.h"
#include "Connection.h"
#include "Erro.h"
#include "Recordset.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString pastaDoDebian = QStringLiteral("/usr/lib/postgresql");
constexpr int esperaDaVersaoMs = 10000;

QString& pastaDasVersoes()
{
    static QString pasta = pastaDoDebian;
    return pasta;
}

int majorDe(int versaoDoServidor)
{
    return versaoDoServidor / 10000;
}

// "18.7" for 180007: from version 10 on, the major and the minor.
QString textoDaVersao(int versaoDoServidor)
{
    return QStringLiteral("%1.%2").arg(QString::number(majorDe(versaoDoServidor)),
                                       QString::number(versaoDoServidor % 10000));
}

// Each version folder's program, by its major, from the oldest.
QMap<int, QString> programasDasPastas(const QString& nome)
{
    QMap<int, QString> programas;
    const QDir raiz(pastaDasVersoes());
    for (const QString& pasta : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const int major = pasta.toInt(&numero);
        const QString caminho = QStandardPaths::findExecutable(nome, {raiz.filePath(pasta + QStringLiteral("/bin"))});
        if (numero && !caminho.isEmpty())
            programas.insert(major, caminho);
    }
    return programas;
}

// The major a client tells ("pg_dump (PostgreSQL) 15.18 (Debian ...)"); 0
// when it tells none.
int majorDoPrograma(const QString& caminho)
{
    QProcess processo;
    processo.start(caminho, {QStringLiteral("--version")});
    if (!processo.waitForFinished(esperaDaVersaoMs)) {
        processo.kill();
        processo.waitForFinished();
        return 0;
    }
    static const QRegularExpression versao(QStringLiteral(R"(\(PostgreSQL\) (\d+))"));
    const QRegularExpressionMatch achada = versao.match(QString::fromLocal8Bit(processo.readAllStandardOutput()));
    return achada.hasMatch() ? achada.captured(1).toInt() : 0;
}

[[noreturn]] void recusar(const QString& nome, int versaoDoServidor, int maisNovo)
{
    const QString instalado =
        maisNovo > 0
            ? QStringLiteral("o %1 mais novo deste computador é o da versão %2").arg(nome, QString::number(maisNovo))
            : QStringLiteral("este computador não tem o %1").arg(nome);
    throw Erro(ErroNumero::ArquivoNaoEncontrado,
               QStringLiteral("O servidor PostgreSQL é da versão %1, mas %2; é preciso o da versão do servidor ou de "
                              "uma mais nova: instale o pacote postgresql-client-%3 (apt install "
                              "postgresql-client-%3). Nada foi gravado.")
                   .arg(textoDaVersao(versaoDoServidor), instalado, QString::number(majorDe(versaoDoServidor))),
               QStringLiteral("CopiaDoBanco"));
}

}  // namespace

namespace ClienteDoPostgreSQL {

int versaoDoServidor(db::Connection& conexao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT CAST(pg_catalog.current_setting('server_version_num') AS INTEGER)"), &conexao,
            db::adOpenStatic, db::adLockReadOnly);
    return rs.Fields(0).Value().paraLong();
}

QString programa(const QString& nome, int versaoDoServidor)
{
    const int major = majorDe(versaoDoServidor);
    const QMap<int, QString> dasPastas = programasDasPastas(nome);
    const auto daVersao = dasPastas.lowerBound(major);
    if (daVersao != dasPastas.end())
        return daVersao.value();
    const QString doPath = QStandardPaths::findExecutable(nome);
    const int majorDoPath = doPath.isEmpty() ? 0 : majorDoPrograma(doPath);
    if (majorDoPath >= major)
        return doPath;
    recusar(nome, versaoDoServidor, std::max(dasPastas.isEmpty() ? 0 : dasPastas.lastKey(), majorDoPath));
}

void definirPastaDasVersoes(const QString& pasta)
{
    pastaDasVersoes() = pasta.isEmpty() ? pastaDoDebian : pasta;
}

}  // namespace ClienteDoPostgreSQL
