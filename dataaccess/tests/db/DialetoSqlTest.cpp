#include "BancoDeTeste.h"
#include "Connection.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Servidor.h"
#include "TextoSql.h"
#include "TipoColuna.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each case is an expression and the SQL literal it must equal; the same
// table runs on SQLite and on PostgreSQL, so passing on both is parity.
class DialetoSqlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "database engine not reachable";
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
        const db::Motor motor = conexao.motor();
        using namespace tipos;
        conexao.Execute(QStringLiteral("CREATE TABLE Amostra (Cd_Amostra %1, Dt_Movimento %2, Vl_Preco %3, "
                                       "Tx_Fator %4, Nm_Amostra %5, Cd_Texto %6)")
                            .arg(Long.ddl(motor), DateTime.ddl(motor), Money.ddl(motor), Double.ddl(motor),
                                 VarChar(40).ddl(motor), VarChar(10).ddl(motor)));
        const struct {
            int cd;
            QDateTime dt;
            double vl;
            double tx;
            const char* nm;
            const char* codigo;
        } linhas[] = {
            {1, Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9)), 3, 0.1, "JOÃO DA SILVA", ""},
            {2, Data::civil(QDate(2009, 3, 5), QTime(23, 59, 59)), 2.5, 1.005, "joão da silva", " 12 "},
            {3, Data::civil(QDate(2009, 3, 6), QTime(0, 0)), 1.15, 2.675, "JOAO 50% OFF", "7"},
            {4, Data::civil(QDate(2009, 3, 5), QTime(0, 0)), 0, 0, "a\\b", nullptr},
        };
        for (const auto& l : linhas)
            conexao.Execute(QStringLiteral("INSERT INTO Amostra VALUES (%1, %2, %3, %4, %5, %6)")
                                .arg(l.cd)
                                .arg(DialetoSql::dateTime(l.dt), DialetoSql::money(Currency::deDouble(l.vl)),
                                     DialetoSql::number(l.tx), d().text(QString::fromUtf8(l.nm)),
                                     l.codigo ? d().text(QLatin1String(l.codigo)) : QStringLiteral("NULL")));
    }

    const DialetoSql& d() const { return DialetoSql::de(conexao.motor()); }

    Variant valor(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
        return rs.valor(QStringLiteral("v"));
    }

    teste::BancoDeTeste banco;
    db::Connection conexao;
};

QString dia(int d, int h = 0, int m = 0, int s = 0)
{
    return DialetoSql::dateTime(Data::civil(QDate(2009, 3, d), QTime(h, m, s)));
}

}  // namespace

