#include "SessaoSQLite.h"
#include "Connection.h"
#include "EsquemasDaEstacao.h"
#include "InstrucaoSQLite.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"
#include "PastaSemDireito.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <limits>
#include <sqlite3.h>

namespace db {

namespace {

const QString fonteAbrir = QStringLiteral("Connection.Open");

// What keeps the path from naming a file to open, or to make; empty when
// nothing does.
QString impedimento(const QString& arquivo, LigacaoSQLite::Abertura abertura)
{
    if (arquivo.isEmpty())
        return QStringLiteral("a string de conexão não informa o arquivo (Data Source).");
    const QFileInfo info(arquivo);
    if (!info.absoluteDir().exists())
        return QStringLiteral("a pasta \"%1\" não existe.").arg(QDir::toNativeSeparators(info.absolutePath()));
    if (info.isDir())
        return QStringLiteral("o caminho é uma pasta.");
    if (abertura != LigacaoSQLite::Abertura::Criando && !info.exists())
        return QStringLiteral("o arquivo não existe.");
    return {};
}

// A failure raises 0x80004005 naming the path as it was given.
void abrirLigacao(LigacaoSQLite& ligacao, const QString& arquivo, LigacaoSQLite::Abertura abertura,
                  const QString& fonte)
{
    const QString oQue = (abertura == LigacaoSQLite::Abertura::Criando
                              ? QStringLiteral("Não foi possível criar o banco SQLite \"%1\"")
                              : QStringLiteral("Não foi possível abrir o banco SQLite \"%1\""))
                             .arg(arquivo);
    const QString motivo = impedimento(arquivo, abertura);
    if (!motivo.isEmpty())
        throw Erro(ErroNumero::FalhaGenerica, oQue + QStringLiteral(": ") + motivo, fonte);
    const QSqlError erro = ligacao.abrir(arquivo, abertura);
    if (erro.isValid())
        throw MapaErros::daAbertura(erro, oQue, fonte);
}

// A time-out of 0 waits without limit, as ADO's did.
int esperaEmMs(int segundos)
{
    return int(qMin<qint64>(segundos > 0 ? qint64(segundos) * 1000 : std::numeric_limits<int>::max(),
                            std::numeric_limits<int>::max()));
}

// The mark a station's file bears from its birth, in its header's
// application id: "VEXO".
constexpr int MarcaDaEstacao = 0x5645584F;

// The database header of the file; empty when it has none.
QByteArray cabecalho(const QString& arquivo)
{
    QFile f(arquivo);
    const QByteArray lido = f.open(QIODevice::ReadOnly) ? f.read(72) : QByteArray();
    return lido.size() == 72 && lido.startsWith(QByteArrayView("SQLite format 3\0", 16)) ? lido : QByteArray();
}

// A database in WAL mode: its read and write versions are 2.
bool emWal(const QString& arquivo)
{
    const QByteArray lido = cabecalho(arquivo);
    return !lido.isEmpty() && lido.at(18) == 2 && lido.at(19) == 2;
}

struct Achado {
    bool estacao = false;  // the version table with the station's tables
    bool marcado = false;  // born a station's file
};

// Why the look at the file failed. The engine reads a file with the rollback
// journal of an unfinished write beside it only by undoing that write, which
// only a handle that may write the file does: the journal is that writer's
// to replay, or no journal of this file at all. A file in WAL mode is read
// only where the engine may make its shared-memory file, in the folder.
QString porQueNaoLeu(const LigacaoSQLite& leitura, const QString& arquivo)
{
    const int codigo = sqlite3_extended_errcode(leitura.alca());
    const int primario = codigo & 0xff;
    if ((primario == SQLITE_CANTOPEN || primario == SQLITE_READONLY) && codigo != SQLITE_READONLY_ROLLBACK && emWal(arquivo))
        if (const QString semDireito = PastaSemDireito::motivo(arquivo); !semDireito.isEmpty())
            return semDireito;
    if (codigo != SQLITE_READONLY_ROLLBACK)
        return QString::fromUtf8(sqlite3_errmsg(leitura.alca()));
    return QStringLiteral("ao lado dele está o diário \"%1-journal\" de uma gravação que não terminou, e o sistema não "
                          "o desfaz; nada foi gravado no banco. Se o programa que gravava nele foi interrompido, abra o "
                          "banco uma vez no programa sqlite3 (sqlite3 \"%1\" \"PRAGMA quick_check\"), que desfaz a "
                          "gravação pela metade; se o banco é uma cópia, copie-o de novo com o programa que o grava "
                          "fechado.")
        .arg(arquivo);
}

// What the schema of the file holds, read through a handle without the
// right to write it, so that neither the file nor its journals change; a
// failed read (not a database, a journal only its writer may replay) fails
// the open.
Achado olhar(const QString& arquivo, int commandTimeout)
{
    LigacaoSQLite leitura;
    abrirLigacao(leitura, arquivo, LigacaoSQLite::Abertura::SoLeitura, fonteAbrir);
    sqlite3_busy_timeout(leitura.alca(), esperaEmMs(commandTimeout));
    sqlite3_stmt* consulta = nullptr;
    const QByteArray oQue = "SELECT (SELECT COUNT(*) FROM (" + EsquemasDaEstacao::consulta(Motor::SQLite).toUtf8()
                            + ")), (SELECT application_id FROM pragma_application_id())";
    int rc = sqlite3_prepare_v2(leitura.alca(), oQue.constData(), -1, &consulta, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(consulta);
    const Achado achado{rc == SQLITE_ROW && sqlite3_column_int(consulta, 0) > 0,
                        rc == SQLITE_ROW && sqlite3_column_int(consulta, 1) == MarcaDaEstacao};
    sqlite3_finalize(consulta);
    if (rc != SQLITE_ROW)
        throw Erro(ErroNumero::FalhaGenerica,
                   QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": %2").arg(arquivo, porQueNaoLeu(leitura, arquivo)),
                   fonteAbrir);
    return achado;
}

// Whether the file holds a station's database: born one (its mark), or
// holding the station's tables (EsquemasDaEstacao: a copy brought back, an
// earlier build's file); a table of another program's named as one of them
// does not make it one. Another program's database in WAL mode is refused:
// a handle that may write it would put that program's pending journal into
// it on closing.
bool daEstacao(const QString& arquivo, int commandTimeout)
{
    const Achado achado = olhar(arquivo, commandTimeout);
    if (achado.estacao || achado.marcado)
        return true;
    if (!emWal(arquivo))
        return false;
    throw Erro(ErroNumero::FalhaGenerica,
               QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": o arquivo é um banco de dados de outro "
                              "programa, no modo WAL, sem as tabelas do sistema; nada foi gravado nele.")
                   .arg(arquivo),
               fonteAbrir);
}

// The file a data source names: its canonical path, known again from one
// stat while the path names the same file (resolving every link of it anew
// is the dearest part of opening a connection again); none when there is no
// file yet.
struct Arquivo {
    ReservaSQLite::Identidade identidade;
    QString canonico;
};

std::optional<Arquivo> arquivoDe(const QString& dataSource)
{
    thread_local QHash<QString, Arquivo> resolvidos;
    const std::optional<ReservaSQLite::Identidade> atual = ReservaSQLite::identidade(dataSource);
    if (!atual)
        return std::nullopt;
    const auto it = resolvidos.constFind(dataSource);
    if (it != resolvidos.cend() && it->identidade == *atual)
        return *it;
    const Arquivo arquivo{*atual, QFileInfo(dataSource).canonicalFilePath()};
    if (resolvidos.size() >= 16)
        resolvidos.clear();
    resolvidos.insert(dataSource, arquivo);
    return arquivo;
}

}  // namespace

