/*
 * Runs two sales reports of the company's data access over small hand-made data: meter readings
 * and litres by nozzle, and contribution margin by product and day. Both fixtures seed their rows
 * in dados() and read a report through a linhas() helper, which turns each record into one line of
 * text, so a single comparison covers which rows come out, their figures and their rounding. The
 * nozzle tests add their own fills, since the edges of the period are what they probe. Tests that
 * close the shared connection open it again before they end.
 */
#include "BancoComCatalogo.h"
#include "VendasDeCombustivel.h"

#include "DALEmpresaUsuaria.h"
#include "Data.h"

#include <algorithm>

namespace {

// Nozzles 1 to 3 of company 1, and nozzle 4 whose product is not registered.
class EncerrantesTest : public BancoComDAL<DALEmpresaUsuaria> {
protected:
    EncerrantesTest() = default;

    void dados() override
    {
        // The report is called with dates alone, so the company is put in the DAL's record
        // beforehand; the fill of company 2 in the boundary test must then stay out of the
        // figures.
        dal.ObVO().setCd_PessoaUsuaria(1);
        const auto sql = [&](const QString& s) { executar(s); };
        vendas::grupo(sql, 1, "COMBUSTIVEIS");
        vendas::produto(sql, 3, "GASOLINA COMUM", 1, true);
        vendas::produto(sql, 1, "OLEO DIESEL", 1, true);
        bico(1, "01", 3);
        bico(2, "02", 1);
        bico(3, "03", 3);
        // Product 99 has no row, and nozzle 4 is in no expected list: a nozzle without a
        // registered product drops out of the report.
        bico(4, "04", 99);
    }

    // The code repeats in the labels because arg() fills every %1 at once: bico(2, "02", 1) stores
    // B2 and N2.
    void bico(int codigo, const char* endereco, int produto)
    {
        executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto, "
                                "Ds_Bomba, Ds_Bico) VALUES (1, %1, '%2', %3, 'B%1', 'N%1')")
                     .arg(codigo)
                     .arg(QLatin1String(endereco))
                     .arg(produto));
    }

    // A fill carries the nozzle's logical address, not its code, so company and address together
    // tie it to a row made by bico().
    void abastecimento(int empresa, int codigo, const char* endereco, const char* termino, double encerrante,
                       double litros)
    {
        executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                "Dt_Termino, No_EncerranteFechamento, Qt_Litros) VALUES (%1, %2, '%3', '%4', %5, %6)")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(QLatin1String(endereco))
                     .arg(QLatin1String(termino))
                     .arg(encerrante)
                     .arg(litros));
    }

    // Each nozzle's row as "Cd_Bomba Ds_Bomba/Ds_Bico produto: inicial final litros".
    QStringList linhas(QDate inicio, QDate fim)
    {
        // The hours are there to be ignored: a start taken at 15:00 would lose the fill at
        // 00:00:00 of the first day, and an end taken at 08:00 the one at 18:00 of the last.
        db::Recordset rs = dal.rsEncerranteInicialFinalEVenda(Data::civil(inicio, QTime(15, 0)), Data::civil(fim, QTime(8, 0)));
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2/%3 %4: %5 %6 %7")
                     .arg(QString::number(rs.valor(QStringLiteral("Cd_Bomba")).paraLong()),
                          rs.valor(QStringLiteral("Ds_Bomba")).paraString(),
                          rs.valor(QStringLiteral("Ds_Bico")).paraString(),
                          rs.valor(QStringLiteral("Nm_Produto")).paraString(),
                          QString::number(rs.valor(QStringLiteral("No_EncerranteInicial")).paraDouble()),
                          QString::number(rs.valor(QStringLiteral("No_EncerranteFinal")).paraDouble()),
                          QString::number(rs.valor(QStringLiteral("SomaDeQt_Litros")).paraDouble()));
        return r;
    }
};

TEST_F(EncerrantesTest, TotalizadoresEVolumePorBicoNasFronteirasDoPeriodo)
{
    // Nozzle 1: two before the period (the later at 23:59:59 of the eve), one
    // at 00:00:00 of the first day, one at 18:00 and one at 23:59:59 of the
    // last day, one at 00:00:00 after it.
    abastecimento(1, 101, "01", "2024-03-09 10:00:00", 1000, 10);
    abastecimento(1, 105, "01", "2024-03-09 23:59:59", 1020, 20);
    abastecimento(1, 110, "01", "2024-03-10 00:00:00", 1050, 30);
    abastecimento(1, 115, "01", "2024-03-12 18:00:00", 1090, 40);
    abastecimento(1, 120, "01", "2024-03-12 23:59:59", 1100, 50);
    abastecimento(1, 130, "01", "2024-03-13 00:00:00", 1200, 100);
    // Nozzle 2: the larger key ended first, and its reading is the one taken.
    abastecimento(1, 200, "02", "2024-03-11 15:00:00", 500, 5);
    abastecimento(1, 190, "02", "2024-03-11 16:00:00", 510, 10);
    // Another company's nozzle at the same address.
    abastecimento(2, 300, "01", "2024-03-11 12:00:00", 9999, 999);

    // Nozzle 1 opens at 1020, the last reading of the eve, and sells 30 + 40 + 50 = 120 litres;
    // its final reading is the 1090 of 18:00, as the fill at 23:59:59 counts for the litres but
    // not for the reading. Nozzle 2 has no earlier fill, so it opens at 0, and it closes at the
    // 500 of key 200 with 5 + 10 = 15 litres. Nozzle 3 sold nothing and still gets its row of
    // zeros.
    const QStringList esperado{QStringLiteral("1 B1/N1 GASOLINA COMUM: 1020 1090 120"),
                               QStringLiteral("2 B2/N2 OLEO DIESEL: 0 500 15"),
                               QStringLiteral("3 B3/N3 GASOLINA COMUM: 0 0 0")};
    EXPECT_EQ(linhas(QDate(2024, 3, 10), QDate(2024, 3, 12)), esperado);
    // The work tables do not outlive the call: the same connection runs it again.
    EXPECT_EQ(linhas(QDate(2024, 3, 10), QDate(2024, 3, 12)), esperado);
}