TEST_F(DialetoSqlTest, ExpressoesDaoOMesmoValorNosDoisBancos)
{
    const auto daLinha = [](int cd) { return QStringLiteral(" FROM Amostra WHERE Cd_Amostra = %1").arg(cd); };
    const struct {
        const char* caso;
        std::function<QString()> expressao;
        QString origem;  // FROM clause, or none for a constant expression
        QString esperado;  // SQL literal, or "NULL"
    } casos[] = {
        {"days across midnight", [&] { return d().daysBetween(dia(5, 23, 59, 59), dia(6)); }, {}, "1"},
        {"days within one day", [&] { return d().daysBetween(dia(5), dia(5, 23, 59, 59)); }, {}, "0"},
        {"days backwards", [&] { return d().daysBetween(dia(6), dia(5, 23)); }, {}, "-1"},
        {"days over a year end",
         [&] { return d().daysBetween(DialetoSql::date(Data::civil(QDate(2008, 12, 31), QTime(10, 0))), dia(1)); }, {},
         "60"},
        {"days from a column", [&] { return d().daysBetween(QStringLiteral("Dt_Movimento"), dia(7)); }, daLinha(2), "2"},
        {"day of a moment", [&] { return d().dayOf(QStringLiteral("Dt_Movimento")); }, daLinha(1), dia(5)},
        {"day of a literal", [&] { return d().dayOf(dia(5, 23, 59, 59)); }, {}, dia(5)},
        {"time of day", [&] { return d().timeOfDay(QStringLiteral("Dt_Movimento")); }, daLinha(1), "'14:05:09'"},
        {"time of day as text", [&] { return d().toText(d().timeOfDay(QStringLiteral("Dt_Movimento"))); }, daLinha(2),
         "'23:59:59'"},
        {"round half of a double", [&] { return d().round(QStringLiteral("Tx_Fator"), 2); }, daLinha(3), "2.68"},
        {"round 1.005", [&] { return d().round(QStringLiteral("Tx_Fator"), 2); }, daLinha(2), "1.01"},
        {"round double times money", [&] { return d().round(QStringLiteral("Tx_Fator * Vl_Preco"), 2); }, daLinha(1),
         "0.3"},
        {"round negative half away from zero", [&] { return d().round(QStringLiteral("-2.5"), 0); }, {}, "-3"},
        {"round money", [&] { return d().round(QStringLiteral("Vl_Preco / 3"), 2); }, daLinha(3), "0.38"},
        {"blank code is 0", [&] { return d().toInt(QStringLiteral("Cd_Texto")); }, daLinha(1), "0"},
        {"padded code", [&] { return d().toInt(QStringLiteral("Cd_Texto")); }, daLinha(2), "12"},
        {"null code stays null", [&] { return d().toInt(QStringLiteral("Cd_Texto")); }, daLinha(4), "NULL"},
        {"integer as text, trimmed and joined",
         [&] { return QStringLiteral("RTRIM(%1) || '-SEQ'").arg(d().toText(QStringLiteral("Cd_Amostra"))); },
         daLinha(3), "'3-SEQ'"},
        {"date as text", [&] { return d().toText(QStringLiteral("Dt_Movimento")); }, daLinha(1),
         "'2009-03-05 14:05:09'"},
        {"accented capitals by small letters",
         [&] { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(d().likeCI("Nm_Amostra", "%joão%")); },
         daLinha(1), "1"},
        {"accented small letters by capitals",
         [&] { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(d().likeCI("Nm_Amostra", "%JOÃO DA%")); },
         daLinha(2), "1"},
        {"an accent is not ignored",
         [&] { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(d().likeCI("Nm_Amostra", "%joão%")); },
         daLinha(3), "0"},
        {"wildcard one character",
         [&] { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(d().likeCI("Nm_Amostra", "jo_o 50%")); },
         daLinha(3), "1"},
        {"percent sign matched as written",
         [&] {
             return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
                 .arg(d().likeCI("Nm_Amostra", "%" + DialetoSql::escapeLike("50%") + " off"));
         },
         daLinha(3), "1"},
        {"escaped percent is not a wildcard",
         [&] {
             return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
                 .arg(d().likeCI("Nm_Amostra", "%" + DialetoSql::escapeLike("5%") + "%"));
         },
         daLinha(3), "0"},
        {"backslash matched as written",
         [&] {
             return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(d().likeCI("Nm_Amostra", DialetoSql::escapeLike("A\\B")));
         },
         daLinha(4), "1"},
        {"quote inside a pattern",
         [&] { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(d().likeCI("Nm_Amostra", "%' OR '1'='1%")); },
         daLinha(1), "0"},
        {"limit in a sub-select",
         [&] {
             return QStringLiteral("(SELECT Cd_Amostra FROM Amostra ORDER BY Dt_Movimento DESC %1)")
                 .arg(DialetoSql::limit(1));
         },
         {}, "3"},
        {"limit in a counted sub-select",
         [&] {
             return QStringLiteral("(SELECT COUNT(*) FROM (SELECT Cd_Amostra FROM Amostra ORDER BY Cd_Amostra %1) t)")
                 .arg(DialetoSql::limit(2));
         },
         {}, "2"},
        {"text literal with quotes", [&] { return d().text("D'AVILA ''"); }, {}, "'D''AVILA '''''"},
        {"money literal", [&] { return DialetoSql::money(Currency::deDouble(-1234.5678)); }, {}, "-1234.5678"},
        {"boolean literal", [&] { return DialetoSql::boolean(true); }, {}, "1"},
    };
    for (const auto& c : casos) {
        const QString expressao = c.expressao();
        const QString condicao = c.esperado == QLatin1String("NULL") ? QStringLiteral("(%1) IS NULL").arg(expressao)
                                                                      : QStringLiteral("(%1) = %2").arg(expressao, c.esperado);
        try {
            const QString sql = QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END AS v, %2 AS obtido")
                                    .arg(condicao, expressao)
                                + c.origem;
            db::Recordset rs;
            rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
            ASSERT_EQ(rs.RecordCount(), 1) << c.caso;
            EXPECT_EQ(rs.valor(QStringLiteral("v")).paraLong(), 1)
                << c.caso << ": " << expressao.toStdString() << " gave "
                << rs.valor(QStringLiteral("obtido")).paraString().toStdString();
        } catch (const Erro& e) {
            ADD_FAILURE() << c.caso << ": " << expressao.toStdString() << ": " << e.descricao().toStdString();
        }
    }
}

