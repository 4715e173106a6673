/*
 * Runs one SQL text on an SQLite handle through the C API. Preparing compiles the first statement
 * and notes where a second one begins; executing steps once, so a first row may already be waiting
 * when the columns are described and the rows are read. Ending resets the statement and, for a
 * text of several, runs the others and closes the savepoint. The calls go prepare, bind, execute,
 * columns, rows, end; the last step's result and the kept error tell each one what is still
 * allowed.
 */
#include "InstrucaoSQLite.h"
#include "TextoSql.h"

#include <sqlite3.h>
#include <utility>

namespace db {

namespace {

// The kind Qt's driver gave a declared type; the layer's rules read it.
QMetaType tipoDeclarado(const char* declarado)
{
    // The whole declared name is compared, except for "numeric", where a prefix is enough:
    // "NUMERIC(10,2)" gives double, while "bigint" and "varchar(20)" fall through to QString.
    const QByteArray tipo = QByteArray(declarado).toLower();
    if (tipo == "integer" || tipo == "int")
        return QMetaType::fromType<int>();
    if (tipo == "double" || tipo == "float" || tipo == "real" || tipo.startsWith("numeric"))
        return QMetaType::fromType<double>();
    if (tipo == "blob")
        return QMetaType::fromType<QByteArray>();
    if (tipo == "boolean" || tipo == "bool")
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

QMetaType tipoDoValor(int tipoSQLite)
{
    switch (tipoSQLite) {
    case SQLITE_INTEGER: return QMetaType::fromType<int>();
    case SQLITE_FLOAT: return QMetaType::fromType<double>();
    case SQLITE_BLOB: return QMetaType::fromType<QByteArray>();
    case SQLITE_TEXT: return QMetaType::fromType<QString>();
    default: return QMetaType();
    }
}

}  // namespace

// The UTF-8 copy must stay unchanged for the object's life: m_resto is a byte offset into it.
InstrucaoSQLite::InstrucaoSQLite(sqlite3* alca, const QString& sql, bool guardada)
    : m_alca(alca), m_sql(sql.toUtf8()), m_guardada(guardada)
{
}

// A text of several statements dropped before terminar is rolled back here. The reset comes first,
// so that no read is still active during the rollback; finalising a null statement does nothing.
InstrucaoSQLite::~InstrucaoSQLite()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
    fecharPonto(true);
    sqlite3_finalize(m_stmt);
}

void InstrucaoSQLite::guardarErro(const QString& oQue)
{
    // Reads the handle's latest error, so it must run before another call on that handle replaces
    // it. The code is kept as decimal text, which MapaErros parses back.
    m_erro = QSqlError(oQue, QString::fromUtf8(sqlite3_errmsg(m_alca)), QSqlError::StatementError,
                       QString::number(sqlite3_extended_errcode(m_alca)));
}

bool InstrucaoSQLite::preparar()
{
    const unsigned opcoes = m_guardada ? SQLITE_PREPARE_PERSISTENT : 0;
    const char* resto = nullptr;
    if (sqlite3_prepare_v3(m_alca, m_sql.constData(), int(m_sql.size()), opcoes, &m_stmt, &resto) != SQLITE_OK) {
        guardarErro(QStringLiteral("Unable to prepare statement"));
        return false;
    }
    // In "SELECT 1; -- fim" the tail holds no statement, so m_resto stays -1 and no savepoint is
    // ever opened.
    if (!resto || semInstrucao(resto))
        return true;
    if (!m_guardada) {
        // For "DELETE FROM a; DELETE FROM b" this is 14, the byte after the first semicolon. A
        // value of 0 or more is what makes executar open the savepoint.
        m_resto = resto - m_sql.constData();
        return true;
    }
    // A kept statement is one: the engine would leave the rest unrun.
    sqlite3_finalize(std::exchange(m_stmt, nullptr));
    // The engine itself reported no failure here, so the error is built by hand instead of through
    // guardarErro.
    m_erro = QSqlError(QStringLiteral("Unable to prepare statement"),
                       QStringLiteral("o texto traz outra instrução depois da primeira (\"%1\"); nada foi executado")
                           .arg(TextoSql::resumo(QString::fromUtf8(resto))),
                       QSqlError::StatementError, QString::number(SQLITE_ERROR));
    return false;
}

// Whether the text from `de` holds no statement: blanks, comments and empty
// statements, as the engine reads them.
bool InstrucaoSQLite::semInstrucao(const char* de) const
{
    const char* fim = m_sql.constData() + m_sql.size();
    // Skipping blanks first spares a compile for the common tail that is only a line break.
    while (de < fim && QChar::isSpace(uchar(*de)))
        ++de;
    while (de < fim) {
        sqlite3_stmt* outra = nullptr;
        const char* depois = nullptr;
        const int rc = sqlite3_prepare_v3(m_alca, de, int(fim - de), 0, &outra, &depois);
        sqlite3_finalize(outra);
        // A tail that does not compile counts as a statement too: in "CREATE TABLE t(a); INSERT
        // INTO t VALUES(1)" the second cannot compile until the first has run.
        if (rc != SQLITE_OK || outra)
            return false;
        if (!depois || depois <= de)
            return true;
        de = depois;
    }
    return true;
}

// A text of several statements runs whole or not at all, as one text does on
// the server: under a savepoint, released at its end or rolled back to at a
// failure.
bool InstrucaoSQLite::abrirPonto()
{
    // Must be read before the SAVEPOINT, since an outermost savepoint turns autocommit off by
    // itself.
    m_foraDeTransacao = sqlite3_get_autocommit(m_alca) != 0;
    if (sqlite3_exec(m_alca, "SAVEPOINT vexo_texto", nullptr, nullptr, nullptr) != SQLITE_OK) {
        guardarErro(QStringLiteral("Unable to begin the text"));
        return false;
    }
    m_pontoAberto = true;
    m_desfeito = true;
    return true;
}

void InstrucaoSQLite::fecharPonto(bool desfazer)
{
    // The exchange makes a second call harmless: the destructor finds nothing left to close after
    // terminar.
    if (!std::exchange(m_pontoAberto, false))
        return;
    if (!desfazer && sqlite3_exec(m_alca, "RELEASE vexo_texto", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    // Outside a transaction the release is the commit, which may fail.
    if (!desfazer)
        guardarErro(QStringLiteral("Unable to commit the text"));
    // This fails when the savepoint is gone, for instance because the text ran its own COMMIT;
    // m_desfeito then turns false.
    m_desfeito = sqlite3_exec(m_alca, "ROLLBACK TO vexo_texto", nullptr, nullptr, nullptr) == SQLITE_OK;
    // ROLLBACK TO undoes the work but leaves the savepoint on the stack, so it still has to be
    // released.
    sqlite3_exec(m_alca, "RELEASE vexo_texto", nullptr, nullptr, nullptr);
    // Ends a transaction still open only if there was none before the text; a caller's own
    // transaction is left for the caller.
    if (m_foraDeTransacao && sqlite3_get_autocommit(m_alca) == 0)
        sqlite3_exec(m_alca, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The statements after the first, each run to its end, their rows unread;
// the first failure is kept with its place.
void InstrucaoSQLite::executarResto()
{
    const char* de = m_sql.constData() + m_resto;
    const char* fim = m_sql.constData() + m_sql.size();
    // Counts from the first statement as 0: in a text of three, a failure in the last one sets
    // m_qualFalhou to 2, whether it fails to compile or to run.
    int qual = 0;
    while (de < fim) {
        sqlite3_stmt* proxima = nullptr;
        const char* depois = nullptr;
        // Each statement is compiled only after the one before it has run, so it can use a table
        // that one created.
        if (sqlite3_prepare_v3(m_alca, de, int(fim - de), 0, &proxima, &depois) != SQLITE_OK) {
            m_qualFalhou = qual + 1;
            guardarErro(QStringLiteral("Unable to prepare statement"));
            return;
        }
        if (proxima) {
            ++qual;
            int passo = SQLITE_ROW;
            while (passo == SQLITE_ROW)
                passo = sqlite3_step(proxima);
            // The error is taken before the finalize, and m_erro is then what ends the loop.
            if (passo != SQLITE_DONE) {
                m_qualFalhou = qual;
                guardarErro(QStringLiteral("Unable to execute statement"));
            }
            sqlite3_finalize(proxima);
            if (m_erro)
                return;
        }
        if (!depois || depois <= de)
            return;
        de = depois;
    }
}

void InstrucaoSQLite::vincular(const QList<QVariant>& valores)
{
    if (!m_stmt)
        return;
    // The engine refuses to bind to a statement that was stepped and not reset.
    sqlite3_reset(m_stmt);
    m_textos.clear();
    m_textos.reserve(size_t(valores.size()));
    for (int i = 0; i < int(valores.size()); ++i) {
        const QVariant& v = valores[i];
        // SQLite numbers parameters from 1, so valores[0] goes to parameter 1.
        const int n = i + 1;
        if (v.isNull()) {
            sqlite3_bind_null(m_stmt, n);
            continue;
        }
        switch (v.typeId()) {
        // The layer binds ints and doubles: read without Qt's conversions.
        case QMetaType::Int:
            sqlite3_bind_int64(m_stmt, n, *static_cast<const int*>(v.constData()));
            break;
        case QMetaType::Double:
            sqlite3_bind_double(m_stmt, n, *static_cast<const double*>(v.constData()));
            break;
        case QMetaType::Bool: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
        case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
            sqlite3_bind_int64(m_stmt, n, v.toLongLong());
            break;
        case QMetaType::Float:
            sqlite3_bind_double(m_stmt, n, v.toDouble());
            break;
        case QMetaType::QByteArray:
            m_textos.push_back(v.toByteArray());
            // SQLITE_STATIC means the engine keeps the pointer and copies nothing; m_textos owns
            // the bytes until the next vincular.
            sqlite3_bind_blob(m_stmt, n, m_textos.back().constData(), int(m_textos.back().size()), SQLITE_STATIC);
            break;
        // Strings come here, and so does a type not listed above, as the text QVariant makes of
        // it.
        default:
            m_textos.push_back(v.toString().toUtf8());
            sqlite3_bind_text(m_stmt, n, m_textos.back().constData(), int(m_textos.back().size()), SQLITE_STATIC);
        }
    }
}

bool InstrucaoSQLite::executar()
{
    m_erro.reset();
    m_primeiraPendente = false;
    m_qualFalhou = 0;
    if (!m_stmt) {
        // A text with no statement in it (only a comment) runs as nothing.
        m_passo = SQLITE_DONE;
        return true;
    }
    if (m_resto >= 0 && !abrirPonto())
        return false;
    // A reset keeps the bindings, so the statement can run again with the same values.
    sqlite3_reset(m_stmt);
    // Taken before the step, because linhasAlteradas compares the later total with it.
    m_totalAntes = sqlite3_total_changes64(m_alca);
    // One step carries a plain INSERT, UPDATE or DELETE to its end, while a SELECT stops at its
    // first row, which proxima then hands out without stepping.
    m_passo = sqlite3_step(m_stmt);
    if (m_passo == SQLITE_ROW || m_passo == SQLITE_DONE) {
        m_primeiraPendente = m_passo == SQLITE_ROW;
        return true;
    }
    guardarErro(QStringLiteral("Unable to execute statement"));
    sqlite3_reset(m_stmt);
    // With the savepoint closed, a later terminar does not run the remaining statements.
    fecharPonto(true);
    return false;
}

const std::vector<ColunaDoMotor>& InstrucaoSQLite::colunas()
{
    const int quantas = m_stmt ? sqlite3_column_count(m_stmt) : 0;
    const int compilacoes = m_stmt ? sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
    // m_compilacoes starts at -1, which no real count equals, so the first call always describes.
    if (compilacoes != m_compilacoes || quantas != int(m_colunas.size())) {
        descrever(quantas);
        m_compilacoes = compilacoes;
    }
    // Redone at every call, as the kind depends on the row. Call this before the first proxima:
    // after it, or with no rows, these columns get an invalid QMetaType.
    for (int i : m_semTipoDeclarado)
        m_colunas[size_t(i)].tipo = tipoDoValor(m_primeiraPendente ? sqlite3_column_type(m_stmt, i) : SQLITE_NULL);
    return m_colunas;
}

void InstrucaoSQLite::descrever(int quantas)
{
    m_colunas.clear();
    m_semTipoDeclarado.clear();
    for (int i = 0; i < quantas; ++i) {
        QString nome = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        nome.remove(QLatin1Char('"'));
        const char* declarado = sqlite3_column_decltype(m_stmt, i);
        // In "SELECT a, count(*) FROM t" the second column has no declared type, so index 1 is
        // listed here.
        if (!declarado || !*declarado)
            m_semTipoDeclarado.push_back(i);
        m_colunas.push_back({nome, declarado && *declarado ? tipoDeclarado(declarado) : QMetaType(), -1});
    }
}

bool InstrucaoSQLite::proxima()
{
    if (m_primeiraPendente) {
        m_primeiraPendente = false;
        return true;
    }
    // Stepping again after SQLITE_DONE would make the engine reset the statement and run it anew.
    if (m_passo != SQLITE_ROW)
        return false;
    m_passo = sqlite3_step(m_stmt);
    if (m_passo == SQLITE_ROW)
        return true;
    if (m_passo != SQLITE_DONE)
        guardarErro(QStringLiteral("Unable to fetch row"));
    return false;
}

QVariant InstrucaoSQLite::valor(int i) const
{
    // The switch follows the stored value, not the declared type: a 3 held as an integer in a
    // "numeric" column comes back as qlonglong, though colunas says double.
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i)));
    default: {
        // The text is fetched before its length, since fetching may convert the value; QString
        // then copies it, so it outlives the next step.
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return QVariant(QString::fromUtf8(texto, sqlite3_column_bytes(m_stmt, i)));
    }
    }
}

// The engine's count is the last INSERT, UPDATE or DELETE's, whatever ran
// since: a statement that changed none leaves the total as it was.
int InstrucaoSQLite::linhasAlteradas() const
{
    // If the total was 40 before and after, the answer is 0, even while sqlite3_changes still
    // reports 3 from an earlier statement.
    return sqlite3_total_changes64(m_alca) == m_totalAntes ? 0 : sqlite3_changes(m_alca);
}

void InstrucaoSQLite::terminar()
{
    // Ends the first statement's read, which could otherwise block a later one, such as a DROP of
    // the same table.
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_passo = SQLITE_DONE;
    m_primeiraPendente = false;
    if (!m_pontoAberto)
        return;
    // A failure while the rows were being read skips the other statements and makes the close
    // below a rollback.
    if (!m_erro)
        executarResto();
    // The release can itself fail and set m_erro, so falhou has its final answer only after this
    // call.
    fecharPonto(m_erro.has_value());
}

}  // namespace db
