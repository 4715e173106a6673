#include "ResultadoDeTeste.h"

#include "Recordset.h"

#include <map>

namespace {

// An account's consolidated row: its month and the month before.
struct Consolidado {
    QString resultado;
    QString anterior;
    bool operator==(const Consolidado&) const = default;
};

void PrintTo(const Consolidado& c, std::ostream* saida)
{
    *saida << "{" << c.resultado.toStdString() << ", " << c.anterior.toStdString() << "}";
}

class ConsolidarResultadoTest : public ResultadoDeTeste {
protected:
    // The rows of one month by account.
    std::map<int32_t, Consolidado> mes(int ano, int numero)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_ContaContabil, Vl_Resultado, Vl_Resultado01 FROM LanContaContabilConsolidado "
                               "WHERE Cd_PessoaUsuaria = 1 AND No_Ano = %1 AND No_Mes = %2")
                    .arg(ano)
                    .arg(numero),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const auto texto = [&](const char* coluna) {
            const Variant v = rs.valor(QLatin1String(coluna));
            return v.ehNull() ? QStringLiteral("Null") : v.paraCurrency().paraTextoSql();
        };
        std::map<int32_t, Consolidado> linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas[rs.valor(QStringLiteral("Cd_ContaContabil")).paraLong()] = {texto("Vl_Resultado"),
                                                                              texto("Vl_Resultado01")};
        return linhas;
    }

    void consolidado(int32_t conta, int ano, int numero, const char* resultado)
    {
        executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano, "
                                "No_Mes, Vl_Resultado) VALUES (1, %1, %2, %3, %4)")
                     .arg(conta)
                     .arg(ano)
                     .arg(numero)
                     .arg(QLatin1String(resultado)));
    }

    void apurar(const QDateTime& d)
    {
        fec.ObVO().Dt_FecDiario = d;
        QString resultado;
        ASSERT_TRUE(fec.ApurarResultado(resultado));
    }
};

// The month of a month-end day from all its postings (flagged or not, the
// next month's and the day's earlier closing left out), each level account beside the sum of its level-3
// accounts; a level account's own posting gives way to that sum.
TEST_F(ConsolidarResultadoTest, MesDoUltimoDiaComOsNiveis)
{
    consolidado(201, 2027, 3, "900");
    consolidado(301, 2027, 4, "-1");
    lancamento(1, 201, dia(1), "100", true, 6);
    lancamento(2, 201, dia(29), "50", false);
    lancamento(3, 202, dia(30), "25", false);
    lancamento(4, 301, dia(12), "-800", true, 10);
    lancamento(5, 20, dia(12), "7", false);
    lancamento(6, 201, dia(1, 5), "1000", true, 6);
    lancamento(7, 201, dia(31, 3), "1000", true, 6);
    // An earlier closing's posting of the day, removed before the month is summed.
    lancamento(8, 202, dia(30), "1000", true, 6);
    apurar(dia(30));
    const std::map<int32_t, Consolidado> esperado{
        {201, {"150", "900"}}, {202, {"25", "0"}}, {301, {"-800", "0"}}, {20, {"175", "0"}}, {1, {"175", "0"}},
        {10, {"0", "0"}},      {3, {"-800", "0"}}, {30, {"-800", "0"}},
    };
    EXPECT_EQ(mes(2027, 4), esperado);
    apurar(dia(30));
    EXPECT_EQ(mes(2027, 4), esperado) << "one row per account again";
}

// Accounts outside the chart's levels, as an old station's first account
// was made (no level codes) or with a sub-level but no level-1 code: the
// month still consolidates, each keeps its own month's sum and totals no
// other account, and the chart's level accounts are summed as ever.
TEST_F(ConsolidarResultadoTest, ContasForaDosNiveisGuardamASuaSoma)
{
    executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                            "Cd_Nivel3) VALUES (1, 40, Null, Null, Null), (1, 41, Null, 2, Null)"));
    lancamento(1, 40, dia(3), "60", true, 6);
    lancamento(2, 41, dia(4), "15", false);
    lancamento(3, 201, dia(5), "100", false);
    EXPECT_NO_THROW(apurar(dia(30)));
    const std::map<int32_t, Consolidado> esperado{
        {40, {"60", "0"}}, {41, {"15", "0"}}, {201, {"100", "0"}}, {20, {"100", "0"}}, {1, {"100", "0"}},
        {10, {"0", "0"}},  {3, {"0", "0"}},   {30, {"0", "0"}},
    };
    EXPECT_EQ(mes(2027, 4), esperado);
}

TEST_F(ConsolidarResultadoTest, SoOUltimoDiaDoMesConsolida)
{
    const struct {
        QDateTime dia;
        bool consolida;
    } casos[] = {
        {dia(30), true},           {dia(29), false},           {dia(28, 2, 2027), true},
        {dia(28, 2, 2028), false}, {dia(29, 2, 2028), true},   {dia(31, 12, 2010), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia.toString().toStdString());
        executar(QStringLiteral("DELETE FROM LanContaContabil"));
        executar(QStringLiteral("DELETE FROM LanContaContabilConsolidado"));
        const QDate d = c.dia.date();
        consolidado(202, d.year(), d.month(), "3");
        lancamento(1, 201, Data::civil(QDate(d.year(), d.month(), 1)), "40", false);
        apurar(c.dia);
        const std::map<int32_t, Consolidado> linhas = mes(d.year(), d.month());
        if (c.consolida) {
            EXPECT_EQ(linhas.count(202), 0u) << "the month is removed first";
            ASSERT_EQ(linhas.count(201), 1u);
            EXPECT_EQ(linhas.at(201).resultado, QStringLiteral("40"));
            EXPECT_EQ(linhas.at(1).resultado, QStringLiteral("40"));
        } else {
            EXPECT_EQ(linhas.size(), 1u);
        }
    }
}

// A month-end without postings keeps the month as it was, level rows too.
TEST_F(ConsolidarResultadoTest, MesSemLancamentosFicaComoEstava)
{
    consolidado(202, 2027, 4, "3");
    consolidado(1, 2027, 4, "9");
    lancamento(1, 201, dia(1, 5), "40", false);
    apurar(dia(30));
    EXPECT_EQ(mes(2027, 4), (std::map<int32_t, Consolidado>{{202, {"3", "Null"}}, {1, {"9", "Null"}}}));
}

TEST_F(ConsolidarResultadoTest, SomaDoResultadoSoDasContasDeNivel3)
{
    fec.ObVO().Dt_FecDiario = dia(1);
    db::Recordset vazio = fec.Rs_SomaResultado();
    ASSERT_EQ(vazio.RecordCount(), 1);
    EXPECT_TRUE(vazio.valor(QStringLiteral("SomaDeVl_Resultado")).ehNull());
    EXPECT_TRUE(vazio.valor(QStringLiteral("SomaDeVl_Resultado12")).ehNull());

    consolidado(201, 2027, 3, "900");
    lancamento(1, 201, dia(3), "100", false);
    lancamento(2, 301, dia(4), "-30", false);
    apurar(dia(30));
    fec.ObVO().Dt_FecDiario = dia(1);
    db::Recordset rs = fec.Rs_SomaResultado();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.valor(QStringLiteral("SomaDeVl_Resultado")).paraCurrency(), Currency::deInteiro(70));
    EXPECT_EQ(rs.valor(QStringLiteral("SomaDeVl_Resultado01")).paraCurrency(), Currency::deInteiro(900));
    EXPECT_EQ(rs.valor(QStringLiteral("SomaDeVl_Resultado02")).paraCurrency(), Currency());
}

}  // namespace