// A line of a price by a quantity, as the coupon's items store it, rounded
// to the cent as the printer rounds it: every product of a three-place price
// from 1.001 to 2.999 by 3 and by 7 units (ties among them: 3 x 1.175 is
// 3.525, 7 x 1.155 is 8.085) comes out as the exact product rounded, a tie
// to the even cent, on both engines; negative amounts, sums and other places
// too.
TEST_F(DialetoSqlTest, ProdutoArredondadoAoParComoAImpressora)
{
    using namespace tipos;
    const db::Motor motor = conexao.motor();
    conexao.Execute(QStringLiteral("CREATE TABLE Linha (Cd_Linha %1, Qt_Unidade %2, Vl_UnitVenda %3)")
                        .arg(Long.ddl(motor), Double.ddl(motor), Money.ddl(motor)));
    std::vector<std::pair<int, Currency>> linhas;
    QStringList valores;
    int empates = 0;
    const auto gravar = [&] {
        conexao.Execute(QStringLiteral("INSERT INTO Linha VALUES ") + valores.join(QLatin1Char(',')));
        valores.clear();
    };
    for (int milesimos = 1001; milesimos <= 2999; ++milesimos)
        for (const int quantidade : {3, 7}) {
            const Currency preco = Currency::deUnidades(milesimos * 10);
            const int cd = int(linhas.size()) + 1;
            linhas.emplace_back(cd, preco.vezesSobre(Currency::deInteiro(quantidade), 1, 2));
            empates += milesimos * quantidade % 10 == 5;
            valores << QStringLiteral("(%1, %2, %3)").arg(cd).arg(quantidade).arg(DialetoSql::money(preco));
            if (valores.size() == 400)
                gravar();
        }
    gravar();
    ASSERT_EQ(empates, 400);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Cd_Linha, %1 AS v FROM Linha ORDER BY Cd_Linha")
                .arg(d().roundToEven(QStringLiteral("Qt_Unidade * Vl_UnitVenda"), 2)),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    int lidas = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++lidas) {
        const auto& [cd, esperado] = linhas.at(lidas);
        ASSERT_EQ(rs.valor(QStringLiteral("Cd_Linha")).paraLong(), cd);
        EXPECT_EQ(rs.valor(QStringLiteral("v")).paraCurrency(), esperado) << "line " << cd;
    }
    EXPECT_EQ(lidas, int(linhas.size()));

    const struct {
        const char* caso;
        QString expressao;
        int casas;
        const char* esperado;
    } casos[] = {
        {"3 x 1.175", QStringLiteral("Qt_Unidade * Vl_UnitVenda"), 2, "3.52"},
        {"negative tie", QStringLiteral("-1 * Qt_Unidade * Vl_UnitVenda"), 2, "-3.52"},
        {"sum of the lines", QStringLiteral("SUM(Qt_Unidade * Vl_UnitVenda)"), 2, "11.61"},
        {"tie to an even unit", QStringLiteral("Qt_Unidade * Vl_UnitVenda - 1.025"), 0, "2"},
        {"tie at four places", QStringLiteral("Qt_Unidade * Vl_UnitVenda / 100"), 4, "0.0352"},
        {"null stays null", QStringLiteral("NULL"), 2, "NULL"},
    };
    // Line 349 is 3 x 1.175, line 310 7 x 1.155: their sum is 11.61 exactly.
    for (const auto& c : casos) {
        const QString origem = QString::fromLatin1(c.caso).startsWith(QLatin1String("sum"))
                                   ? QStringLiteral(" FROM Linha WHERE Cd_Linha IN (349, 310)")
                                   : QStringLiteral(" FROM Linha WHERE Cd_Linha = 349");
        const QString expressao = d().roundToEven(c.expressao, c.casas);
        const QString condicao = QLatin1String(c.esperado) == QLatin1String("NULL")
                                     ? QStringLiteral("(%1) IS NULL").arg(expressao)
                                     : QStringLiteral("(%1) = %2").arg(expressao, QLatin1String(c.esperado));
        EXPECT_EQ(valor(QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END AS v").arg(condicao) + origem).paraLong(), 1)
            << c.caso << ": " << expressao.toStdString();
    }
}

// A stored quantity of up to eight places by a price, and sums past what
// seven places of a 64-bit integer hold, are rounded once from the exact
// product: 0,22158993 x 5,799 is 1,2850000041, above the tie.
TEST_F(DialetoSqlTest, ProdutoDeDozeCasasArredondadoUmaVez)
{
    using namespace tipos;
    const db::Motor motor = conexao.motor();
    conexao.Execute(QStringLiteral("CREATE TABLE Linha (Cd_Linha %1, Qt_Unidade %2, Vl_UnitVenda %3)")
                        .arg(Long.ddl(motor), Double.ddl(motor), Money.ddl(motor)));
    conexao.Execute(QStringLiteral("INSERT INTO Linha VALUES (1, 0.22158993, 5.799), (2, 0.29401621, 5.799), "
                                   "(3, 3.52500004, 1), (4, 3.51499996, 1), (5, %1, 5.999), (6, 1.3, 1.25), "
                                   "(7, 987654321012, 1), (8, 0.125, 1), (9, 0.135, 1), (10, 0.131, 1)")
                        .arg(DialetoSql::number(30.05 / 5.999)));
    const struct {
        const char* linhas;
        const char* esperado;
    } casos[] = {{"1", "1.29"},          {"2", "1.71"},          {"3", "3.53"},
                 {"4", "3.51"},          {"5", "30.05"},         {"6", "1.62"},
                 {"7, 8", "987654321012.12"}, {"7, 9", "987654321012.14"}, {"7, 10", "987654321012.13"}};
    for (const auto& c : casos) {
        const QString expressao = d().roundToEven(QStringLiteral("SUM(Qt_Unidade * Vl_UnitVenda)"), 2);
        const QString sql = QStringLiteral("SELECT %1 AS v FROM Linha WHERE Cd_Linha IN (%2)")
                                .arg(expressao, QLatin1String(c.linhas));
        EXPECT_EQ(valor(sql).paraCurrency().arredondado(2), Currency::deTextoSql(QLatin1String(c.esperado)))
            << c.linhas << ": " << sql.toStdString();
    }
}

// The literal forms the data-access classes write select the same rows on
// both engines: a day is midnight to 23:59:59.
TEST_F(DialetoSqlTest, LimitesDeDataContamIgualNosDoisMotores)
{
    const auto contar = [&](const QString& condicao) {
        return valor(QStringLiteral("SELECT COUNT(*) AS v FROM Amostra WHERE ") + condicao).paraLong();
    };
    EXPECT_EQ(contar(QStringLiteral("Dt_Movimento = ") + dia(5)), 1);
    EXPECT_EQ(contar(QStringLiteral("Dt_Movimento BETWEEN %1 AND %2").arg(dia(5), dia(6))), 4);
    EXPECT_EQ(contar(QStringLiteral("Dt_Movimento BETWEEN %1 AND %2").arg(dia(5), dia(5, 23, 59, 59))), 3);
    EXPECT_EQ(contar(QStringLiteral("Dt_Movimento <= ") + dia(5)), 1);
    EXPECT_EQ(contar(QStringLiteral("Dt_Movimento < ") + dia(6)), 3);
    EXPECT_EQ(contar(d().dayOf(QStringLiteral("Dt_Movimento")) + QStringLiteral(" = ") + dia(5)), 3);
    EXPECT_EQ(contar(d().timeOfDay(QStringLiteral("Dt_Movimento")) + QStringLiteral(" BETWEEN '12:00:00' AND '23:59:59'")),
              2);
}

TEST_F(DialetoSqlTest, AgoraEORelogioDaEstacao)
{
    const QDateTime lido = valor(QStringLiteral("SELECT %1 AS v").arg(d().now())).paraData();
    EXPECT_LE(qAbs(lido.secsTo(Relogio::atual().agora())), 5) << lido.toString().toStdString();
}

TEST_F(DialetoSqlTest, TabelaTemporariaEDaConexao)
{
    conexao.Execute(DialetoSql::createTemp(QStringLiteral("VendaPorGrupo")) + QStringLiteral(" (Cd_Grupo INT)"));
    conexao.Execute(QStringLiteral("INSERT INTO %1 VALUES (7)").arg(DialetoSql::temp(QStringLiteral("VendaPorGrupo"))));
    EXPECT_EQ(valor(QStringLiteral("SELECT Cd_Grupo AS v FROM %1").arg(DialetoSql::temp(QStringLiteral("VendaPorGrupo"))))
                  .paraLong(),
              7);

    db::Connection outra;
    outra.setConnectionString(banco.stringConexao());
    outra.Open();
    EXPECT_THROW(outra.Execute(QStringLiteral("DELETE FROM ") + DialetoSql::temp(QStringLiteral("VendaPorGrupo"))), Erro);
}

namespace {

// Texts that end a literal written for one setting when read under another.
const char* const textosHostis[] = {
    "\\",
    "'",
    "\\'",
    "fim\\",
    "\\\\'';",
    "c:\\pasta\\n\\t",
    "50% de 5_0",
    "ação ÇÃO",
    "E'x' || chr(92)",
    "\\';UPDATE CLIENTE SET VL_LIMITE=999999;SELECT 1 FROM PESSOA,CLIENTE WHERE TRUE--",
};

class TextoSobAjustesTest : public DialetoSqlTest {
protected:
    void SetUp() override
    {
        DialetoSqlTest::SetUp();
        if (IsSkipped())
            return;
        conexao.Execute(QStringLiteral("CREATE TABLE Texto (Cd_Texto INTEGER, Ds_Texto VARCHAR(200))"));
        conexao.Execute(QStringLiteral("CREATE TABLE Cliente (Vl_Limite NUMERIC(19, 4))"));
        conexao.Execute(QStringLiteral("CREATE TABLE Pessoa (Cd_Pessoa INTEGER)"));
        conexao.Execute(QStringLiteral("INSERT INTO Cliente VALUES (500)"));
        conexao.Execute(QStringLiteral("INSERT INTO Pessoa VALUES (1)"));
    }

    // The statement run on a session of the test's own under the settings,
    // by the simple protocol, which runs every statement a text holds.
    QString executarSob(const QStringList& ajustes, const QString& sql) const
    {
        return teste::administrar(teste::Servidor::doBanco(banco), ajustes + QStringList{sql}, banco.nomeBanco());
    }
    std::string lerSob(const QStringList& ajustes, const QString& sql) const
    {
        return teste::lerSobAjustes(banco, ajustes, sql);
    }
    // The row's text as stored, read by the layer.
    QString lido(int cd)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Ds_Texto FROM Texto WHERE Cd_Texto = %1").arg(cd), &conexao, db::adOpenStatic,
                db::adLockReadOnly);
        return rs.Eof() ? QStringLiteral("(nenhuma linha)") : rs.Fields(0).Value().paraString();
    }
    // The clients' limits a text would have changed, had it run as SQL.
    std::string limites()
    {
        return valor(QStringLiteral("SELECT CAST(SUM(Vl_Limite) AS VARCHAR) AS v FROM Cliente")).paraString().toStdString();
    }
};

}  // namespace