std::shared_ptr<SessaoSQLite> SessaoSQLite::criar(const ParametrosConexao& parametros)
{
    const std::optional<Arquivo> arquivo = arquivoDe(parametros.dataSource());
    std::optional<ReservaSQLite::Manipulo> guardado =
        arquivo ? ReservaSQLite::retirar(arquivo->canonico, arquivo->identidade) : std::nullopt;
    if (!guardado)
        return std::make_shared<SessaoSQLite>(LigacaoSQLite());
    auto sessao = std::make_shared<SessaoSQLite>(std::move(guardado->ligacao));
    sessao->m_daEstacao = guardado->daEstacao;
    sessao->m_autorizador = std::move(guardado->autorizador);
    *sessao->m_autorizador = sessao.get();
    sessao->m_arquivo = arquivo->canonico;
    sessao->m_identidade = guardado->identidade;
    sessao->m_esperaAjustada = guardado->esperaAjustada;
    return sessao;
}

SessaoSQLite::SessaoSQLite(LigacaoSQLite ligacao) : Sessao(Motor::SQLite), m_ligacao(std::move(ligacao))
{
}

std::unique_ptr<Instrucao> SessaoSQLite::novaInstrucao(const QString& sql, bool guardada)
{
    return std::make_unique<InstrucaoSQLite>(m_ligacao.alca(), sql, guardada);
}

