/*
 * Exercises Recordset through the fixture's connection: rows are added or edited in keyset,
 * optimistic sets, then checked through sets opened apart, by SQL counts or by a second
 * connection. The sample rows and the list of column names are parallel, so an index means the
 * same column in both. Reading in key order gives the sample rows back in list order, which lets a
 * test walk both side by side. Refusals are caught with erroDe and told apart by error number.
 * Where the two engines differ by nature, a test skips the one it does not concern.
 */
#include "BancoFixture.h"
#include "Data.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "Recordset.h"
#include "TiposAdo.h"

using namespace db;
using teste::erroDe;

namespace {

// The order is a contract: cell i of a Linha belongs to nomes[i], and the list of expected ADO
// types follows it too. Some tests also index cells directly, 7 for Dt_Data and 8 for Ds_Texto, so
// a column inserted in the middle shifts them.
const QStringList nomes = {"Cd_Chave", "Nr_Byte", "Nr_Integer", "Nr_Long", "Tx_Single", "Vl_Double",
                           "Vl_Moeda", "Dt_Data", "Ds_Texto", "Fl_Logico"};

using Linha = QList<Variant>;

// Rows of every kind, their extremes, and one of nulls.
QList<Linha> linhasDeTeste()
{
    // Keys run 1 to 4 in list order, so row n is at index n - 1. The fixed-width casts choose the
    // type each Variant carries, which the round trip compares. The lowest 32-bit integer is
    // written as a subtraction because 2147483648 does not fit an int before the minus sign
    // applies.
    return {
        {int32_t(1), uint8_t(7), int16_t(-3), int32_t(123456), 1.1f, 0.1, Currency::deUnidades(1234567891234),
         Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9)), QStringLiteral("Ação 'cotada' \"dupla\" ç;"), true},
        {int32_t(2), uint8_t(255), int16_t(-32768), int32_t(2147483647), -3.4e38f, -1.0e-300,
         Currency::deUnidades(-56789), Data::zero(), QString(), false},
        {int32_t(3), uint8_t(0), int16_t(32767), int32_t(-2147483647 - 1), 0.0f, 1e300, Currency::deUnidades(1),
         Data::civil(Data::zero().date(), QTime(23, 59, 59)), QStringLiteral("x"), true},
        {int32_t(4), Variant::null(), Variant::null(), Variant::null(), Variant::null(), Variant::null(),
         Variant::null(), Variant::null(), Variant::null(), Variant::null()},
    };
}

// Adds one full row. The set must hold every column in nomes, in whatever order since fields are
// found by name, and linha must have a cell for each of them.
void incluir(Recordset& rs, const Linha& linha)
{
    rs.AddNew();
    for (int i = 0; i < nomes.size(); ++i)
        rs.Fields(nomes[i]).setValue(linha[i]);
    rs.Update();
}

// Opens a set that accepts writes; fonte may be a SELECT or a bare table name. The lock has to be
// asked for, since a set opened with the default arguments refuses AddNew and setValue.
Recordset abrirGravavel(Connection& c, const QString& fonte)
{
    Recordset rs;
    rs.Open(fonte, &c, adOpenKeyset, adLockOptimistic);
    return rs;
}

}  // namespace

class RecordsetBanco : public BancoFixture {};

