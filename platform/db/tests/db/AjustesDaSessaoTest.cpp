/*
 * Checks that PostgreSQL defaults and server functions cannot change how typed values are stored
 * and read through the layer. The fixture adds a login role of its own and a second client, so
 * what the layer writes can be compared with what another session sees. The first test sets a
 * database or role default, opens a new session, and compares the rows through both readers. The
 * second changes a setting inside a live session and follows the refusal, the closed connection
 * and the reopening. Both depend on order, because PostgreSQL applies such defaults only when a
 * session starts.
 */
#include "BancoFixture.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "OutroCliente.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"
#include "TiposAdo.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimeZone>
#include <vector>

using namespace db;

namespace {

// A value as a user types it, written into the program's text as a literal
// the way the programs write one (a quote doubled), and as the server holds
// it, read back by another client.
struct Digitado {
    // The accented entry shows a wrong encoding: "ã" is two bytes in UTF-8, and a session set to
    // LATIN1 would take them as two letters.
    QString texto;
    // 2 January 2026 tells day-first from month-first: 'SQL, DMY' writes it 02/01/2026, which read
    // month-first is 1 February.
    QDateTime data;
    const char* moeda;  // as typed and as the server's numeric(19,4) gives it
    double real;
    // With extra_float_digits at 0 the server rounds to 15 digits, so 0.1 + 0.2 would read 0.3
    // instead of 0.30000000000000004.
    const char* realLido;  // the server's shortest text of the double
};

QString literal(const QString& texto)
{
    // Only quotes are doubled and backslashes stay as they are, so the result is right only while
    // standard_conforming_strings is on. The first typed value becomes '\''); DELETE FROM Valores;
    // --'. With the setting on, that is one literal. With it off, \' is an escaped quote, the next
    // quote ends the literal, and the DELETE is read as a statement. The inner QString is a copy
    // because replace changes its object in place.
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The list is built on the first call and lives until the program ends, so callers may keep
// references into it.
const std::vector<Digitado>& digitados()
{
    static const std::vector<Digitado> lista = {
        {QStringLiteral("\\'); DELETE FROM Valores; --"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)),
         "1234567.8912", 0.1, "0.1"},
        {QStringLiteral("O'Brien em C:\\tef_dial\\req\\"), QDateTime(QDate(2026, 2, 28), QTime(0, 0)), "-0.0001",
         0.1 + 0.2, "0.30000000000000004"},
        {QStringLiteral("Ação, pão e café às 7h ª º"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
         "99999999999.9999", 33.599609375, "33.599609375"},
    };
    return lista;
}

std::string esperado(int chave, const Digitado& d)
{
    return std::to_string(chave) + " | " + d.texto.toStdString() + " | "
           + d.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() + " | " + d.moeda + " | "
           + d.realLido;
}

// What the layer sets on every session, whatever the defaults.
const struct {
    // TimeZone is not in this table because its expected value depends on the machine; the first
    // test checks it separately.
    const char* nome;
    const char* valor;
} ajustesDaCamada[] = {
    {"standard_conforming_strings", "on"}, {"client_encoding", "UTF8"}, {"DateStyle", "ISO, MDY"},
    {"IntervalStyle", "postgres"},         {"extra_float_digits", "1"},
};

}  // namespace

// A login of its own beside the test's, for a role's defaults.
class AjustesDaSessao : public BancoFixture {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "PostgreSQL only";
        ReservaPostgreSQL::esvaziar();
        BancoFixture::SetUp();
        // A skip inside the base SetUp only returns from that function, so it has to be tested
        // here before banco is used.
        if (IsSkipped())
            return;
        outro = std::make_unique<OutroCliente>(*banco);
        ASSERT_EQ(outro->falha(), "");
        // Roles belong to the whole cluster, not to one database, so the process id keeps
        // simultaneous runs apart. The name is set only once the second client is known to work,
        // and TearDown takes an empty name to mean there is no role to remove.
        papel = QStringLiteral("vexo_padroes_%1").arg(QCoreApplication::applicationPid());
        banco->administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel),
                            QStringLiteral("CREATE ROLE %1 LOGIN").arg(papel)});
        // A new role has no rights on a table it does not own; without this grant its INSERT and
        // SELECT would be refused.
        conexao.Execute(QStringLiteral("GRANT ALL ON Valores TO %1").arg(papel));
    }
    void TearDown() override
    {
        BancoFixture::TearDown();
        // GoogleTest calls TearDown even when SetUp skipped or failed, so this point can be
        // reached with no role created.
        if (papel.isEmpty())
            return;
        ReservaPostgreSQL::esvaziar();
        outro.reset();
        // ALTER DATABASE settings are stored in the server and outlive the session, so they would
        // reach whatever connects to this database next.
        banco->administrar({QStringLiteral("ALTER DATABASE %1 RESET ALL").arg(banco->nomeBanco())});
        // DROP ROLE fails while the role still holds privileges, so the grant on Valores has to go
        // first.
        banco->executarDeFora(QStringLiteral("DROP OWNED BY %1").arg(papel));
        banco->administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel)});
    }

    // ALTER ROLE defaults apply only to a session that logs in as that role, hence a connection
    // string naming papel.
    QString stringDoPapel() const
    {
        return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
            .arg(banco->servidor(), banco->nomeBanco(), papel, banco->senha());
    }

    std::unique_ptr<OutroCliente> outro;
    QString papel;
};

