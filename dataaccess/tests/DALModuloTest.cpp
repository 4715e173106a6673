/*
 * Holds DALModulo's SQL builders, literal formatters, text cleaners and one-line file helpers to
 * their exact output. A sample value object feeds the builders, which find properties by name and
 * write each value in the form its type calls for. The engine comes to the builders through Cd_BD
 * in a VOSistema, while the text formatter takes a DialetoSql directly. Refusals are caught with
 * erroDe and checked by the error's number and source text, since callers see both. The file
 * helpers work on real files in a temporary folder.
 */
#include "Cp1252.h"
#include "Connection.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "ObjetoValor.h"
#include "PastaDeProgramaTemporaria.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// One property of every kind the builders meet.
#define VOAMOSTRA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, 1) \
    P(int32_t, Cd_Usuario, 5) \
    P(QString, Nm_Usuario, QStringLiteral("ANA")) \
    P(uint8_t, No_Item, 3) \
    P(int16_t, Qt_Itens, -2) \
    P(Currency, Vl_Preco, Currency::deDouble(12.36)) \
    P(double, Tx_Fator, 12.36) \
    P(float, Tx_Icms, 1.5f) \
    P(QDateTime, Dt_Movimento, Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9))) \
    P(bool, Ic_Excluido, false)

// The expected SQL texts below are written against the default values in the list:
// Cd_PessoaUsuaria starts at 1, so a condition on it must read Cd_PessoaUsuaria = 1. Changing a
// default, or the time in Dt_Movimento, means changing those texts too.
class VOAmostra : public ObjetoValor {
    VO_PROPRIEDADES(VOAMOSTRA_PROPRIEDADES)
public:
    // Default() fills in the values of the list, so a new object can serve in a condition with no
    // further setup.
    VOAmostra() { Default(); }
};

// The same list feeds the class and this table, so a property added to the list becomes a member
// and can also be found by name, which is how the builders reach it.
VO_TABELA(VOAmostra, VOAMOSTRA_PROPRIEDADES)

using teste::erroDe;

// The SQL uses a lone carriage return as its line break. Printed raw in a failure message it would
// send the terminal back to the start of the line and overwrite the text, so both sides of a
// comparison are passed through here first. The copy in t is the one changed.
std::string visivel(QString t)
{
    return t.replace(QLatin1Char('\r'), QLatin1String("<CR>")).toStdString();
}

// googletest builds a new fixture for each test, so files written by one test are not found by the
// next.
class DALModuloTest : public ::testing::Test {
protected:
    QString arquivo(const QString& nome) const { return pasta.caminho(nome); }

    teste::PastaDeProgramaTemporaria pasta{false};
};

using namespace DALModulo;

}  // namespace