TEST_F(RecordsetBanco, CadaTipoDeValorVoltaComoFoiGravado)
{
    // No sample row has key 0, so the set opens empty and serves only to add rows with every
    // column of the table.
    Recordset rs = abrirGravavel(conexao, QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 0"));
    for (const Linha& l : linhasDeTeste())
        incluir(rs, l);

    Recordset lido;
    lido.Open(QStringLiteral("SELECT * FROM Valores ORDER BY Cd_Chave"), &conexao);
    // Stops the test here when the count is wrong, since the loop below reads one row for each
    // sample row without looking for the end.
    ASSERT_EQ(lido.RecordCount(), linhasDeTeste().size());
    for (const Linha& esperada : linhasDeTeste()) {
        for (int i = 0; i < nomes.size(); ++i) {
            const Variant v = lido.Fields(nomes[i]).Value();
            // The type is checked apart from the value, so that a column written as a 16-bit
            // integer must not come back as a wider one. A null cell must report the Null type
            // whatever its column.
            EXPECT_EQ(v.tipo(), esperada[i].ehNull() ? VarType::Null : esperada[i].tipo()) << nomes[i].toStdString();
            EXPECT_TRUE(v == esperada[i]) << nomes[i].toStdString() << " linha " << esperada[0].paraLong();
        }
        lido.MoveNext();
    }
    EXPECT_TRUE(lido.Eof());
}

TEST_F(RecordsetBanco, CamposTrazemNomeCanonicoTipoAdoETamanho)
{
    Recordset rs;
    // The names are asked for in lower case on purpose: the set must answer with the spelling in
    // nomes, not with that of the statement.
    rs.Open(QStringLiteral("select cd_chave, nr_byte, nr_integer, nr_long, tx_single, vl_double, vl_moeda, dt_data, "
                           "ds_texto, fl_logico from valores"),
            &conexao);
    // Same order as nomes. The key and Nr_Long both expect adInteger, while the byte and the
    // 16-bit column keep types of their own.
    const int tipos[] = {adInteger, adUnsignedTinyInt, adSmallInt, adInteger, adSingle,
                         adDouble,  adCurrency,        adDate,     adVarChar, adBoolean};
    ASSERT_EQ(rs.FieldCount(), nomes.size());
    for (int i = 0; i < nomes.size(); ++i) {
        EXPECT_EQ(rs.Fields(i).Name(), nomes[i]);
        EXPECT_EQ(rs.Fields(i).Type(), tipos[i]) << nomes[i].toStdString();
        EXPECT_FALSE(rs.Fields(i).IsAutoIncrement());
    }
    // The field is found whatever the case of the name.
    EXPECT_EQ(rs.Fields(QStringLiteral("DS_TEXTO")).DefinedSize(), 40);
}

TEST_F(RecordsetBanco, ValoresGravadosNaFormaQueOSqlDasConsultasCompara)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    incluir(rs, linhasDeTeste()[0]);
    incluir(rs, linhasDeTeste()[1]);
    // These literals pin the form in the table itself, which a round trip through Recordset could
    // not show: a wrong form that is written and read alike would still pass there.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Dt_Data = '2009-03-05 14:05:09'")), 1);
    // This is the second sample row, whose date is Data::zero().
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Dt_Data = '1899-12-30 00:00:00'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Fl_Logico = 1")), 1);
    // Currency counts units of a ten-thousandth: the first row's 1234567891234 units are
    // 123456789.1234 in SQL.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Vl_Moeda = 123456789.1234")), 1);

    // A flag written as -1 by a statement still reads as true.
    conexao.Execute(QStringLiteral("UPDATE Valores SET Fl_Logico = -1 WHERE Cd_Chave = 2"));
    Recordset lido;
    lido.Open(QStringLiteral("SELECT Fl_Logico FROM Valores WHERE Cd_Chave = 2"), &conexao);
    EXPECT_TRUE(lido.Fields(0).Value() == Variant(true));
}

// The largest amounts a user may type, of many fractions and both signs,
// come back as typed; so does the sum of a payment of the largest and its
// change on a coupon of 59,99, which the coupon's conclusion compares.
TEST_F(RecordsetBanco, MaioresValoresDigitaveisVoltamComoDigitados)
{
    const int64_t maior = Currency::LimiteDoDigitado - 1;
    QList<Currency> valores;
    // The step of 97 varies the last digits (0, 97, 194, 291 and so on) instead of testing round
    // fractions alone. Each fraction gives one amount near the upper limit and its negative.
    for (int64_t fracao = 0; fracao < Currency::Escala; fracao += 97)
        valores << Currency::deUnidades(maior - fracao) << Currency::deUnidades(fracao - maior);
    const Currency total = Currency::deUnidades(599900);
    // Drops the last two of the four decimals, leaving a payment in whole cents. The change, total
    // - pago, is then negative, and the two add up to exactly 599900 units.
    const Currency pago = Currency::deUnidades(maior - maior % 100);
    // These two must stay last in the list, because the sum at the end picks them by their keys.
    valores << pago << total - pago;
    Recordset rs = abrirGravavel(conexao, QStringLiteral("SELECT Cd_Chave, Vl_Moeda FROM Valores WHERE Cd_Chave = 0"));
    for (int i = 0; i < valores.size(); ++i) {
        rs.AddNew();
        // Keys start at 1 and follow the list, so ordering by key reads the amounts back in the
        // order of valores.
        rs.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(i + 1));
        rs.Fields(QStringLiteral("Vl_Moeda")).setValue(valores[i]);
        rs.Update();
    }
    Recordset lido;
    lido.Open(QStringLiteral("SELECT Vl_Moeda FROM Valores ORDER BY Cd_Chave"), &conexao);
    for (const Currency& esperado : valores) {
        ASSERT_FALSE(lido.Eof());
        // Compares whole units, so no rounding in a conversion to floating point can hide a
        // difference.
        EXPECT_EQ(lido.Fields(0).Value().paraCurrency().unidades(), esperado.unidades());
        lido.MoveNext();
    }
    Recordset soma;
    // Value i has key i + 1, so the last two values have keys size - 1 and size, the only ones
    // above size - 2.
    soma.Open(QStringLiteral("SELECT SUM(Vl_Moeda) FROM Valores WHERE Cd_Chave > %1").arg(valores.size() - 2),
              &conexao);
    EXPECT_EQ(soma.Fields(0).Value().paraCurrency().unidades(), total.unidades());
}