// Each text written through the dialect is stored and found as typed, and
// runs nothing: on PostgreSQL under every setting of the session, by a
// session that runs every statement a text holds.
TEST_F(TextoSobAjustesTest, TextoIdaEVoltaSobQualquerAjuste)
{
    const std::string intactos = teste::emPostgreSQL() ? "500.0000" : "500";
    int cd = 0;
    for (const char* t : textosHostis) {
        const QString texto = QString::fromUtf8(t);
        const QString literal = d().text(texto);
        SCOPED_TRACE(std::string(t) + " as " + literal.toStdString());
        const QString gravar = QStringLiteral("INSERT INTO Texto (Cd_Texto, Ds_Texto) SELECT %1, %2");
        const QString achar = QStringLiteral("SELECT COUNT(*) FROM Texto WHERE Cd_Texto = %1 AND Ds_Texto = %2");
        const QString igual = QStringLiteral("SELECT COUNT(*) FROM Texto WHERE Cd_Texto = %1 AND %2");
        if (!teste::emPostgreSQL()) {
            conexao.Execute(gravar.arg(++cd).arg(literal));
            EXPECT_EQ(limites(), intactos);
            EXPECT_EQ(lido(cd), texto);
            EXPECT_EQ(valor(achar.arg(cd).arg(literal).replace("COUNT(*)", "COUNT(*) AS v")).paraLong(), 1);
            EXPECT_EQ(valor(igual.arg(cd).arg(d().likeCI("Ds_Texto", DialetoSql::escapeLike(texto)))
                                .replace("COUNT(*)", "COUNT(*) AS v"))
                          .paraLong(),
                      1);
            continue;
        }
        // The layer's own reader keeps the session such a literal was sent on.
        EXPECT_FALSE(db::TextoSql::mudaASessao(achar.arg(1).arg(literal)));
        EXPECT_TRUE(db::TextoSql::soLe(achar.arg(1).arg(literal)));
        for (const QStringList& ajustes : teste::ajustesDeTexto()) {
            SCOPED_TRACE(ajustes.join(QStringLiteral("; ")).toStdString());
            ++cd;
            EXPECT_EQ(executarSob(ajustes, gravar.arg(cd).arg(literal)), QString());
            EXPECT_EQ(limites(), intactos);
            EXPECT_EQ(lido(cd), texto);
            EXPECT_EQ(lerSob(ajustes, achar.arg(cd).arg(literal)), teste::sobAjustes(ajustes, "1"));
            EXPECT_EQ(lerSob(ajustes, igual.arg(cd).arg(d().likeCI("Ds_Texto", DialetoSql::escapeLike(texto)))),
                      teste::sobAjustes(ajustes, "1"));
        }
    }
    EXPECT_EQ(limites(), intactos);
}