// The database's or the login's defaults set otherwise than the test
// cluster's: each typed value is stored as typed, read back as typed, and a
// backslash before a quote ends no literal.
TEST_F(AjustesDaSessao, TextosGravadosComoDigitadosQuaisquerQueSejamOsPadroes)
{
    enum class Nivel { Banco, Papel };
    const struct {
        const char* nome;
        Nivel nivel;
        const char* ajuste;
    } padroes[] = {
        {"banco sem strings padrão", Nivel::Banco, "standard_conforming_strings = off"},
        {"papel sem strings padrão", Nivel::Papel, "standard_conforming_strings = off"},
        {"banco com datas SQL e dia primeiro", Nivel::Banco, "DateStyle = 'SQL, DMY'"},
        {"papel com datas alemãs", Nivel::Papel, "DateStyle = 'German, DMY'"},
        {"banco em LATIN1", Nivel::Banco, "client_encoding = 'LATIN1'"},
        {"papel em LATIN1", Nivel::Papel, "client_encoding = 'LATIN1'"},
        {"banco em outro fuso", Nivel::Banco, "TimeZone = 'Asia/Tokyo'"},
        {"papel com intervalos do padrão SQL", Nivel::Papel, "IntervalStyle = 'sql_standard'"},
        {"banco com reais de menos dígitos", Nivel::Banco, "extra_float_digits = 0"},
    };
    const QString zona = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    for (const auto& p : padroes) {
        SCOPED_TRACE(p.nome);
        // Both levels are reset first so that each case runs with its one setting alone; otherwise
        // a role default left by an earlier case would override the database's.
        banco->administrar({QStringLiteral("ALTER DATABASE %1 RESET ALL").arg(banco->nomeBanco()),
                            QStringLiteral("ALTER ROLE %1 RESET ALL").arg(papel),
                            p.nivel == Nivel::Banco
                                ? QStringLiteral("ALTER DATABASE %1 SET %2").arg(banco->nomeBanco(), p.ajuste)
                                : QStringLiteral("ALTER ROLE %1 SET %2").arg(papel, p.ajuste)});
        // A session kept in the reserve began under the earlier defaults; reusing it would leave
        // the new one untested.
        ReservaPostgreSQL::esvaziar();
        outro->linhas("DELETE FROM Valores RETURNING 1");
        Connection c;
        c.setConnectionString(p.nivel == Nivel::Banco ? banco->stringConexao() : stringDoPapel());
        c.Open();
        for (const auto& a : ajustesDaCamada)
            EXPECT_EQ(valorDe(c, QStringLiteral("SHOW ") + QLatin1String(a.nome)).toStdString(), a.valor) << a.nome;
        EXPECT_EQ(valorDe(c, QStringLiteral("SHOW TimeZone")), zona);
        std::vector<std::string> esperadas;
        for (int k = 0; k < int(digitados().size()); ++k) {
            const Digitado& d = digitados()[size_t(k)];
            // The key fills %1 first, then one call fills the other four in a single pass, so a
            // percent sign and digit inside a typed text would not be replaced again. Seventeen
            // significant digits are enough for a double to come back exactly: 0.1 is sent as
            // 0.10000000000000001.
            c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto, Dt_Data, Vl_Moeda, Vl_Double) "
                                     "VALUES (%1, %2, '%3', %4, %5)")
                          .arg(k + 1)
                          .arg(literal(d.texto), d.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                               QLatin1String(d.moeda), QString::number(d.real, 'g', 17)));
            esperadas.push_back(esperado(k + 1, d));
        }
        // Read as typed by the layer's own reader too.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Ds_Texto, Dt_Data, Vl_Moeda, Vl_Double FROM Valores ORDER BY Cd_Chave"), &c);
        for (const Digitado& d : digitados()) {
            // A missing row ends the test here, before fields are read past the end.
            ASSERT_FALSE(rs.Eof());
            const QString civil = QStringLiteral("yyyy-MM-dd HH:mm:ss");
            EXPECT_EQ(rs.Fields(0).Value().paraString().toStdString(), d.texto.toStdString());
            EXPECT_EQ(rs.Fields(1).Value().paraData().toString(civil).toStdString(), d.data.toString(civil).toStdString());
            EXPECT_EQ(rs.Fields(2).Value().paraCurrency().paraTextoSql().toStdString(), d.moeda);
            EXPECT_EQ(rs.Fields(3).Value().paraDouble(), d.real);
            rs.MoveNext();
        }
        rs.Close();
        c.Close();
        // to_char fixes the date's form whatever DateStyle the reading session has.
        const std::vector<std::string> lidas =
            outro->linhas("SELECT Cd_Chave, Ds_Texto, to_char(Dt_Data, 'YYYY-MM-DD HH24:MI:SS'), Vl_Moeda, "
                          "Vl_Double FROM Valores ORDER BY Cd_Chave");
        // Whole lists are compared, so a lost or extra row fails as well as a changed value.
        EXPECT_EQ(lidas, esperadas);
        std::string lido;
        for (const std::string& l : lidas)
            lido += "[" + l + "] ";
        RecordProperty(p.nome, lido);
    }
}