TEST_F(RecordsetBanco, ColunaDeDataForaDoCatalogoEDataNosDoisMotores)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    incluir(rs, linhasDeTeste()[0]);
    incluir(rs, linhasDeTeste()[1]);
    Recordset lido;
    // Ultima and Texto are names no table has, so their types cannot be found by column name. The
    // date must still come as adDate and not as text.
    lido.Open(QStringLiteral("SELECT MAX(Dt_Data) AS Ultima, MIN(Ds_Texto) AS Texto FROM Valores v"), &conexao);
    EXPECT_EQ(lido.Fields(QStringLiteral("Ultima")).Type(), adDate);
    // The first row's 2009 date is the later of the two; the second row holds the zero date in
    // 1899.
    EXPECT_TRUE(lido.Fields(QStringLiteral("Ultima")).Value() == Variant(Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9))));
    EXPECT_EQ(lido.Fields(QStringLiteral("Texto")).Type(), adVarChar);
}

// A measure typed with decimals and a book stock, both single precision:
// every engine gives back the stored float itself, by its column, by a name
// of the query's own, and in the difference the engine computes of the two
// (PostgreSQL in single precision, SQLite in double), so that both engines
// give the same value.
struct CasoDeSimples {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* nome;
    float medido;
    float sistema;
};

// In the second case 8204.6f is really 8204.599609375, so the difference is 33.599609375, not
// 33.6. That result fits a float exactly, which is why single and double arithmetic agree on it.
// The first case subtracts zero and keeps 33.6f as stored.
const CasoDeSimples casosDeSimples[] = {
    {"TrintaETresESeis", 33.6f, 0.0f},
    {"OitoMilDuzentosEQuatroESeis", 8204.6f, 8171.0f},
};

class SimplesNosMotores : public BancoFixture, public testing::WithParamInterface<CasoDeSimples> {};

TEST_P(SimplesNosMotores, VoltaOProprioFloatPelaColunaPorOutroNomeENaDiferenca)
{
    const CasoDeSimples& c = GetParam();
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    // The measure goes in under key 1 and the stock under key 2; the query below names the two
    // rows by those keys.
    for (const auto& [chave, valor] : {std::pair{1, c.medido}, std::pair{2, c.sistema}}) {
        rs.AddNew();
        rs.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(chave));
        rs.Fields(QStringLiteral("Tx_Single")).setValue(Variant(valor));
        rs.Update();
    }

    Recordset lido;
    // The table is joined to itself to put both rows side by side. One row matches on each side,
    // so the group holds a single pair and SUM returns the measure itself; the GROUP BY is there
    // so that the plain columns may stand beside the aggregate.
    lido.Open(QStringLiteral("SELECT M.Tx_Single, M.Tx_Single AS Medido, SUM(M.Tx_Single) - S.Tx_Single AS Diferenca "
                             "FROM Valores M, Valores S WHERE M.Cd_Chave = 1 AND S.Cd_Chave = 2 "
                             "GROUP BY M.Tx_Single, S.Tx_Single"),
              &conexao);
    ASSERT_EQ(lido.RecordCount(), 1);
    // Every digit, so that a decimal and its float tell apart.
    const auto exato = [](double v) { return QString::number(v, 'g', 17).toStdString(); };
    // Under its own column name the value must equal a single-precision Variant, while the two
    // renamed columns below are compared as doubles.
    EXPECT_TRUE(lido.valor(QStringLiteral("Tx_Single")) == Variant(c.medido));
    // Seventeen significant digits identify a double uniquely. The expected float is widened to
    // double on the way in, so 33.6f prints as 33.599998 and so on, and a decimal 33.6 would not
    // match it.
    EXPECT_EQ(exato(lido.valor(QStringLiteral("Medido")).paraDouble()), exato(c.medido));
    EXPECT_EQ(exato(lido.valor(QStringLiteral("Diferenca")).paraDouble()),
              exato(static_cast<double>(c.medido) - static_cast<double>(c.sistema)));
}

INSTANTIATE_TEST_SUITE_P(Casos, SimplesNosMotores, testing::ValuesIn(casosDeSimples),
                         [](const testing::TestParamInfo<CasoDeSimples>& i) { return std::string(i.param.nome); });

