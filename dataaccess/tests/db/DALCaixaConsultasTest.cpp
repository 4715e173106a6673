/*
 * Runs DALCaixa's reads for one shift against a database whose rows the fixture writes, and
 * compares the rows and sums that come back. dados() fills the tables and then sets company and
 * shift in dal.ObVO(), so a test asks about another shift by changing Cd_Caixa there. venda and
 * recebimento write sales and receipts, and linhas turns a recordset into sorted text. Tests add
 * rows on top of the shared ones, so a new row in dados() can change several expected results.
 */
#include "CuponsDeTeste.h"

#include "DALCaixa.h"

namespace {

using teste::dia;
using teste::reais;

const QString emissao = dia(17, 12, 2026);

// Shift 4 of company 1 with coupons of every kind and their receipts, shift 9
// beside it; nozzles with and without fuellings.
class DALCaixaConsultasTest : public teste::CuponsNoBanco<DALCaixa> {
protected:
    void dados() override
    {
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", "4"}, {"Cd_Funcionario", "10"},
                                          {"No_Sequencial", "2"}, {"Dt_Abertura", emissao}});
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", "9"}, {"Cd_Funcionario", "10"},
                                          {"No_Sequencial", "3"}, {"Dt_Abertura", emissao}});
        venda(1, 4, "21", "50", "0", "'10:00:00'");  // no receipt
        venda(2, 4, "22", "30", "0", "'09:00:00'");  // paid exactly, partly from shift 9
        venda(3, 4, "21", "20", "0", "'11:00:00'");  // paid short
        venda(4, 4, "21", "0", "0", "'08:00:00'");   // total 0
        venda(5, 4, "21", "40", "1", "'07:00:00'");  // deleted
        venda(6, 4, "11", "60", "0", "'12:00:00'");  // credit sale
        venda(7, 9, "21", "70", "0", "'06:00:00'");  // another shift
        // Receipts 1 and 2 settle coupon 2 together, 20 + 10 = 30. Receipt 2 belongs to shift 9,
        // so a sum limited to shift 4 would find 20 and list the coupon as short.
        recebimento(1, 4, 2, "20", 5);
        recebimento(2, 9, 2, "10", 5);
        recebimento(3, 4, 3, "15", 5);
        // Another receipt type and no coupon: its 7 must stay out of the cash sum.
        recebimento(4, 4, 0, "7", 6);
        // Of the seeded types, 2 (other cash receipts) and 1, a credit too.
        inserir(QStringLiteral("DivergenciaCaixa"), {{"Cd_Caixa", "4"}, {"Cd_TipoDivergenciaCaixa", "2"}, {"Vl_Divergencia", "8.5"}});
        inserir(QStringLiteral("DivergenciaCaixa"), {{"Cd_Caixa", "4"}, {"Cd_TipoDivergenciaCaixa", "1"}, {"Vl_Divergencia", "99"}});
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Cd_Caixa = 4;
    }

    // hora arrives with its SQL quotes already in the text, while the numeric arguments are bare.
    void venda(int numero, int caixa, const char* tipo, const char* total, const char* excluido, const char* hora)
    {
        cupom(1, numero, emissao,
              {{"Cd_Caixa", QString::number(caixa)},
               {"Tp_Venda", tipo},
               {"Vl_TotalLiquido", total},
               {"Ic_Excluido", excluido},
               {"Hr_Emissao", hora}});
    }

    // A receipt of the shift, linked to the coupon when one is given.
    void recebimento(int numero, int caixa, int cupomPago, const char* valor, int tipo)
    {
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"},
                                                {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", QString::number(caixa)},
                                                {"Cd_TipoRecebimento", QString::number(tipo)},
                                                {"Vl_Recebimento", valor}});
        if (cupomPago)
            inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"},
                                                         {"No_Impressora", "1"},
                                                         {"No_CupomFiscal", QString::number(cupomPago)},
                                                         {"Dt_Emissao", emissao},
                                                         {"No_Recebimento", QString::number(numero)}});
    }

    // "column=value" of each row, so a test states the rows it expects.
    static QStringList linhas(db::Recordset& rs, const QStringList& colunas)
    {
        QStringList r;
        // Leaves the caller's recordset at its end, so a caller that wants the rows again must
        // call MoveFirst.
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (const QString& c : colunas) {
                const Variant v = rs.valor(c);
                valores << (v.ehNull() ? QStringLiteral("null") : v.paraString());
            }
            r << valores.join(QLatin1Char(' '));
        }
        // Sorting frees the comparison from the query's row order, so a test of the order itself
        // cannot use this helper.
        r.sort();
        return r;
    }
};