// The statements are the same on both engines but for the text literal's
// form: every case runs with Cd_BD 11 (SQLite) and 21 (PostgreSQL).
TEST_F(DALModuloTest, ConstrutoresEscrevemOsTextosEsperadosNosDoisBancos)
{
    VOSistema sistema;
    VOAmostra vo;
    // The closures hold sistema and vo by reference and build nothing until montar() is called.
    // That lets one row yield the text of either engine, depending on the Cd_BD set just before
    // the call.
    const struct {
        const char* caso;
        std::function<QString()> montar;
        // Compared to the last blank: a space before each \r and the indentation of continuation
        // lines are part of the text. Dt_Movimento holds 14:05:09 in vo but is expected as
        // 00:00:00, because conditions, keys and having lists write the day alone. The soft-delete
        // filter ends without a line break unless another clause follows it.
        QString esperado;
        QString noServidor = {};  // when PostgreSQL's differs
    } casos[] = {
        {"select of the user table",
         [&] { return sqlSelect(sistema, "Usuario", vo, {"Cd_Usuario", "Nm_Usuario"}, {"Cd_PessoaUsuaria", "Nm_Usuario"},
                                {}, {}, {"Nm_Usuario"}); },
         "SELECT   Cd_Usuario, \r         Nm_Usuario \rFROM     Usuario \rWHERE    Cd_PessoaUsuaria = 1 and \r"
         "         Nm_Usuario = 'ANA'  \rORDER BY Nm_Usuario \r",
         "SELECT   Cd_Usuario, \r         Nm_Usuario \rFROM     Usuario \rWHERE    Cd_PessoaUsuaria = 1 and \r"
         "         Nm_Usuario = E'ANA'  \rORDER BY Nm_Usuario \r"},
        {"all columns, no condition", [&] { return sqlSelect(sistema, "Usuario", vo, {}, {}); },
         "SELECT   * \rFROM     Usuario \r"},
        {"group by and having",
         [&] { return sqlSelect(sistema, "Item", vo, {"No_Item"}, {"Cd_PessoaUsuaria"}, {"No_Item", "Qt_Itens"},
                                {"Vl_Preco", "Dt_Movimento"}); },
         "SELECT   No_Item \rFROM     Item \rWHERE    Cd_PessoaUsuaria = 1  \rGROUP BY No_Item, \r         Qt_Itens \r"
         "HAVING Vl_Preco = 12.36 and \r         Dt_Movimento = '2009-03-05 00:00:00' \r"},
        {"soft-delete filter after the conditions",
         [&] { return sqlSelect2(sistema, "CupomFiscal", vo, {}, {"Cd_PessoaUsuaria"}, false); },
         "SELECT   * \rFROM     CupomFiscal \rWHERE    Cd_PessoaUsuaria = 1  \r         and Ic_Excluido = 0"},
        {"deleted rows included", [&] { return sqlSelect2(sistema, "CupomFiscal", vo, {}, {"Cd_PessoaUsuaria"}, true); },
         "SELECT   * \rFROM     CupomFiscal \rWHERE    Cd_PessoaUsuaria = 1  \r"},
        {"soft-delete filter alone", [&] { return sqlSelect2(sistema, "CupomFiscal", vo, {}, {}, false); },
         "SELECT   * \rFROM     CupomFiscal \rWHERE    Ic_Excluido = 0"},
        {"a clause after the filter starts a line of its own",
         [&] { return sqlSelect2(sistema, "CupomFiscal", vo, {}, {"Cd_PessoaUsuaria"}, false, {}, {}, {"Cd_Usuario"}); },
         "SELECT   * \rFROM     CupomFiscal \rWHERE    Cd_PessoaUsuaria = 1  \r         and Ic_Excluido = 0 \r"
         "ORDER BY Cd_Usuario \r"},
        {"delete by key", [&] { return sqlDelete(sistema, "Usuario", vo, {"Cd_PessoaUsuaria", "Cd_Usuario"}); },
         "DELETE \rFROM Usuario \rWHERE Cd_PessoaUsuaria = 1 \r      and Cd_Usuario = 5 \r"},
        {"delete without a key", [&] { return sqlDelete(sistema, "Usuario", vo, {}); }, "DELETE \rFROM Usuario \rWHERE "},
        {"soft delete", [&] { return sqlIndicadorExcluido(sistema, "CupomFiscal", vo, {"Cd_PessoaUsuaria", "Dt_Movimento"}); },
         "UPDATE CupomFiscal \rSET    Ic_Excluido = 1\rWHERE Cd_PessoaUsuaria = 1 \r"
         "      and Dt_Movimento = '2009-03-05 00:00:00' \r"},
        {"money in a key list", [&] { return sqlDelete(sistema, "T", vo, {"Vl_Preco", "No_Item", "Qt_Itens"}); },
         "DELETE \rFROM T \rWHERE Vl_Preco = 12.36 \r      and No_Item = 3 \r      and Qt_Itens = -2 \r"},
    };
    // These enumerators carry the Cd_BD numbers 11 and 21, which select SQLite and PostgreSQL
    // whatever their names say.
    for (const CdBancoDadosEnum banco : {BancoDadosAcess1997, BancoDadosSqlServer2000}) {
        sistema.Cd_BD = banco;
        for (const auto& c : casos) {
            // A row without a text of its own for PostgreSQL must give the same text on both
            // engines. An empty noServidor marks such a row, so an empty PostgreSQL text could not
            // be expected through this table.
            const bool proprio = banco == BancoDadosSqlServer2000 && !c.noServidor.isEmpty();
            EXPECT_EQ(visivel(c.montar()), visivel(proprio ? c.noServidor : c.esperado)) << c.caso << ", Cd_BD " << banco;
        }
    }
}