// Days whose midnight America/Sao_Paulo skipped (the tests run in that zone).
TEST_F(RecordsetBanco, DiaQueOFusoPulaVoltaComoFoiGravado)
{
    // On these days the clock went from 00:00 straight to 01:00, so neither of the two times built
    // below, 00:00 and 00:30, exists as local time. A date carried as local time would come back
    // moved.
    const QDate dias[] = {QDate(2018, 11, 4), QDate(2017, 10, 15), QDate(2016, 10, 16), QDate(1999, 10, 3),
                          QDate(1932, 10, 3)};
    QList<QDateTime> gravadas;
    for (const QDate& dia : dias)
        gravadas << Data::civil(dia, QTime(0, 0)) << Data::civil(dia, QTime(0, 30));
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    for (int i = 0; i < gravadas.size(); ++i) {
        rs.AddNew();
        rs.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(i + 1));
        rs.Fields(QStringLiteral("Dt_Data")).setValue(gravadas[i]);
        rs.Update();
    }

    Recordset lido;
    // Grouping by the key leaves one row in each group, so MAX returns that row's own date. The
    // same value is thus read twice, once as a known column and once under a name of the query's
    // own.
    lido.Open(QStringLiteral("SELECT Cd_Chave, Dt_Data, MAX(Dt_Data) AS Livre FROM Valores GROUP BY Cd_Chave, Dt_Data "
                             "ORDER BY Cd_Chave"),
              &conexao);
    ASSERT_EQ(lido.RecordCount(), gravadas.size());
    for (const QDateTime& esperada : gravadas) {
        // Names the date in the failure message, since every row goes through the same checks.
        SCOPED_TRACE(esperada.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(lido.Fields(QStringLiteral("Dt_Data")).Value().paraData(), esperada);
        EXPECT_EQ(lido.Fields(QStringLiteral("Livre")).Value().paraData(), esperada);
        // Looks for the literal date and time in the table, so that a shift on writing undone by
        // an equal shift on reading does not pass.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Dt_Data = '%1'")
                             .arg(esperada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))),
                  1);
        lido.MoveNext();
    }
}

TEST_F(RecordsetBanco, DataCalculadaPeloMotorComFracaoDeSegundo)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite computes dates as text, which the stored-form test covers";
    Recordset lido;
    // The fraction .2507 is 250.7 milliseconds and is expected as 250: the rest is cut off, not
    // rounded to 251. The moment and the day are again ones the time zone skips.
    lido.Open(QStringLiteral("SELECT CAST('2018-11-04 00:30:00.2507' AS TIMESTAMP) AS Momento, "
                             "CAST('2018-11-04' AS DATE) AS Dia, CAST('00:15:00' AS TIME) AS Hora"),
              &conexao);
    EXPECT_EQ(lido.Fields(QStringLiteral("Momento")).Value().paraData(),
              Data::civil(QDate(2018, 11, 4), QTime(0, 30, 0, 250)));
    // A date alone reads as midnight of that day, and a time alone as that time on the day of
    // Data::zero().
    EXPECT_EQ(lido.Fields(QStringLiteral("Dia")).Value().paraData(), Data::civil(QDate(2018, 11, 4)));
    EXPECT_EQ(lido.Fields(QStringLiteral("Hora")).Value().paraData(), Data::civil(Data::zero().date(), QTime(0, 15)));
}

TEST_F(RecordsetBanco, AlteracaoGravaSoALinhaDaChave)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    incluir(rs, linhasDeTeste()[0]);
    incluir(rs, linhasDeTeste()[1]);

    // The set holds only the second row, while the table has two; the first is there to show that
    // the update does not reach it.
    Recordset um = abrirGravavel(conexao, QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 2"));
    um.Fields(QStringLiteral("ds_texto")).setValue(QStringLiteral("mudado"));
    um.Fields(QStringLiteral("Vl_Moeda")).setValue(Currency::deUnidades(-1));
    um.Update();
    // The set shows the new value after Update without being opened again.
    EXPECT_TRUE(um.valor(QStringLiteral("Ds_Texto")) == Variant(QStringLiteral("mudado")));

    Recordset lido;
    lido.Open(QStringLiteral("SELECT Cd_Chave, Ds_Texto, Vl_Moeda FROM Valores ORDER BY Cd_Chave"), &conexao);
    // Cell 8 of the first sample row is Ds_Texto, which must be as it was added.
    EXPECT_TRUE(lido.valor(QStringLiteral("Ds_Texto")) == linhasDeTeste()[0][8]);
    lido.MoveNext();
    EXPECT_TRUE(lido.valor(QStringLiteral("Ds_Texto")) == Variant(QStringLiteral("mudado")));
    EXPECT_TRUE(lido.valor(QStringLiteral("Vl_Moeda")) == Variant(Currency::deUnidades(-1)));
}

TEST_F(RecordsetBanco, AlterarAChavePrimariaUsaOValorOriginal)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    incluir(rs, linhasDeTeste()[0]);
    // The key is the only column, so the field being changed is also the one that locates the row.
    Recordset um = abrirGravavel(conexao, QStringLiteral("SELECT Cd_Chave FROM Valores"));
    um.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(10));
    // The row has to be looked for by the key it was read with, 1; looked for by the new key, 10,
    // it would not be found.
    um.Update();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 10")), 1);
    // Still a single row: the key was changed in place and no second row was added.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
}