SessaoSQLite::~SessaoSQLite()
{
    if (!m_autorizador)
        return;
    *m_autorizador = nullptr;
    // Inside a transaction of the engine's the handle holds the file's lock.
    if (m_identidade && reusavel() && !m_ajustadaPeloPrograma && !motorEmTransacao() && semTabelasTemporarias()) {
        ReservaSQLite::devolver(
            {std::move(m_autorizador), *m_identidade, m_esperaAjustada, std::move(m_ligacao), m_daEstacao}, m_arquivo);
        return;
    }
    // The handle closes after this session's cell is gone.
    if (m_ligacao.aberta())
        sqlite3_set_authorizer(m_ligacao.alca(), nullptr, nullptr);
}

void SessaoSQLite::abrirBanco(const ParametrosConexao& parametros, int, int commandTimeout)
{
    const QString arquivo = parametros.dataSource();
    setLocal(QStringLiteral("SQLite \"%1\"").arg(arquivo));
    if (!m_ligacao.aberta())
        abrirArquivo(arquivo, commandTimeout);
    try {
        configurar(commandTimeout);
    } catch (const Erro& e) {
        // The first read of a file that is not a database fails here.
        throw Erro(ErroNumero::FalhaGenerica, e.descricao(), fonteAbrir);
    }
    if (m_identidade)
        return;
    // Known once the engine made the file.
    m_arquivo = QFileInfo(arquivo).canonicalFilePath();
    m_identidade = ReservaSQLite::identidade(m_arquivo);
}

// Looked at first: a file given by mistake (an empty one, another program's
// database) is opened as it is, or refused where a handle that may write it
// would change it, and nothing this layer does writes to it.
void SessaoSQLite::abrirArquivo(const QString& arquivo, int commandTimeout)
{
    m_daEstacao = daEstacao(arquivo, commandTimeout);
    abrirLigacao(m_ligacao, arquivo, LigacaoSQLite::Abertura::Existente, fonteAbrir);
}

bool SessaoSQLite::nasceuDaEstacao(const QString& arquivo)
{
    const QByteArray lido = cabecalho(arquivo);
    return !lido.isEmpty() && qFromBigEndian<qint32>(lido.constData() + 68) == MarcaDaEstacao;
}

