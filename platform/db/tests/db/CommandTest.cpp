/*
 * Runs parameterised commands against three known rows and checks which keys come back or which
 * numbered error is raised. The tests cover the conversion of values to the declared parameter
 * types, values holding quotes, the parameter count, and a failure inside a transaction. The rows
 * differ just enough in flag, byte and date for each condition to single out one of them.
 */
#include "BancoFixture.h"
#include "Command.h"
#include "Data.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "TiposAdo.h"

using namespace db;
using teste::erroDe;

class CommandBanco : public BancoFixture {
protected:
    void SetUp() override
    {
        BancoFixture::SetUp();
        // The skip in the base SetUp only returns from that function, so without this check the
        // INSERT would run on a connection that was never opened.
        if (IsSkipped())
            return;
        // Rows 1 and 2 sit on the first and last second of 5 March, and row 3 on the midnight that
        // follows.
        conexao.Execute(QStringLiteral(
            "INSERT INTO Valores (Cd_Chave, Nr_Byte, Fl_Logico, Dt_Data, Ds_Texto) VALUES "
            "(1, 1, 1, '2009-03-05 00:00:00', 'um');"
            "INSERT INTO Valores (Cd_Chave, Nr_Byte, Fl_Logico, Dt_Data, Ds_Texto) VALUES "
            "(2, 1, 0, '2009-03-05 23:59:59', 'dois');"
            "INSERT INTO Valores (Cd_Chave, Nr_Byte, Fl_Logico, Dt_Data, Ds_Texto) VALUES "
            "(3, 2, 0, '2009-03-06 00:00:00', 'tres')"));
    }

    // Unlike the fixture's set of the same name, which it hides, this list keeps the order and any
    // repeats the recordset gives.
    QList<int> chaves(Recordset rs)
    {
        QList<int> lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista << rs.Fields(0).Value().paraLong();
        return lista;
    }
};

TEST_F(CommandBanco, ParametrosPosicionaisConvertidosPeloTipoAdo)
{
    Command c(&conexao, QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Fl_Logico = ? AND Nr_Byte = ? "
                                       "AND Dt_Data BETWEEN ? AND ? ORDER BY Cd_Chave"));
    c.adicionarParametro(adBoolean);
    c.adicionarParametro(adUnsignedTinyInt);
    c.adicionarParametro(adDate, Data::civil(QDate(2009, 3, 5), QTime(0, 0)));
    c.adicionarParametro(adDate, Data::civil(QDate(2009, 3, 5), QTime(23, 59, 59)));
    struct Caso {
        Variant logico;
        Variant tipo;
        QList<int> esperado;
    };
    const Caso casos[] = {
        {false, int32_t(1), {2}},
        {true, QStringLiteral("1"), {1}},  // a text for a byte parameter is converted
        {int32_t(0), uint8_t(2), {}},      // the next day's midnight is outside
    };
    // One command serves every case: only positions 0 and 1 are replaced, and the two dates stay
    // bound. With false and 1, row 1 fails on the flag and row 3 on the byte, which leaves key 2.
    for (const Caso& k : casos) {
        c.setValorParametro(0, k.logico);
        c.setValorParametro(1, k.tipo);
        EXPECT_EQ(chaves(c.Execute()), k.esperado);
    }
}

TEST_F(CommandBanco, ValoresNuncaEntramNoTextoDoSql)
{
    Command c(&conexao, QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Ds_Texto = ?"));
    // The whole text is compared as one value, and no row holds it. Pasted into the SQL, its OR
    // would have kept every row.
    EXPECT_TRUE(chaves(c.Execute({QStringLiteral("x' OR '1'='1")})).isEmpty());
    EXPECT_EQ(chaves(c.Execute({QStringLiteral("dois")})), QList<int>{2});
}

TEST_F(CommandBanco, ContagemDeParametrosConferidaEErrosDoSqlNumerados)
{
    // The question mark inside quotes is text and not a parameter, so one value is enough for this
    // command and none is too few.
    Command c(&conexao, QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Cd_Chave = ? AND Ds_Texto <> '?'"));
    const Erro faltando = erroDe([&] { c.Execute(); });
    EXPECT_EQ(faltando.numero(), ErroAdo::ParametroSemValor);
    EXPECT_EQ(faltando.fonte(), QStringLiteral("Command.Execute"));
    EXPECT_EQ(chaves(c.Execute({int32_t(3)})), QList<int>{3});

    Command ruim(&conexao, QStringLiteral("SELECT Nada FROM TabelaQueNaoExiste WHERE x = ?"));
    const Erro e = erroDe([&] { ruim.Execute({int32_t(1)}); });
    EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("TabelaQueNaoExiste"))) << e.descricao().toStdString();

    // Inside a transaction the failed command leaves the transaction usable.
    conexao.BeginTrans();
    // PostgreSQL refuses every statement after an error until a rollback, so the DELETE below
    // passes only if the failure was undone on its own.
    EXPECT_EQ(erroDe([&] { ruim.Execute({int32_t(1)}); }).numero(), ErroAdo::ErroNoComando);
    conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave = 3"));
    conexao.CommitTrans();
    EXPECT_EQ(chaves(Command(&conexao, QStringLiteral("SELECT Cd_Chave FROM Valores ORDER BY 1")).Execute()),
              (QList<int>{1, 2}));
}