TEST_F(RecordsetBanco, EscritaRecusadaSemChaveSemLinhaOuSomenteLeitura)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    incluir(rs, linhasDeTeste()[0]);

    Recordset leitura;
    leitura.Open(QStringLiteral("SELECT * FROM Valores"), &conexao);
    EXPECT_EQ(erroDe([&] { leitura.AddNew(); }).numero(), ErroAdo::NaoAtualizavel);
    // The refusal comes as soon as the field is set, without waiting for Update.
    EXPECT_EQ(erroDe([&] { leitura.Fields(1).setValue(uint8_t(1)); }).numero(), ErroAdo::NaoAtualizavel);

    // A row deleted since it was read.
    Recordset um = abrirGravavel(conexao, QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 1"));
    // Removes the row behind the open set's back, so that the coming Update matches nothing. That
    // must be an error and not a silent success.
    conexao.Execute(QStringLiteral("DELETE FROM Valores"));
    um.Fields(QStringLiteral("Nr_Long")).setValue(int32_t(5));
    const Erro sumiu = erroDe([&] { um.Update(); });
    EXPECT_EQ(sumiu.numero(), ErroAdo::LinhaNaoLocalizada);
    EXPECT_TRUE(sumiu.descricao().contains(QStringLiteral("Valores")));
    um.CancelUpdate();

    // A join names no table to write to; a table without a declared key cannot be updated.
    conexao.Execute(QStringLiteral("CREATE TABLE SemChave (Cd_X INTEGER, Ds_Y VARCHAR(10))"));
    conexao.Execute(QStringLiteral("INSERT INTO SemChave (Cd_X, Ds_Y) VALUES (1, 'a')"));
    // Opening the set and setting a field both work without a key; only Update, which has to
    // locate the row, refuses.
    Recordset semChave = abrirGravavel(conexao, QStringLiteral("SELECT * FROM SemChave"));
    semChave.Fields(1).setValue(QStringLiteral("b"));
    const Erro recusa = erroDe([&] { semChave.Update(); });
    EXPECT_EQ(recusa.numero(), ErroNumero::FalhaGenerica);
    EXPECT_TRUE(recusa.descricao().contains(QStringLiteral("chave primária"))) << recusa.descricao().toStdString();
    // Valores was emptied above, so the join has no rows. AddNew needs none and is accepted; the
    // refusal comes when Update has to choose a table.
    Recordset juncao = abrirGravavel(conexao, QStringLiteral("SELECT * FROM SemChave s JOIN Valores v ON 1 = 1"));
    juncao.AddNew();
    EXPECT_EQ(erroDe([&] { juncao.Update(); }).numero(), ErroNumero::FalhaGenerica);
}

TEST_F(RecordsetBanco, NavegacaoELimites)
{
    Recordset vazio;
    vazio.Open(QStringLiteral("SELECT * FROM Valores"), &conexao);
    // An empty set is at both ends at once, and anything that needs a current row fails.
    EXPECT_TRUE(vazio.BOF() && vazio.Eof());
    EXPECT_EQ(vazio.RecordCount(), 0);
    EXPECT_EQ(erroDe([&] { vazio.MoveFirst(); }).numero(), ErroNumero::SemRegistroAtual);
    EXPECT_EQ(erroDe([&] { vazio.Fields(0).Value(); }).numero(), ErroNumero::SemRegistroAtual);

    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    for (const Linha& l : linhasDeTeste())
        incluir(rs, l);
    Recordset nav;
    nav.Open(QStringLiteral("SELECT Cd_Chave FROM Valores ORDER BY Cd_Chave"), &conexao);
    // Stepping off the last row is allowed once and lands on Eof; a further step raises the error.
    // The same holds at the other end with BOF, and MoveFirst brings the set back from Eof.
    nav.MoveLast();
    EXPECT_EQ(nav.Fields(0).Value().paraLong(), 4);
    nav.MoveNext();
    EXPECT_TRUE(nav.Eof());
    EXPECT_EQ(erroDe([&] { nav.MoveNext(); }).numero(), ErroNumero::SemRegistroAtual);
    nav.MoveFirst();
    nav.MovePrevious();
    EXPECT_TRUE(nav.BOF());
    EXPECT_EQ(erroDe([&] { nav.MovePrevious(); }).numero(), ErroNumero::SemRegistroAtual);

    const Erro desconhecido = erroDe([&] { nav.Fields(QStringLiteral("Nm_Nada")); });
    EXPECT_EQ(desconhecido.numero(), ErroNumero::CampoInexistente);
    EXPECT_EQ(desconhecido.fonte(), QStringLiteral("Recordset.Fields"));
    // Positions start at 0, so with a single column 1 is the first one out of range.
    EXPECT_EQ(erroDe([&] { nav.Fields(1); }).numero(), ErroNumero::CampoInexistente);

    nav.Close();
    // Once closed, the set refuses even to be counted or closed again, where a call on an empty
    // set would have answered.
    EXPECT_EQ(erroDe([&] { nav.RecordCount(); }).numero(), ErroNumero::ObjetoFechado);
    EXPECT_EQ(erroDe([&] { nav.Close(); }).numero(), ErroNumero::ObjetoFechado);
}

