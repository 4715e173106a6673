#include "SessaoSQLite.h"
#include "Connection.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <limits>
#include <sqlite3.h>

namespace db {

namespace {

const QString fonteAbrir = QStringLiteral("Connection.Open");

[[noreturn]] void recusar(const QString& arquivo, const QString& motivo)
{
    throw Erro(ErroNumero::FalhaGenerica,
               QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": %2").arg(arquivo, motivo), fonteAbrir);
}

sqlite3* alcaDe(const QSqlDatabase& banco)
{
    const QVariant alca = banco.driver()->handle();
    if (!alca.isValid() || qstrcmp(alca.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(alca.constData());
}

}  // namespace

std::shared_ptr<SessaoSQLite> SessaoSQLite::criar(const ParametrosConexao& parametros)
{
    const QString arquivo = QFileInfo(parametros.dataSource()).canonicalFilePath();
    std::optional<LigacaoQt> guardada = ReservaSQLite::retirar(arquivo);
    return std::make_shared<SessaoSQLite>(guardada ? std::move(*guardada) : LigacaoQt("QSQLITE"));
}

SessaoSQLite::SessaoSQLite(LigacaoQt ligacao) : Sessao(Motor::SQLite, std::move(ligacao))
{
}

SessaoSQLite::~SessaoSQLite()
{
    autorizar(false);
    if (m_identidade && reusavel() && semTabelasTemporarias())
        ReservaSQLite::devolver(soltarLigacao(), m_arquivo, *m_identidade);
}

void SessaoSQLite::abrirBanco(const ParametrosConexao& parametros, int, int commandTimeout)
{
    const QString arquivo = parametros.dataSource();
    setLocal(QStringLiteral("SQLite \"%1\"").arg(arquivo));
    if (!bancoQt().isOpen())
        abrirArquivo(arquivo);
    try {
        configurar(commandTimeout);
    } catch (const Erro& e) {
        // The first read of a file that is not a database fails here.
        throw Erro(ErroNumero::FalhaGenerica, e.descricao(), fonteAbrir);
    }
    // Known once the engine made the file.
    m_arquivo = QFileInfo(arquivo).canonicalFilePath();
    m_identidade = ReservaSQLite::identidade(m_arquivo);
}

void SessaoSQLite::abrirArquivo(const QString& arquivo)
{
    if (arquivo.isEmpty())
        recusar(arquivo, QStringLiteral("a string de conexão não informa o arquivo (Data Source)."));
    const QFileInfo info(arquivo);
    if (!info.absoluteDir().exists())
        recusar(arquivo, QStringLiteral("a pasta \"%1\" não existe.").arg(QDir::toNativeSeparators(info.absolutePath())));
    if (info.isDir())
        recusar(arquivo, QStringLiteral("o caminho é uma pasta."));
    bancoQt().setDatabaseName(arquivo);
    if (!bancoQt().open())
        throw MapaErros::daAbertura(bancoQt().lastError(),
                                    QStringLiteral("Não foi possível abrir o banco SQLite \"%1\"").arg(arquivo),
                                    fonteAbrir);
}

void SessaoSQLite::configurar(int commandTimeout)
{
    executarDireto(QStringLiteral("PRAGMA journal_mode = WAL"), fonteAbrir);
    // FULL, not NORMAL. In WAL mode NORMAL would keep a committed sale across
    // a crash of the program, since the commit is already with the system,
    // but a power cut could take the last commits with it: sales and closed
    // coupons that the fiscal printer, whose memory outlives the cut, holds.
    // The station's books must match the printer's, and the sync of each
    // commit is not what an item's sale waits on.
    executarDireto(QStringLiteral("PRAGMA synchronous = FULL"), fonteAbrir);
    executarDireto(QStringLiteral("PRAGMA foreign_keys = ON"), fonteAbrir);
    aplicarCommandTimeout(commandTimeout);
    autorizar(true);
}

// SQLite compiles a kept statement again inside its step when another
// connection changed the schema, and Qt's driver then writes the row's new
// columns past the values it sized for the old ones. So, while a kept query
// runs, compiling is refused: the step fails with AUTH and the session
// prepares the statement again itself.
int SessaoSQLite::autorizacao(void* sessao, int, const char*, const char*, const char*, const char*)
{
    return static_cast<const SessaoSQLite*>(sessao)->executandoGuardada() ? SQLITE_DENY : SQLITE_OK;
}

void SessaoSQLite::autorizar(bool sessao)
{
    if (sqlite3* alca = alcaDe(banco()))
        sqlite3_set_authorizer(alca, sessao ? &autorizacao : nullptr, sessao ? this : nullptr);
}

bool SessaoSQLite::semTabelasTemporarias()
{
    QSqlQuery q(bancoQt());
    return q.exec(QStringLiteral("SELECT 1 FROM temp.sqlite_master LIMIT 1")) && !q.next();
}

void SessaoSQLite::aplicarCommandTimeout(int segundos)
{
    // A time-out of 0 waits without limit, as ADO's did.
    const qint64 ms = segundos > 0 ? qint64(segundos) * 1000 : std::numeric_limits<int>::max();
    executarDireto(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMin<qint64>(ms, std::numeric_limits<int>::max())),
                   QStringLiteral("Connection.CommandTimeout"));
}

}  // namespace db
