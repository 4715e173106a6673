/*
 * Turns a driver's QSqlError into the number and message the programs see, and answers what a
 * failure means for the connection, the transaction or a prepared statement. All of it rests on
 * the native error code, a decimal result code for SQLite and a five-character SQLSTATE for
 * PostgreSQL, with the message text consulted where the code is not enough. The two functions that
 * build an Erro combine the number and the wording; the yes-or-no ones only classify.
 */
#include "MapaErros.h"
#include "Connection.h"

#include <QRegularExpression>
#include <QSqlError>

namespace db {

namespace {

constexpr int sqliteSchema = 17;
constexpr int sqliteConstraint = 19;
// An extended code keeps its primary code in the low byte: 787 & 0xff is 19, a constraint failure.
constexpr int sqliteMascaraPrimaria = 0xff;

// Primary SQLite result codes of a busy engine or a broken file: BUSY,
// LOCKED, READONLY, IOERR, CORRUPT, FULL, CANTOPEN, PROTOCOL, NOTADB.
bool sqliteIndisponivel(int primario)
{
    switch (primario) {
    case 5: case 6: case 8: case 10: case 11: case 13: case 14: case 15: case 26:
        return true;
    default:
        return false;
    }
}

int32_t numeroSQLite(const QSqlError& erro)
{
    bool ok = false;
    const int codigo = erro.nativeErrorCode().toInt(&ok);
    // Without a numeric code only the error's type is left to judge by: a connection error is a
    // general failure, and the rest are command errors.
    if (!ok)
        return erro.type() == QSqlError::ConnectionError ? ErroNumero::FalhaGenerica : ErroAdo::ErroNoComando;
    const int primario = codigo & sqliteMascaraPrimaria;
    if (primario == sqliteConstraint)
        return ErroNumero::ViolacaoIntegridade;
    return sqliteIndisponivel(primario) ? ErroNumero::FalhaGenerica : ErroAdo::ErroNoComando;
}

// SQLSTATE classes of a connection or server in trouble: connection
// exception, insufficient resources, operator intervention (a statement
// cancelled by its time-out included), system error, lock not available.
bool pgIndisponivel(const QString& sqlstate)
{
    // These are prefixes, so a deadlock, 40P01, matches "40" and a cancelled statement, 57014,
    // matches "57". Class 55 is not listed: only 55P03 counts, and its other codes stay command
    // errors.
    static const char* const classes[] = {"08", "53", "57", "58", "40"};
    for (const char* c : classes)
        if (sqlstate.startsWith(QLatin1String(c)))
            return true;
    return sqlstate == QLatin1String("55P03");
}

int32_t numeroPostgreSQL(const QSqlError& erro)
{
    const QString sqlstate = erro.nativeErrorCode();
    if (sqlstate.isEmpty())
        return ErroNumero::FalhaGenerica;  // no answer from the server: the link failed
    // Integrity and login classes are settled first; what remains is either a server in trouble or
    // a fault of the command itself.
    if (sqlstate.startsWith(QLatin1String("23")))
        return ErroNumero::ViolacaoIntegridade;
    if (sqlstate.startsWith(QLatin1String("28")))
        return ErroNumero::FalhaLogin;
    return pgIndisponivel(sqlstate) ? ErroNumero::FalhaGenerica : ErroAdo::ErroNoComando;
}

// Connection exceptions (class 08) and a backend ended by an administrator,
// a crash, a shutdown or its database being dropped (57P01..57P04); libpq's
// own words where the socket died before the server could say why.
bool pgConexaoPerdida(const QSqlError& erro)
{
    const QString sqlstate = erro.nativeErrorCode();
    // Narrower than class 57 as a whole: 57014 cancels one statement and leaves the session alive,
    // so it must not count as a lost connection.
    static const QRegularExpression terminada(QStringLiteral("^57P0[1-4]$"));
    if (sqlstate.startsWith(QLatin1String("08")) || terminada.match(sqlstate).hasMatch())
        return true;
    static const char* const sinais[] = {"server closed the connection", "no connection to the server",
                                         "could not send data to server", "could not receive data from server",
                                         "connection to server was lost", "terminating connection"};
    // The telling words may sit in either text, so both are searched as one, ignoring case.
    const QString texto = erro.databaseText() + QLatin1Char(' ') + erro.driverText();
    for (const char* s : sinais)
        if (texto.contains(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

// libpq reports a refused login only in its message text.
bool loginRecusado(const QString& texto)
{
    static const char* const sinais[] = {"authentication failed", "no pg_hba.conf entry", "no password supplied",
                                         "is not permitted to log in"};
    for (const char* s : sinais)
        if (texto.contains(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    // Matches a message such as: role "caixa" does not exist. The quoted name varies, hence a
    // pattern instead of a fixed phrase.
    static const QRegularExpression usuarioDesconhecido(QStringLiteral("role \".*\" does not exist"));
    return usuarioDesconhecido.match(texto).hasMatch();
}

// A wait the server gave up, in the words a user acts on; empty for any
// other failure.
QString esperaDesfeita(const QSqlError& erro, Motor motor)
{
    // The empty answer is a signal: daInstrucao then looks for another wording.
    if (motor != Motor::PostgreSQL)
        return {};
    const QString sqlstate = erro.nativeErrorCode();
    const QString tente = QStringLiteral("; nada desta instrução foi gravado. Tente de novo em alguns instantes.");
    if (sqlstate == QLatin1String("57014"))
        return QStringLiteral("o servidor cancelou a instrução ao fim do tempo do comando (ou a pedido de um "
                              "administrador): um registro ou uma tabela que ela usa está em uso em outro computador, "
                              "ou o servidor está ocupado")
               + tente;
    if (sqlstate == QLatin1String("55P03"))
        return QStringLiteral("um registro ou uma tabela que a instrução usa está em uso em outro computador") + tente;
    if (sqlstate == QLatin1String("40P01"))
        return QStringLiteral("a instrução e a de outro computador esperavam uma pela outra, e o servidor desfez "
                              "esta")
               + tente;
    return {};
}

}  // namespace

QString MapaErros::mensagem(const QSqlError& erro)
{
    // The server's words come before the driver's. simplified turns line breaks and runs of blanks
    // into single spaces, so the message is one line; it is empty when both texts are.
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    return texto.simplified();
}

int32_t MapaErros::numeroDaInstrucao(const QSqlError& erro, Motor motor)
{
    // A motor other than SQLite is read as PostgreSQL, so a new engine would need its own branch
    // here.
    return motor == Motor::SQLite ? numeroSQLite(erro) : numeroPostgreSQL(erro);
}

int32_t MapaErros::numeroDaAbertura(const QSqlError& erro)
{
    // The SQLSTATE is tried first, then the message, because a refused login may arrive without a
    // code.
    const bool login = erro.nativeErrorCode().startsWith(QLatin1String("28")) || loginRecusado(erro.databaseText());
    return login ? ErroNumero::FalhaLogin : ErroNumero::FalhaGenerica;
}

bool MapaErros::conexaoPerdida(const QSqlError& erro, Motor motor)
{
    // False for SQLite whatever the error.
    return motor == Motor::PostgreSQL && pgConexaoPerdida(erro);
}

bool MapaErros::planoObsoleto(const QSqlError& erro, Motor motor)
{
    if (motor == Motor::SQLite) {
        bool ok = false;
        const int codigo = erro.nativeErrorCode().toInt(&ok);
        const int primario = codigo & sqliteMascaraPrimaria;
        // A code that is not a number converts to 0, and ok keeps it from being judged as a result
        // code.
        return ok && primario == sqliteSchema;
    }
    // 0A000 covers unsupported features in general, so the message must also name the cached plan.
    return erro.nativeErrorCode() == QLatin1String("0A000")
           && erro.databaseText().contains(QLatin1String("cached plan"), Qt::CaseInsensitive);
}

// For SQLite, tells whether the failure is one after which the engine may have rolled back the
// whole transaction by itself. It is a possibility, not proof: the handle's autocommit state shows
// what really happened.
bool MapaErros::desfazATransacao(const QSqlError& erro, Motor motor)
{
    if (motor != Motor::SQLite)
        return false;
    bool ok = false;
    const int primario = erro.nativeErrorCode().toInt(&ok) & sqliteMascaraPrimaria;
    // An unreadable code becomes 0 and so answers false. The list differs from
    // sqliteIndisponivel's: 7 and 9 are only here, while 6, 8 and 11 are only there.
    switch (ok ? primario : 0) {
    case 5: case 7: case 9: case 10: case 13:
        return true;
    default:
        return false;
    }
}

bool MapaErros::instrucaoSolta(const QSqlError& erro, Motor motor)
{
    // 26000 says that the prepared statement's name does not exist in the session.
    return motor == Motor::PostgreSQL && erro.nativeErrorCode() == QLatin1String("26000");
}

bool MapaErros::preparadaDeOutraSessao(const QSqlError& erro, Motor motor)
{
    // Adds 42P05, the opposite clash: the name is already taken in the session. A caller that must
    // tell a missing statement from a taken name needs instrucaoSolta.
    return instrucaoSolta(erro, motor) || (motor == Motor::PostgreSQL && erro.nativeErrorCode() == QLatin1String("42P05"));
}

QString MapaErros::fonteDaVersaoDoServidor()
{
    return QStringLiteral("Connection.Open.VersaoDoServidor");
}

QString MapaErros::fonteDoPoolSemSessao()
{
    return QStringLiteral("Connection.Open.PoolSemSessao");
}

QString MapaErros::fonteDoCaminhoSombreado()
{
    return QStringLiteral("Connection.Open.CaminhoSombreado");
}

QString MapaErros::foraDoModoDeSessao()
{
    return QStringLiteral("a sessão do servidor traz o que outro cliente deixou nela: a conexão passa por um pooler "
                          "em modo de transação ou de instrução (pool_mode = transaction ou statement), que entrega a "
                          "sessão a outros clientes entre as transações, com as instruções preparadas e os ajustes de "
                          "cada um, ou por um pooler em modo de sessão que a entrega ao próximo cliente sem limpá-la "
                          "(server_reset_query vazio ou outro que não DISCARD ALL). Os programas só usam um pooler em "
                          "modo de sessão (pool_mode = session) que limpa a sessão entre um cliente e outro "
                          "(server_reset_query = DISCARD ALL, o padrão do pgbouncer)");
}

// The driver's statement names are its own, counted from 1 in each process:
// in the raw words, another client's statement of the same name would seem
// the program's fault.
Erro MapaErros::daInstrucao(const QSqlError& erro, Motor motor, const QString& oQue, const QString& fonte)
{
    // The wordings are tried from the most specific: a wait given up, then a session shared
    // through a pooler, then the raw message. Only the words change; the number comes from the
    // code alone, so 55P03 reads as a record in use and still carries FalhaGenerica.
    QString porque = esperaDesfeita(erro, motor);
    if (porque.isEmpty())
        porque = preparadaDeOutraSessao(erro, motor)
                     ? foraDoModoDeSessao() + QStringLiteral("; a instrução não foi executada.")
                     : mensagem(erro);
    return Erro(numeroDaInstrucao(erro, motor), oQue + QStringLiteral(": ") + porque, fonte);
}

Erro MapaErros::daAbertura(const QSqlError& erro, const QString& oQue, const QString& fonte)
{
    // Opening takes no motor and uses the raw message, since the waits and prepared-statement
    // clashes explained above belong to running statements.
    return Erro(numeroDaAbertura(erro), oQue + QStringLiteral(": ") + mensagem(erro), fonte);
}

}  // namespace db