TEST_F(RecordsetBanco, TabelaAbertaPeloNomeSoLeAsLinhasQuandoLidas)
{
    // Written straight to the table, so that the table holds one row more than the set adds.
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    Recordset inclusao = abrirGravavel(conexao, QStringLiteral("Valores"));
    incluir(inclusao, linhasDeTeste()[1]);
    EXPECT_EQ(inclusao.RecordCount(), 1);  // the row it added, not the table

    Recordset leitura;
    leitura.Open(QStringLiteral("Valores"), &conexao);
    // The set opened for reading counts both rows: key 1 from the statement and key 2 from the
    // other set.
    EXPECT_EQ(leitura.RecordCount(), 2);
}

TEST_F(RecordsetBanco, ConjuntoDesligadoContinuaLegivelComAConexaoFechada)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    for (const Linha& l : linhasDeTeste())
        incluir(rs, l);
    Recordset desligado;
    desligado.Open(QStringLiteral("SELECT * FROM Valores ORDER BY Cd_Chave"), &conexao, adOpenStatic, adLockOptimistic);
    // The two sets differ only in this: one is detached by hand while the connection is open, the
    // other is still attached when it closes. Both stay readable, but they part ways on writing.
    desligado.setActiveConnection(nullptr);
    Recordset ligado;
    ligado.Open(QStringLiteral("SELECT * FROM Valores ORDER BY Cd_Chave"), &conexao, adOpenStatic, adLockOptimistic);
    conexao.Close();

    for (Recordset* r : {&desligado, &ligado}) {
        EXPECT_EQ(r->ActiveConnection(), nullptr);
        EXPECT_EQ(r->RecordCount(), 4);
        // From the last of four rows, one step back is key 3, found at index 2 of the sample rows.
        // The loop leaves both sets on that row, and the writes below go to it.
        r->MoveLast();
        r->MovePrevious();
        EXPECT_EQ(r->valor(QStringLiteral("Cd_Chave")).paraLong(), 3);
        EXPECT_TRUE(r->valor(QStringLiteral("Dt_Data")) == linhasDeTeste()[2][7]);
    }
    // Detached by its owner, the set keeps what is written in its rows.
    desligado.Fields(QStringLiteral("Nr_Long")).setValue(int32_t(1));
    desligado.Update();
    // Two steps from the first row lead back to the third, the one just written, to show that its
    // value outlasts moving away.
    desligado.MoveFirst();
    desligado.MoveNext();
    desligado.MoveNext();
    EXPECT_EQ(desligado.valor(QStringLiteral("Nr_Long")).paraLong(), 1);
    // Still attached to a connection that closed, it cannot write.
    ligado.Fields(QStringLiteral("Nr_Long")).setValue(int32_t(1));
    EXPECT_EQ(erroDe([&] { ligado.Update(); }).numero(), ErroNumero::ConexaoInvalida);
    ligado.CancelUpdate();
}

// Each row of a detached set takes a value that moving on keeps, added rows
// stay in the set, and the table is as it was; a read-only set refuses.
TEST_F(RecordsetBanco, ConjuntoDesligadoGuardaNaMemoriaOQueSeEscreve)
{
    Recordset rs = abrirGravavel(conexao, QStringLiteral("Valores"));
    for (const Linha& l : linhasDeTeste())
        incluir(rs, l);
    const QString sql = QStringLiteral("SELECT * FROM Valores ORDER BY Cd_Chave");
    Recordset desligado;
    desligado.CursorLocation = adUseClient;
    desligado.Open(sql, &conexao, adOpenStatic, adLockPessimistic);
    desligado.setActiveConnection(nullptr);
    // Sets 10, 11, 12 and 13 on the four rows with no Update in between: moving on has to keep the
    // pending value.
    for (int32_t n = 10; !desligado.Eof(); desligado.MoveNext(), ++n)
        desligado.Fields(QStringLiteral("Nr_Long")).setValue(n);
    desligado.AddNew();
    // Only the key is filled in, so Nr_Long stays null in the added row and prints as nothing
    // after the equals sign.
    desligado.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(99));
    desligado.Update();
    desligado.MoveFirst();
    QStringList lidos;
    for (; !desligado.Eof(); desligado.MoveNext()) {
        const Variant n = desligado.valor(QStringLiteral("Nr_Long"));
        lidos << desligado.valor(QStringLiteral("Cd_Chave")).paraString() + QLatin1Char('=')
                     + (n.ehNull() ? QString() : n.paraString());
    }
    EXPECT_EQ(lidos.join(QLatin1Char(' ')).toStdString(), "1=10 2=11 3=12 4=13 99=");

    Recordset tabela;
    // No sample row has an Nr_Long from 10 to 13 or the key 99, so a single row found here would
    // mean that a write to the detached set had reached the table.
    tabela.Open(QStringLiteral("SELECT Nr_Long FROM Valores WHERE Nr_Long BETWEEN 10 AND 13 OR Cd_Chave = 99"),
                &conexao, adOpenStatic, adLockReadOnly);
    EXPECT_TRUE(tabela.Eof());

    Recordset soLeitura;
    // Detaching does not lift the lock the set was opened with, even though the write would stay
    // in memory.
    soLeitura.Open(sql, &conexao, adOpenStatic, adLockReadOnly);
    soLeitura.setActiveConnection(nullptr);
    EXPECT_EQ(erroDe([&] { soLeitura.Fields(QStringLiteral("Nr_Long")).setValue(int32_t(1)); }).numero(),
              ErroAdo::NaoAtualizavel);
}