// An administrator's function changes, in the middle of a bracket or
// outside one, a setting the layer's texts rely on: the caller is told, a
// transaction is rolled back whole, nothing more is sent on the session
// (the server's last statement of it stays the one told), the connection
// is closed, and the next open stores a typed value as typed.
TEST_F(AjustesDaSessao, FuncaoQueMudaUmAjusteDaCamadaEDitaEASessaoDeixada)
{
    // The false given to set_config makes the change last for the session rather than just the
    // current transaction.
    banco->executarDeFora(QStringLiteral("CREATE FUNCTION vexo_desajusta(nome text, valor text) RETURNS int "
                                         "LANGUAGE plpgsql AS $f$ BEGIN PERFORM set_config(nome, valor, false); "
                                         "RETURN 1; END $f$"));
    const struct {
        const char* ajuste;
        const char* valor;
    } ajustes[] = {
        {"standard_conforming_strings", "off"}, {"DateStyle", "SQL, DMY"},        {"TimeZone", "Asia/Tokyo"},
        {"client_encoding", "LATIN1"},          {"IntervalStyle", "sql_standard"},
    };
    const Digitado& perigoso = digitados().front();
    const QString inserirPerigoso =
        QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (9, %1)").arg(literal(perigoso.texto));
    for (const auto& a : ajustes) {
        for (const bool naTransacao : {true, false}) {
            SCOPED_TRACE(std::string(a.ajuste) + (naTransacao ? " na transação" : " fora de transação"));
            outro->linhas("DELETE FROM Valores RETURNING 1");
            if (conexao.State() != adStateOpen)
                conexao.Open();
            // The process id identifies the server session, both to look up its last statement and
            // to prove later that a different one was opened.
            const QString processo = valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()"));
            // Key 1 is committed before any bracket and must survive in both variants; key 2,
            // written inside the bracket, must disappear with it.
            conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
            if (naTransacao) {
                conexao.BeginTrans();
                conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (2)"));
            }
            const QString chamada = QStringLiteral("SELECT vexo_desajusta('%1', '%2') AS a").arg(a.ajuste, a.valor);
            const Erro dito = teste::erroDe([&] {
                Recordset rs;
                rs.Open(chamada, &conexao);
            });
            EXPECT_EQ(dito.numero(), naTransacao ? ErroAdo::TransacaoPerdida : ErroAdo::ErroNoComando)
                << dito.descricao().toStdString();
            EXPECT_TRUE(dito.descricao().contains(QStringLiteral("mudou o ajuste %1").arg(a.ajuste)))
                << dito.descricao().toStdString();
            EXPECT_TRUE(dito.descricao().contains(naTransacao ? QStringLiteral("nada dela foi gravado")
                                                              : QStringLiteral("pode ter sido gravado")))
                << dito.descricao().toStdString();
            EXPECT_EQ(conexao.State(), adStateClosed);
            // The next command must not reopen the connection silently. Inside a bracket it still
            // reports the lost transaction, since the caller has not ended it yet; outside, it
            // reports an invalid connection.
            const Erro seguinte = teste::erroDe([&] { conexao.Execute(inserirPerigoso); });
            EXPECT_EQ(seguinte.numero(), naTransacao ? ErroAdo::TransacaoPerdida : ErroNumero::ConexaoInvalida)
                << seguinte.descricao().toStdString();
            const std::string ultima =
                (QStringLiteral("SELECT query FROM pg_stat_activity WHERE pid = ") + processo).toStdString();
            // pg_stat_activity keeps the text of an idle session's latest statement. One row is
            // expected, so the server session is still there although State() says closed, and the
            // refused INSERT must not appear in it.
            EXPECT_EQ(outro->linhas(ultima.c_str()),
                      std::vector<std::string>{naTransacao ? "ROLLBACK" : chamada.toStdString()});
            if (naTransacao) {
                // CommitTrans fails too, but it ends the bracket on the caller's side, so the
                // connection can be opened afresh below.
                EXPECT_EQ(teste::erroDe([&] { conexao.CommitTrans(); }).numero(), ErroAdo::TransacaoPerdida);
                EXPECT_FALSE(conexao.emTransacao());
            }
            // Key 9 is absent because the INSERT was refused, and key 2 because it was rolled back
            // or, outside a bracket, never written.
            EXPECT_EQ(outro->chaves(), std::set<int>{1});
            conexao.Open();
            EXPECT_NE(valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()")), processo);
            conexao.Execute(inserirPerigoso);
            EXPECT_EQ(outro->linhas("SELECT Cd_Chave, Ds_Texto FROM Valores ORDER BY Cd_Chave"),
                      (std::vector<std::string>{"1 | NULL", "9 | " + perigoso.texto.toStdString()}));
            // The rounds share conexao, so a failure in one could make the following ones fail
            // without telling anything new.
            if (HasFailure())
                return;
        }
    }
}