// A station's file is born marked as one, in WAL mode.
void SessaoSQLite::criarArquivo(const QString& arquivo)
{
    const QString fonte = QStringLiteral("Connection.criarBancoSQLite");
    const bool nova = !QFileInfo::exists(arquivo);
    LigacaoSQLite ligacao;
    abrirLigacao(ligacao, arquivo, LigacaoSQLite::Abertura::Criando, fonte);
    const QByteArray nascimento =
        QByteArrayLiteral("PRAGMA application_id = ") + QByteArray::number(MarcaDaEstacao) + "; PRAGMA journal_mode = WAL";
    if (nova && sqlite3_exec(ligacao.alca(), nascimento.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Erro(ErroNumero::FalhaGenerica,
                   QStringLiteral("Não foi possível criar o banco SQLite \"%1\": %2")
                       .arg(arquivo, QString::fromUtf8(sqlite3_errmsg(ligacao.alca()))),
                   fonte);
}

void SessaoSQLite::configurar(int commandTimeout)
{
    // A handle back from the reserve still has them, unless a PRAGMA ran.
    if (!m_esperaAjustada) {
        // The layer's own PRAGMAs wait for a busy file too.
        sqlite3_busy_timeout(m_ligacao.alca(), esperaEmMs(commandTimeout));
        ajustar();
    }
    aplicarCommandTimeout(commandTimeout);
    vigiar();
}

void SessaoSQLite::ajustar()
{
    if (m_daEstacao)
        executarDireto(QStringLiteral("PRAGMA journal_mode = WAL"), fonteAbrir);
    // FULL, not NORMAL. In WAL mode NORMAL would keep a committed sale across
    // a crash of the program, since the commit is already with the system,
    // but a power cut could take the last commits with it: sales and closed
    // coupons that the fiscal printer, whose memory outlives the cut, holds.
    // The station's books must match the printer's, and the sync of each
    // commit is not what an item's sale waits on.
    executarDireto(QStringLiteral("PRAGMA synchronous = FULL"), fonteAbrir);
    executarDireto(QStringLiteral("PRAGMA foreign_keys = ON"), fonteAbrir);
}

namespace {

// Whether a PRAGMA given that argument leaves the handle, for what the next
// open's statements read and write, as that open sets it: a setting the
// open applies again, one that only reads what it names, one of the file
// (held there, not by the handle), a task run at once, or a cache's size.
bool pragmaReaplicado(const char* nome)
{
    static const QStringList reaplicados = {
        // set again at each open
        QStringLiteral("journal_mode"), QStringLiteral("synchronous"), QStringLiteral("foreign_keys"),
        QStringLiteral("busy_timeout"),
        // reading only
        QStringLiteral("table_info"), QStringLiteral("table_xinfo"), QStringLiteral("table_list"),
        QStringLiteral("index_list"), QStringLiteral("index_info"), QStringLiteral("index_xinfo"),
        QStringLiteral("foreign_key_list"), QStringLiteral("foreign_key_check"), QStringLiteral("integrity_check"),
        QStringLiteral("quick_check"),
        // the file's, or run at once
        QStringLiteral("user_version"), QStringLiteral("application_id"), QStringLiteral("wal_checkpoint"),
        QStringLiteral("incremental_vacuum"), QStringLiteral("optimize"), QStringLiteral("shrink_memory"),
        // sizes
        QStringLiteral("cache_size"), QStringLiteral("mmap_size"), QStringLiteral("wal_autocheckpoint"),
        QStringLiteral("journal_size_limit")};
    return reaplicados.contains(QString::fromUtf8(nome), Qt::CaseInsensitive);
}

}  // namespace

// SQLite compiles a kept statement again inside its step when another
// connection changed the schema, or for the values bound (a LIKE pattern):
// the statement describes its columns anew after such a compile. A PRAGMA
// compiled may change the handle's settings: they are applied again at its
// next open, and a handle given any other setting (query_only,
// case_sensitive_like...) is not kept for one.
int SessaoSQLite::autorizacao(void* celula, int acao, const char* nome, const char* argumento, const char*,
                              const char*)
{
    SessaoSQLite* sessao = *static_cast<SessaoSQLite* const*>(celula);
    if (!sessao || acao != SQLITE_PRAGMA)
        return SQLITE_OK;
    sessao->m_esperaAjustada.reset();
    if (argumento && nome && !pragmaReaplicado(nome))
        sessao->m_ajustadaPeloPrograma = true;
    return SQLITE_OK;
}

// Once per handle: setting an authoriser makes the engine compile every
// statement kept on the handle again.
void SessaoSQLite::vigiar()
{
    if (m_autorizador)
        return;
    m_autorizador = std::make_unique<SessaoSQLite*>(this);
    sqlite3_set_authorizer(m_ligacao.alca(), &autorizacao, m_autorizador.get());
}

bool SessaoSQLite::semTabelasTemporarias() noexcept
{
    bool nenhuma = false;
    try {
        consultar(QStringLiteral("SELECT 1 FROM temp.sqlite_master LIMIT 1"), {},
                  [&](LeitorDeLinhas& q) { nenhuma = !q.proxima(); }, QStringLiteral("Connection.Close"));
    } catch (...) {
        return false;
    }
    return nenhuma;
}

bool SessaoSQLite::motorEmTransacao() const
{
    return sqlite3_get_autocommit(m_ligacao.alca()) == 0;
}

void SessaoSQLite::aplicarCommandTimeout(int segundos)
{
    const int ms = esperaEmMs(segundos);
    if (m_esperaAjustada == ms)
        return;
    // Straight to the engine: a PRAGMA would be compiled at every open.
    sqlite3_busy_timeout(m_ligacao.alca(), ms);
    m_esperaAjustada = ms;
}

}  // namespace db