TEST_F(RecordsetBanco, ChaveCompostaAlteraSoALinhaDela)
{
    // Tells the schema which columns form the key. Update locates a row by them, and a table with
    // no declared key is refused.
    esquema.adicionarTabela(QStringLiteral("Par"),
                            {{QStringLiteral("Cd_A"), VarType::Long, adInteger, 0, false},
                             {QStringLiteral("Cd_B"), VarType::Long, adInteger, 0, false},
                             {QStringLiteral("Ds_Valor"), VarType::String, adVarChar, 10, true}},
                            {QStringLiteral("Cd_A"), QStringLiteral("Cd_B")});
    // Rows (1, 1) and (1, 2) share the first half of the key. An update that located its row by
    // Cd_A alone would change 'a' along with 'b'.
    conexao.Execute(QStringLiteral("CREATE TABLE Par (Cd_A INTEGER NOT NULL, Cd_B INTEGER NOT NULL, "
                                   "Ds_Valor VARCHAR(10), PRIMARY KEY (Cd_A, Cd_B));"
                                   "INSERT INTO Par VALUES (1, 1, 'a');INSERT INTO Par VALUES (1, 2, 'b');"
                                   "INSERT INTO Par VALUES (2, 1, 'c')"));
    Recordset rs = abrirGravavel(conexao, QStringLiteral("SELECT * FROM Par WHERE Cd_A = 1 AND Cd_B = 2"));
    rs.Fields(QStringLiteral("Ds_Valor")).setValue(QStringLiteral("novo"));
    rs.Update();
    Recordset lido;
    lido.Open(QStringLiteral("SELECT Ds_Valor FROM Par ORDER BY Cd_A, Cd_B"), &conexao);
    QStringList valores;
    for (; !lido.Eof(); lido.MoveNext())
        valores << lido.Fields(0).Value().paraString();
    EXPECT_EQ(valores.join(QLatin1Char(',')).toStdString(), "a,novo,c");
}

// Rows arrive one at a time: a failure after the first ones must fail the
// open, never pass for the end of the rows with the set cut short. Like any
// failed statement it leaves the transaction usable.
TEST_F(RecordsetBanco, FalhaNoMeioDaLeituraNaoDaUmConjuntoPelaMetade)
{
    // Counts from 1 to 3000, and at 2500 takes ABS of the lowest 64-bit integer, whose positive
    // does not fit, so the engine fails after it has already produced 2499 good rows. The integer
    // is written as a subtraction because its digits alone overflow.
    const QString sql = QStringLiteral(
        "WITH RECURSIVE g (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 3000) "
        "SELECT n, ABS(CASE WHEN n = 2500 THEN -9223372036854775807 - 1 ELSE n END) AS a FROM g");
    conexao.BeginTrans();
    // A write made before the failure: the commit and the count at the end show that it survived.
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    Recordset rs;
    const Erro e = erroDe([&] { rs.Open(sql, &conexao); });
    EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando) << e.descricao().toStdString();
    // The rows read before the failure are not offered; the set stays closed.
    EXPECT_EQ(rs.State(), adStateClosed);
    conexao.CommitTrans();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
}