TEST_F(DALModuloTest, TermosDeCondicaoPorTipoDoValor)
{
    VOSistema sistema;
    VOAmostra vo;
    // Builds a select with a single condition and returns what follows the WHERE keyword. The
    // marker is 9 characters long, five letters and four blanks, hence the offset. The tail keeps
    // the two blanks and the \r that close the condition list.
    const auto condicao = [&](const QString& campo) {
        const QString sql = sqlSelect(sistema, "T", vo, {}, {campo});
        return sql.mid(sql.indexOf(QLatin1String("WHERE    ")) + 9);
    };
    // The rows share one vo, and what preparar sets stays for the rows after it and for the second
    // engine's pass. A row therefore sets the property it tests, and the rows with an empty
    // preparar rely on Dt_Movimento, No_Item and Qt_Itens, which no row changes.
    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* campo;
        const char* termo;
        const char* noServidor = nullptr;  // when PostgreSQL's differs
    } casos[] = {
        {"quote doubled", [&] { vo.Nm_Usuario = QStringLiteral("D'AVILA"); }, "Nm_Usuario", "Nm_Usuario = 'D''AVILA'  \r",
         "Nm_Usuario = E'D''AVILA'  \r"},
        {"quote cannot end the literal", [&] { vo.Nm_Usuario = QStringLiteral("X' OR '1'='1"); }, "Nm_Usuario",
         "Nm_Usuario = 'X'' OR ''1''=''1'  \r", "Nm_Usuario = E'X'' OR ''1''=''1'  \r"},
        {"backslash cannot end the literal", [&] { vo.Nm_Usuario = QStringLiteral("\\';X--\\"); }, "Nm_Usuario",
         "Nm_Usuario = '\\'';X--\\'  \r", "Nm_Usuario = E'\\\\'';X--\\\\'  \r"},
        {"double keeps its decimals", [&] { vo.Tx_Fator = 12.36; }, "Tx_Fator", "Tx_Fator = 12.36  \r"},
        {"whole double", [&] { vo.Tx_Fator = 3; }, "Tx_Fator", "Tx_Fator = 3  \r"},
        {"money keeps its decimals", [&] { vo.Vl_Preco = Currency::deDouble(12.36); }, "Vl_Preco", "Vl_Preco = 12.36  \r"},
        {"money half", [&] { vo.Vl_Preco = Currency::deDouble(12.5); }, "Vl_Preco", "Vl_Preco = 12.5  \r"},
        {"negative money", [&] { vo.Vl_Preco = Currency::deDouble(-0.0001); }, "Vl_Preco", "Vl_Preco = -0.0001  \r"},
        {"date at midnight", [] {}, "Dt_Movimento", "Dt_Movimento = '2009-03-05 00:00:00'  \r"},
        {"boolean true", [&] { vo.Ic_Excluido = true; }, "Ic_Excluido", "Ic_Excluido <> 0  \r"},
        {"boolean false", [&] { vo.Ic_Excluido = false; }, "Ic_Excluido", "Ic_Excluido = 0  \r"},
        {"byte", [] {}, "No_Item", "No_Item = 3  \r"},
        {"16-bit", [] {}, "Qt_Itens", "Qt_Itens = -2  \r"},
    };
    for (const CdBancoDadosEnum banco : {BancoDadosAcess1997, BancoDadosSqlServer2000}) {
        sistema.Cd_BD = banco;
        for (const auto& c : casos) {
            // Must run before condicao, which reads vo at the moment of the call.
            c.preparar();
            const bool proprio = banco == BancoDadosSqlServer2000 && c.noServidor;
            EXPECT_EQ(visivel(condicao(c.campo)), visivel(proprio ? c.noServidor : c.termo)) << c.caso;
        }
    }
}