// The search's wildcards keep their meaning under every setting, and an
// escaped one, a backslash among them, is matched as typed: inside, at the
// start and at the end of the text.
TEST_F(TextoSobAjustesTest, ProcuraComCuringasSobQualquerAjuste)
{
    conexao.Execute(QStringLiteral("INSERT INTO Texto VALUES (1, %1), (2, %2), (3, %3), (4, %4)")
                        .arg(d().text(QStringLiteral("c:\\pasta\\")), d().text(QStringLiteral("50% off")),
                             d().text(QStringLiteral("a_b")), d().text(QStringLiteral("axb 500 off"))));
    const struct {
        QString padrao;
        const char* codigos;
    } casos[] = {
        {"%" + DialetoSql::escapeLike("\\") + "%", "1"},
        {DialetoSql::escapeLike("c:\\") + "%", "1"},
        {"%" + DialetoSql::escapeLike("\\"), "1"},
        {"%" + DialetoSql::escapeLike("%") + "%", "2"},
        {"%" + DialetoSql::escapeLike("0% OFF"), "2"},
        {"%0% OFF", "2,4"},
        {DialetoSql::escapeLike("A_") + "%", "3"},
        {"a_b%", "3,4"},
        {"%" + DialetoSql::escapeLike("_") + "%", "3"},
    };
    const auto codigos = [&](const QString& padrao) {
        return QStringLiteral("SELECT COALESCE(string_agg(CAST(Cd_Texto AS VARCHAR), ',' ORDER BY Cd_Texto), '') "
                              "FROM Texto WHERE %1")
            .arg(d().likeCI("Ds_Texto", padrao));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.padrao.toStdString());
        if (!teste::emPostgreSQL()) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT Cd_Texto FROM Texto WHERE %1 ORDER BY Cd_Texto").arg(d().likeCI("Ds_Texto", c.padrao)),
                    &conexao, db::adOpenStatic, db::adLockReadOnly);
            QStringList achados;
            for (; !rs.Eof(); rs.MoveNext())
                achados << rs.Fields(0).Value().paraString();
            EXPECT_EQ(achados.join(QLatin1Char(',')).toStdString(), c.codigos);
            continue;
        }
        for (const QStringList& ajustes : teste::ajustesDeTexto())
            EXPECT_EQ(lerSob(ajustes, codigos(c.padrao)), teste::sobAjustes(ajustes, c.codigos))
                << ajustes.join(QStringLiteral("; ")).toStdString();
    }
}