// Only settled-sale coupons with a total whose receipts fall short or are
// missing; the snapshot outlives the connection.
TEST_F(DALCaixaConsultasTest, RecebimentosETrocoSoOsQueNaoFecham)
{
    QString texto = QStringLiteral("do chamador");
    db::Recordset rs = dal.Rs_RecebimentosETroco(texto);
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(texto, QStringLiteral("do chamador"));
    // Coupon 2 is settled, 4 has total 0, 5 is deleted, 6 is a credit sale and 7 is shift 9's. The
    // 2 and the 10 come from the Caixa row of shift 4.
    EXPECT_EQ(linhas(rs, {"No_CupomFiscal", "No_Sequencial", "Cd_Funcionario"}), (QStringList{"1 2 10", "3 2 10"}));
    rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
        // A coupon without receipts has a Null sum, not zero, so a reader must test for Null
        // before using the amount.
        const Variant soma = rs.valor(QStringLiteral("SomaVl_Recebimento"));
        if (rs.valor(QStringLiteral("No_CupomFiscal")).paraLong() == 1)
            EXPECT_TRUE(soma.ehNull());
        else
            EXPECT_EQ(soma.paraCurrency(), reais("15"));
    }
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// 10.10 + 20.20 is 30.30 to the cent, though not in binary floating point.
TEST_F(DALCaixaConsultasTest, RecebimentosETrocoComparaOsCentavos)
{
    // As doubles the two receipts add up to just under 30.30, so a floating-point comparison would
    // list coupon 8 as short.
    venda(8, 4, "21", "30.30", "0", "'13:00:00'");
    recebimento(8, 4, 8, "10.10", 5);
    recebimento(9, 4, 8, "20.20", 5);
    QString texto;
    db::Recordset rs = dal.Rs_RecebimentosETroco(texto);
    EXPECT_EQ(linhas(rs, {"No_CupomFiscal"}), (QStringList{"1", "3"}));
}

TEST_F(DALCaixaConsultasTest, CuponsVivosPorHoraDeEmissao)
{
    db::Recordset rs = dal.Rs_CuponsFiscais();
    QList<int64_t> numeros;
    for (; !rs.Eof(); rs.MoveNext())
        numeros << rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
    // Hours run from 08:00 (coupon 4) to 12:00 (coupon 6); total 0 and credit sales stay in.
    // Coupons 5 (deleted, 07:00) and 7 (shift 9, 06:00) are the earliest, so either would show up
    // at the front if it slipped through.
    EXPECT_EQ(numeros, (QList<int64_t>{4, 2, 1, 3, 6}));

    dal.ObVO().Cd_Caixa = 8;
    EXPECT_TRUE(dal.Rs_CuponsFiscais().Eof());
}

TEST_F(DALCaixaConsultasTest, VolumePorBicoComAbastecimentos)
{
    produto(1, "GASOLINA", 1, true);
    // Nozzle 2 gets no fuelling, and nozzle 3 points to product 7, which this test does not
    // create; neither may give a row.
    for (const auto& [bomba, bico, produtoDoBico] : {std::tuple{1, "01", 1}, std::tuple{2, "02", 1}, std::tuple{3, "03", 7}})
        inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"},
                                          {"Cd_Bomba", QString::number(bomba)},
                                          {"De_EnderecoLogicoBico", QStringLiteral("'%1'").arg(QLatin1String(bico))},
                                          {"Cd_Produto", QString::number(produtoDoBico)},
                                          {"No_UltEncerrante", "1000.5"},
                                          {"No_UltEncerranteAutomacao", "990"}});
    int codigo = 0;
    // Fuellings name the nozzle by its logical address, not by Cd_Bomba, and the rows written here
    // carry no shift.
    for (const auto& [bico, litros] : {std::pair{"01", "10"}, std::pair{"01", "2.5"}, std::pair{"03", "4"}})
        inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_Abastecimento", QString::number(++codigo)},
                                                  {"De_EnderecoLogicoBico", QStringLiteral("'%1'").arg(QLatin1String(bico))},
                                                  {"Qt_Litros", litros}});
    db::Recordset rs = dal.Rs_VolumeCombustiveisVendidos();
    // 10 + 2.5 litres at address 01 make 12.5, written with a decimal comma by paraString.
    EXPECT_EQ(linhas(rs, {"Cd_Bomba", "Nm_Produto", "SomaDeQt_Litros", "No_UltEncerrante"}),
              (QStringList{"1 GASOLINA 12,5 1000,5"}));
}

TEST_F(DALCaixaConsultasTest, SomasEmDinheiro)
{
    // Receipts 1 and 3 give 20 + 15; receipt 2, of the same type, is left out because it is shift
    // 9's.
    EXPECT_EQ(dal.ValorRecebimentosEmDinheiro(), reais("35"));
    EXPECT_EQ(dal.ValorOutrosRecebimentosEmDinheiro(), reais("8.5"));
    // A shift without rows sums to zero instead of failing on a Null sum.
    dal.ObVO().Cd_Caixa = 8;
    EXPECT_EQ(dal.ValorRecebimentosEmDinheiro(), Currency());
    EXPECT_EQ(dal.ValorOutrosRecebimentosEmDinheiro(), Currency());
}

}  // namespace