TEST_F(DALModuloTest, ValorSemFormaOuPropriedadeInexistenteSaoRecusados)
{
    VOSistema sistema;
    // An engine with a dialect is needed here. Without one the builders return an empty text
    // before looking at the values, and none of these refusals would show.
    sistema.Cd_BD = BancoDadosSqlServer2000;
    VOAmostra vo;
    // What is accepted depends on the place as well as the type. A double is fine in a select's
    // condition but refused as a key of a delete and in a having list; a boolean is fine in a
    // condition but refused as a key; a single is refused even in a condition.
    const struct {
        const char* caso;
        std::function<void()> montar;
        int32_t numero;
        const char* sufixo;
    } casos[] = {
        {"single in a condition", [&] { sqlSelect(sistema, "T", vo, {}, {"Tx_Icms"}); }, ErroNumero::TipoIncompativel,
         " -> DALModulo.sqlSelect, "},
        {"double as a key", [&] { sqlDelete(sistema, "T", vo, {"Tx_Fator"}); }, ErroNumero::TipoIncompativel,
         " -> DALModulo.sqlDelete, "},
        {"boolean as a key", [&] { sqlIndicadorExcluido(sistema, "T", vo, {"Ic_Excluido"}); },
         ErroNumero::TipoIncompativel, " -> DALModulo.sqlIndicadorExcluido, "},
        {"double in a having list", [&] { sqlSelect2(sistema, "T", vo, {}, {"No_Item"}, false, {}, {"Tx_Fator"}); },
         ErroNumero::TipoIncompativel, " -> DALModulo.sqlSelect2, "},
        {"unknown property", [&] { sqlSelect(sistema, "T", vo, {}, {"Cd_Inexistente"}); },
         ErroNumero::PropriedadeInexistente, " -> DALModulo.sqlSelect, "},
    };
    for (const auto& c : casos) {
        const Erro e = erroDe(c.montar);
        EXPECT_EQ(e.numero(), c.numero) << c.caso;
        // The suffix names the builder that was called, so an error raised inside sqlSelect2 is
        // reported under that name and not under sqlSelect.
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(c.sufixo))) << c.caso << ": " << e.fonte().toStdString();
    }
}

TEST_F(DALModuloTest, BancoSemDialetoNaoRecebeComando)
{
    VOSistema sistema;
    VOAmostra vo;
    // None of these numbers has a dialect, so the cast gives the builders a Cd_BD they cannot
    // write SQL for.
    for (const int banco : {0, 12, 31}) {
        sistema.Cd_BD = static_cast<CdBancoDadosEnum>(banco);
        // Tx_Icms here and Cd_Inexistente in the next call are refused by sqlSelect when the
        // engine is known. Getting an empty text instead of an error shows that the dialect is
        // checked first. QString() compares equal to any empty text, so null and empty are not
        // told apart.
        EXPECT_EQ(sqlSelect(sistema, "T", vo, {"X"}, {"Tx_Icms"}), QString());
        EXPECT_EQ(sqlSelect2(sistema, "T", vo, {}, {"Cd_Inexistente"}, false), QString());
        EXPECT_EQ(sqlDelete(sistema, "T", vo, {"Cd_Usuario"}), QString());
        EXPECT_EQ(sqlIndicadorExcluido(sistema, "T", vo, {"Cd_Usuario"}), QString());
    }
}