TEST_F(EncerrantesTest, ConjuntoDesligadoDaConexao)
{
    // The period below starts and ends on the same day, and a fill at 08:00 still falls inside it.
    abastecimento(1, 110, "01", "2024-03-10 08:00:00", 1050, 30);
    db::Recordset rs = dal.rsEncerranteInicialFinalEVenda(Data::civil(QDate(2024, 3, 10), QTime()),
                                                          Data::civil(QDate(2024, 3, 10), QTime()));
    // Closing before the first read shows that the rows were already fetched into the recordset.
    sistema.FecharConexao(QStringLiteral("Teste"));
    // One fill, yet three rows: the nozzles without sales are listed too, and the cursor stands on
    // nozzle 1.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("SomaDeQt_Litros")).paraDouble(), 30);
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(EncerrantesTest, SemConexaoAbertaFalhaComOMembroNaFonte)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = teste::erroDe([&] { dal.rsEncerranteInicialFinalEVenda(QDateTime(), QDateTime()); });
    // Each member adds its name at the end of the error's source, so the text must finish with the
    // report's own name.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALEmpresaUsuaria.rsEncerranteInicialFinalEVenda")))
        << e.fonte().toStdString();
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

class MargemTest : public BancoComDAL<DALEmpresaUsuaria> {
protected:
    MargemTest() = default;

    void dados() override
    {
        const auto sql = [&](const QString& s) { executar(s); };
        vendas::grupo(sql, 1, "COMBUSTIVEIS");
        vendas::grupo(sql, 2, "LOJA");
        vendas::produto(sql, 3, "GASOLINA COMUM", 1, true);
        vendas::produto(sql, 50, "AGUA MINERAL", 2, false);
        // Two sales of one unit at 2.346 on the first day: 2.35 each.
        vendas::movimento(sql, 1, 3, "2024-03-10 00:00:00", 20, 1, 2.346, 2);
        vendas::movimento(sql, 2, 3, "2024-03-10 00:00:00", 20, 1, 2.346, 2);
        // The cost has four places so that rounding the line shows: 10 x 4.1234 = 41.234 is kept
        // as 41.23.
        vendas::movimento(sql, 3, 3, "2024-03-12 00:00:00", 20, 10, 5, 4.1234);
        vendas::movimento(sql, 4, 3, "2024-03-11 00:00:00", 1, 500, 3, 3);  // a purchase
        vendas::movimento(sql, 5, 3, "2024-03-09 00:00:00", 20, 7, 5, 4);   // the day before
        vendas::movimento(sql, 6, 3, "2024-03-13 00:00:00", 20, 7, 5, 4);   // the day after
        vendas::movimento(sql, 7, 50, "2024-03-11 00:00:00", 20, 3, 1.5, 1);
    }

    QStringList linhas(bool somenteCombustiveis)
    {
        db::Recordset rs = dal.rsMargemContribuicaoPorProdutoEDia(Data::civil(QDate(2024, 3, 10), QTime()),
                                                                  Data::civil(QDate(2024, 3, 12), QTime()),
                                                                  somenteCombustiveis);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos{rs.valor(QStringLiteral("Dt_Emissao")).paraData().toString(QStringLiteral("dd")),
                               rs.valor(QStringLiteral("Nm_GrupoProduto")).paraString(),
                               rs.valor(QStringLiteral("Nm_Produto")).paraString()};
            // Four fixed places keep an average of 4.1230 apart from the 4.1234 that was stored.
            for (const char* c : {"Qt_Unidade", "Vl_VendaMedio", "Vl_TotalVenda", "Vl_CustoMedio", "Vl_TotalCusto",
                                  "Vl_MargemContribuicaoUnitaria", "Vl_TotalMargemContribuicao"})
                campos << QString::number(rs.valor(QLatin1String(c)).paraDouble(), 'f', 4);
            r << campos.join(QLatin1Char(' '));
        }
        std::sort(r.begin(), r.end());  // the days of one product come in no defined order
        return r;
    }
};

TEST_F(MargemTest, VendasPorDiaEProdutoArredondandoCadaLinha)
{
    // Each sale is rounded to cents before the sum: 2.35 + 2.35 = 4.70, where 2 x 2.346 = 4.692
    // would give 4.69. The averages come from the rounded totals, so day 12 has a unit cost of
    // 41.23 / 10 = 4.123 and a unit margin of (50 - 41.23) / 10 = 0.877.
    const QString dia10 = QStringLiteral("10 COMBUSTIVEIS GASOLINA COMUM 2.0000 2.3500 4.7000 2.0000 4.0000 0.3500 0.7000");
    const QString dia12 = QStringLiteral("12 COMBUSTIVEIS GASOLINA COMUM 10.0000 5.0000 50.0000 4.1230 41.2300 0.8770 8.7700");
    EXPECT_EQ(linhas(true), (QStringList{dia10, dia12}));
    // The shop's line lands between the others because linhas() sorts text that starts with the
    // day, which works as date order only within one month.
    EXPECT_EQ(linhas(false), (QStringList{dia10,
                                          QStringLiteral("11 LOJA AGUA MINERAL 3.0000 1.5000 4.5000 1.0000 3.0000 0.5000 1.5000"),
                                          dia12}));
}

}  // namespace