// A query with markers is prepared once per handle and kept, and so is a
// reading query without on SQLite; a handle back from the reserve brings
// them along. Another connection adding a column to the table makes the
// engine refuse the kept plan; the query is prepared again, and its rows
// come with the new column and can still be written back by their key,
// inside a transaction too.
TEST_F(RecordsetBanco, ConsultaGuardadaSegueATabelaMudadaPorOutraConexao)
{
    struct Caso {
        const char* nome;
        QString sql;
        // Chooses the form of Open that takes values for the markers.
        bool comValores;
    };
    const Caso casos[] = {
        {"with markers", QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = ? AND Ds_Texto = ?"), true},
        {"without", QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 1"), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        conexao.Execute(QStringLiteral("DELETE FROM Valores"));
        conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (1, 'um')"));
        // Runs the same text each time, so that later calls meet the query kept from the earlier
        // ones. The parameter matters only to the case with markers.
        const auto ler = [&](const QString& texto) {
            Recordset rs;
            if (caso.comValores)
                rs.Open(caso.sql, {int32_t(1), texto}, &conexao, adOpenKeyset, adLockOptimistic);
            else
                rs.Open(caso.sql, &conexao, adOpenKeyset, adLockOptimistic);
            return rs;
        };
        // Counted anew for each case, because the columns added by the previous case remain in the
        // table. This first run also leaves the query kept before the table changes.
        const qsizetype colunas = ler(QStringLiteral("um")).FieldCount();

        Connection outra;
        outra.setConnectionString(banco->stringConexao());
        outra.Open();
        QString texto = QStringLiteral("um");
        int novas = 0;
        for (const bool emTransacao : {false, true}) {
            SCOPED_TRACE(emTransacao ? "inside a transaction" : "outside a transaction");
            // Sends the handle through the reserve and back, so the kept query comes from there
            // when it meets the altered table.
            conexao.Close();
            conexao.Open();
            // The two flags print as 1 or 0, which gives each round a name of its own: Ds_Nova10
            // and Ds_Nova11 with markers, Ds_Nova00 and Ds_Nova01 without.
            const QString nova = QStringLiteral("Ds_Nova%1%2").arg(caso.comValores).arg(emTransacao);
            outra.Execute(QStringLiteral("ALTER TABLE Valores ADD COLUMN %1 varchar(10)").arg(nova));
            outra.Execute(QStringLiteral("UPDATE Valores SET %1 = 'nova'").arg(nova));
            ++novas;
            if (emTransacao)
                conexao.BeginTrans();

            Recordset rs = ler(texto);
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rs.FieldCount(), colunas + novas);
            EXPECT_EQ(rs.valor(nova).paraString(), QStringLiteral("nova"));
            // Also the value the next round binds to the second marker, so that round finds its
            // row only if this update was written.
            texto = QStringLiteral("mudado ") + nova;
            rs.Fields(QStringLiteral("Ds_Texto")).setValue(texto);
            rs.Update();
            if (emTransacao)
                conexao.CommitTrans();
            // Read through the other connection, so the change must have reached the database and,
            // in the second round, have been committed.
            EXPECT_EQ(valorDe(outra, QStringLiteral("SELECT Ds_Texto FROM Valores WHERE Cd_Chave = 1")), texto);
        }
        outra.Close();
    }
}

// SQLite types a column with no declared type (an expression) by its first
// row's value. A kept query keeps its description, yet such a column follows
// the rows of each run.
TEST_F(RecordsetBanco, ExpressaoSemTipoDeclaradoSegueAPrimeiraLinhaDeCadaExecucao)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "PostgreSQL types every column of a result itself";
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1);INSERT INTO Valores (Cd_Chave) VALUES (2)"));
    const QString sql = QStringLiteral(
        "SELECT Cd_Chave, CASE WHEN Cd_Chave = 1 THEN 'um' ELSE 2.5 END AS Misto FROM Valores WHERE Cd_Chave = ?");
    struct Caso {
        int32_t chave;
        int tipoAdo;
        Variant valor;
    };
    // The first key comes again after the second, so that a type held over from the previous run
    // shows in either direction: text, then double, then text.
    for (const Caso& c : {Caso{1, adVarChar, QStringLiteral("um")}, Caso{2, adDouble, 2.5},
                          Caso{1, adVarChar, QStringLiteral("um")}}) {
        SCOPED_TRACE(c.chave);
        Recordset rs;
        rs.Open(sql, {c.chave}, &conexao);
        EXPECT_EQ(rs.Fields(QStringLiteral("Misto")).Type(), c.tipoAdo);
        EXPECT_TRUE(rs.valor(QStringLiteral("Misto")) == c.valor);
        EXPECT_EQ(rs.Fields(QStringLiteral("cd_chave")).Name(), QStringLiteral("Cd_Chave"));
    }
}

// A pattern bound to LIKE makes SQLite compile the kept statement again at
// each run for the value bound; the query still reads its rows, run after run.
TEST_F(RecordsetBanco, ConsultaGuardadaComPadraoNoLikeLeCadaVez)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (1, 'ALFA');"
                                   "INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (2, 'BETA')"));
    // AL% finds ALFA, BE% finds BETA, and %A finds both. The first pattern returns after another
    // has been bound, so a plan left over from BE% would show as an empty set.
    for (const char* padrao : {"AL%", "BE%", "AL%", "%A"}) {
        SCOPED_TRACE(padrao);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Ds_Texto LIKE ? ORDER BY Cd_Chave"),
                {QString::fromLatin1(padrao)}, &conexao);
        EXPECT_FALSE(rs.Eof());
    }
}