TEST_F(DALModuloTest, FormatadoresDeLiterais)
{
    const QDateTime natal = Data::civil(QDate(2009, 12, 25), QTime(14, 5, 9));
    const DialetoSql& sqlite = DialetoSql::de(db::Motor::SQLite);
    const DialetoSql& servidor = DialetoSql::de(db::Motor::PostgreSQL);
    // obtido is worked out while the table is being built, so a formatter that throws ends the
    // test before the first comparison. Halves round away from zero on the decimal digits as
    // written: 2.675 to two places gives 2.68, although the nearest double lies slightly below the
    // half. MoneyDoDecimalToSql rounds to four places and drops trailing zeros, so 9.999950
    // becomes 10.0000 and then 10. Texts are cut first and escaped after: D'AVILA cut to 2 is D',
    // written 'D'''.
    const struct {
        const char* caso;
        QString obtido;
        const char* esperado;
    } casos[] = {
        {"tinyint zero as Null", TinyIntToSql(0, true), "Null"},
        {"tinyint zero", TinyIntToSql(0, false), "0"},
        {"smallint", SmallIntToSql(-32768, true), "-32768"},
        {"negative int", IntToSql(-5, true), "-5"},
        {"int zero as Null", IntToSql(0, true), "Null"},
        {"money with 2 decimals", MoneyToSql(Currency::deDouble(1234.5), 2), "1234.50"},
        {"negative money", MoneyToSql(Currency::deDouble(-0.5), 2), "-0.50"},
        {"money half rounds away from zero", MoneyToSql(Currency::deDouble(-0.125), 2), "-0.13"},
        {"six places for money, below a half", MoneyDoDecimalToSql("1.615544"), "1.6155"},
        {"six places for money, past a half", MoneyDoDecimalToSql("1.615594"), "1.6156"},
        {"six places for money, a half away from zero", MoneyDoDecimalToSql("4.000050"), "4.0001"},
        {"six places for money, negative half", MoneyDoDecimalToSql("-0.123450"), "-0.1235"},
        {"six places for money, carried", MoneyDoDecimalToSql("9.999950"), "10"},
        {"money places kept as they are", MoneyDoDecimalToSql("4.5"), "4.5"},
        {"money without decimals", MoneyDoDecimalToSql("12"), "12"},
        {"float with no decimals ends in the point", FloatToSql(3.7f, 0), "4."},
        {"single as written", SingleToSql(1.1f, 10), "1.1000000000"},
        {"real", RealToSql(-2.25f, 1), "-2.3"},
        {"double without grouping", DoubleToSql(1000000, 2), "1000000.00"},
        {"double half as written", DoubleToSql(2.675, 2), "2.68"},
        {"empty text as Null", VarCharToSql(sqlite, QString(), 10, true), "Null"},
        {"empty text", VarCharToSql(sqlite, QString(), 10, false), "''"},
        {"text cut", VarCharToSql(sqlite, "ABCDEF", 3, false), "'ABC'"},
        {"quote doubled", VarCharToSql(sqlite, "D'AVILA", 20, false), "'D''AVILA'"},
        {"cut before doubling", VarCharToSql(sqlite, "D'AVILA", 2, true), "'D'''"},
        {"backslash as it is on SQLite", VarCharToSql(sqlite, "C:\\A'", 10, false), "'C:\\A'''"},
        {"empty text as Null on the server", VarCharToSql(servidor, QString(), 10, true), "Null"},
        {"empty text on the server", VarCharToSql(servidor, QString(), 10, false), "E''"},
        {"backslash and quote doubled on the server", VarCharToSql(servidor, "C:\\D'A", 20, false),
         "E'C:\\\\D''A'"},
        {"cut before doubling on the server", VarCharToSql(servidor, "A\\B", 2, false), "E'A\\\\'"},
        {"date without time", DateSemHoraToSql(natal), "'2009-12-25 00:00:00'"},
        {"date with time", DateComHoraToSql(natal), "'2009-12-25 14:05:09'"},
        {"empty date", DateSemHoraToSql(Data::civil(QDate(1899, 12, 30), QTime(0, 0))), "'1899-12-30 00:00:00'"},
        {"bit true", BitToSql(true), "1"},
        {"bit false", BitToSql(false), "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, QLatin1String(c.esperado)) << c.caso;
    EXPECT_EQ(BooleanToBit(true), 1);
    EXPECT_EQ(BooleanToBit(false), 0);
}

TEST_F(DALModuloTest, FormatadoresRecusamComAFonteDaBiblioteca)
{
    // A negative length is refused, not taken as "no limit" or as zero.
    const Erro tamanho = erroDe([] { VarCharToSql(DialetoSql::de(db::Motor::SQLite), "ABC", -1, false); });
    EXPECT_EQ(tamanho.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(tamanho.fonte(), QLatin1String(" -> , vexo.VarCharToSql, "));
    // The value is a NaN, despite the variable's name. It has no decimal form and is reported as
    // an overflow.
    const Erro infinito = erroDe([] { DoubleToSql(std::nan(""), 2); });
    EXPECT_EQ(infinito.numero(), ErroNumero::Overflow);
    EXPECT_EQ(infinito.fonte(), QLatin1String(" -> , vexo.DoubleToSql, "));
    // The whole text has to be a decimal with a point: a comma, or a letter after valid digits, is
    // enough for a refusal, so nothing is converted up to the first bad character.
    for (const char* naoDecimal : {"", "1,5", "1.23456x", "abc"}) {
        const Erro e = erroDe([&] { MoneyDoDecimalToSql(QLatin1String(naoDecimal)); });
        EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido) << naoDecimal;
        EXPECT_EQ(e.fonte(), QLatin1String(" -> , vexo.MoneyDoDecimalToSql, ")) << naoDecimal;
    }
}

TEST_F(DALModuloTest, SubstituirVirgulaPorPonto)
{
    EXPECT_EQ(SubstituirVirgulaPorPonto("  12,5 "), QLatin1String("12.5"));
    // Points are dropped as thousands separators before the comma becomes the decimal point. In
    // the other order the new point would be dropped too, giving 123456.
    EXPECT_EQ(SubstituirVirgulaPorPonto("1.234,56"), QLatin1String("1234.56"));
    EXPECT_EQ(SubstituirVirgulaPorPonto("-0,5"), QLatin1String("-0.5"));
}

TEST_F(DALModuloTest, LimpezaDeTexto)
{
    // Accented letters are dropped and not replaced by their base letter, so JOÃO becomes JOO. For
    // the digits, ² must go although Unicode counts it as a number: just 0 to 9 may stay.
    const struct {
        const char* caso;
        QString obtido;
        QString esperado;
    } casos[] = {
        {"keeping the space", RetiraCaracteresEspeciaisMantendoEspaco(QStringLiteral("AV. JOÃO XXIII, 45/B")),
         QStringLiteral("AV. JOO XXIII, 45/B")},
        {"marks 58 to 64 and above 126 dropped", RetiraCaracteresEspeciaisMantendoEspaco(QStringLiteral("a:b@c[d~e\tf€")),
         QStringLiteral("abcdef")},
        {"letters and digits", RetiraCaracteresEspeciais(QStringLiteral("MP-2100 TH FI")), QStringLiteral("MP2100THFI")},
        {"digits", RetiraCaracteresNaoNumericos(QStringLiteral("12.345-67")), QStringLiteral("1234567")},
        {"no digit-like marks", RetiraCaracteresNaoNumericos(QStringLiteral("+1,5e²")), QStringLiteral("15")},
        {"empty", RetiraCaracteresEspeciais(QString()), QString()},
        {"254 characters", RetiraCaracteresNaoNumericos(QString(254, QLatin1Char('7'))), QString(254, QLatin1Char('7'))},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.caso;

    // One character over the limit of 254. The text holds no digits at all, yet
    // RetiraCaracteresNaoNumericos refuses it as well, so the limit is on the length of the input
    // and not of the result.
    const QString longo(255, QLatin1Char('x'));
    const Erro e = erroDe([&] { RetiraCaracteresEspeciais(longo); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALModulo.RetiraCaracteresEspeciais, "));
    EXPECT_EQ(erroDe([&] { RetiraCaracteresNaoNumericos(longo); }).fonte(),
              QLatin1String(" -> DALModulo.RetiraCaracteresNaoNumericos, "));
    // The variant that keeps spaces has no such limit.
    EXPECT_EQ(RetiraCaracteresEspeciaisMantendoEspaco(QString(300, QLatin1Char('x'))).size(), 300);
}

TEST_F(DALModuloTest, FixaTamanhoVariavel)
{
    // Alignment 1 fills on the left, 0 on the right and 2 on both sides; another number, such as
    // 7, adds no fill. With 2 the left side gets half the fill, rounded to the even number: a fill
    // of 5 gives 2 and 3, 3 gives 2 and 1, 1 gives 0 and 1, 7 gives 4 and 3. Blanks around the
    // value are trimmed first, a longer value is cut to the width, and just the first character of
    // the fill text is used.
    const struct {
        const char* valor;
        int16_t largura;
        const char* preenchimento;
        int32_t alinhamento;
        const char* esperado;
    } casos[] = {
        {"ABC", 6, "0", 1, "000ABC"},
        {"ABC", 6, " ", 0, "ABC   "},
        {"ABC", 8, "*", 2, "**ABC***"},
        {"ABC", 6, "*", 2, "**ABC*"},
        {"ABC", 4, "*", 2, "ABC*"},
        {"ABC", 10, "*", 2, "****ABC***"},
        {"ABCDEFG", 4, "0", 1, "ABCD"},
        {" ABC ", 3, "0", 1, "ABC"},
        {"   ", 3, "0", 1, "000"},
        {"ABC", 6, "xyz", 1, "xxxABC"},
        {"ABC", 6, "0", 7, "ABC"},
        {"ABCDEFG", 4, "", 1, "ABCD"},
    };
    for (const auto& c : casos) {
        // A fresh variable for each row, because the function writes its result back into the
        // argument.
        QString valor = QLatin1String(c.valor);
        const QString r = FixaTamanhoVariavel(valor, c.largura, QLatin1String(c.preenchimento), c.alinhamento);
        EXPECT_EQ(r, QLatin1String(c.esperado)) << c.valor << " " << c.largura << " " << c.alinhamento;
        EXPECT_EQ(valor, r) << "the value passed in holds the result";
    }
    QString valor = QStringLiteral("AB");
    // Two characters of fill are needed and there is none to take, so the call is refused. In the
    // last row of the table the value is cut, no fill is needed, and an empty fill text does no
    // harm.
    const Erro e = erroDe([&] { FixaTamanhoVariavel(valor, 4, QString(), 1); });
    EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> , vexo.FixaTamanhoVariavel, "));
    // A refused call leaves the caller's value as it was.
    EXPECT_EQ(valor, QLatin1String("AB"));
}

TEST_F(DALModuloTest, ArquivoDeUmaLinha)
{
    const QString caminho = arquivo(QStringLiteral("Source"));
    GravaLinhaArquivoTexto(caminho, QStringLiteral("primeira"));
    // The second write replaces the first line; nothing is appended.
    GravaLinhaArquivoTexto(caminho, QStringLiteral("SERVIDOR AÇÃO"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as raw bytes to pin the encoding, Windows-1252 with one byte for each accented letter,
    // and the \r\n at the end.
    EXPECT_EQ(f.readAll(), Cp1252::codificar(u"SERVIDOR AÇÃO") + QByteArrayLiteral("\r\n"));
    EXPECT_EQ(LeLinhaArquivoTexto(caminho), QStringLiteral("SERVIDOR AÇÃO"));
}

TEST_F(DALModuloTest, LeituraDeArquivoSemLinhaDaVazio)
{
    // Writes the bytes untouched and returns the path, so it can be nested in the read call. The
    // local QFile closes when the lambda returns, which flushes the bytes before the file is read.
    const auto gravar = [&](const QString& nome, const QByteArray& bytes) {
        QFile f(arquivo(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return arquivo(nome);
    };
    EXPECT_EQ(LeLinhaArquivoTexto(arquivo(QStringLiteral("faltando"))), QString());
    // The file does hold a line, but a name that starts with a dot is treated as if the file were
    // missing.
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral(".oculto"), "linha\r\n")), QString());
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral("vazio"), "")), QString());
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral("duas"), "um\r\ndois\r\n")), QLatin1String("um"));
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral("sem-fim"), "so")), QLatin1String("so"));
    // 0xC3 followed by the letter O is not valid UTF-8. Without a byte-order mark the byte is read
    // as Windows-1252, where it is Ã.
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral("ansi"), "S\xc3O")), QStringLiteral("SÃO"));
    // Saved by an editor with a UTF-8 byte-order mark: the mark is no part of the server's name.
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral("utf8"), "\xEF\xBB\xBFSERVIDOR S\xC3\x83O\r\n")),
              QStringLiteral("SERVIDOR SÃO"));
    // Here the mark is present but the bytes after it are not valid UTF-8. The mark is still
    // dropped, and the rest falls back to Windows-1252.
    EXPECT_EQ(LeLinhaArquivoTexto(gravar(QStringLiteral("marca-ansi"), "\xEF\xBB\xBFS\xc3O\r\n")),
              QStringLiteral("SÃO"));
    QDir(pasta.caminho()).mkdir(QStringLiteral("pasta"));
    // A folder under that name reads as an empty line, not as an error.
    EXPECT_EQ(LeLinhaArquivoTexto(arquivo(QStringLiteral("pasta"))), QString());
}

TEST_F(DALModuloTest, GravacaoSemPastaFalhaComAFonte)
{
    const Erro e = erroDe([&] { GravaLinhaArquivoTexto(arquivo(QStringLiteral("nao/existe/Source")), "x"); });
    EXPECT_EQ(e.numero(), 76);
    // Compared whole, and the module is spelled DALModule in this source text, unlike the
    // DALModulo of the builders.
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALModule.GravaLinhaArquivoTexto, "));
}
