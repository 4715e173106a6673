/*
 * Checks CalcularCaixa, which works out a shift's totals from coupons, items, receipts, fuellings
 * and divergences and writes them to the record behind dal.ObVO(). The calculation also deletes
 * some receipts, so one test lists those that remain. The seed sets rows that count beside near
 * misses: deleted, of another company or of another shift, with amounts that would visibly alter a
 * total. Each test calls caixa() to clear and key the record, may preset a field, runs the
 * calculation and reads the same record back.
 */
#include "CuponsDeTeste.h"

#include "DALCaixa.h"

namespace {

using teste::Colunas;
using teste::reais;

// Coupons, their items and the link from a receipt to its coupon all carry this date, so it must
// be the same in each.
const QString emissao = teste::dia(17, 12, 2026);

// One small shift (4) beside another (9): coupons live and deleted of every
// sale kind, items of fuel, goods and services, receipts of sales (linked,
// unlinked, unlinked without a document), supplies of two companies, a
// receivable's receipt, fuellings and divergences of both natures.
class DALCaixaTotaisTest : public teste::CuponsNoBanco<DALCaixa> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 1);
        produto(3, "LAVAGEM", 2);

        venda(1, 4, "21", "100", "2", "0");
        // The first coupon adds 50 of fuel, 0.12 of goods and 20 of services. The deleted item
        // would add 15 of fuel, and the item without a product row belongs to no total.
        item(1, 1, emissao, 1, 1, "10", "5");
        item(1, 1, emissao, 2, 2, "0.5", "0.25");  // 0.125: half to the even cent
        item(1, 1, emissao, 3, 3, "1", "20");
        item(1, 1, emissao, 4, 1, "3", "5", {{"Ic_Excluido", "1"}});
        item(1, 1, emissao, 5, 99, "1", "7");  // no product row
        // Deleted as a whole: neither its 40 of credit, its discount of 1 nor its 10 of fuel may
        // count, although its item is not marked as deleted.
        venda(2, 4, "11", "40", "1", "1");
        item(1, 2, emissao, 1, 1, "2", "5");
        // Of the sale kinds seeded, 11 and 20 count as credit: 30 + 15 = 45. Kinds 21 and 22 do
        // not, but their items still enter the item totals.
        venda(3, 4, "11", "30", "0", "0");
        item(1, 3, emissao, 1, 2, "3", "10");
        venda(4, 4, "20", "15", "0", "0");
        item(1, 4, emissao, 1, 3, "1", "15");
        venda(5, 4, "22", "8", "0", "0");
        item(1, 5, emissao, 1, 2, "1", "8");
        venda(6, 9, "11", "1000", "0", "0");
        item(1, 6, emissao, 1, 1, "200", "5");

        // This receipt stays because the row inserted next links it to coupon 1.
        recebimento(1, 1, 4, "20", "'CUPOM'", "0", "100");
        inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"},
                                                     {"No_Impressora", "1"},
                                                     {"No_CupomFiscal", "1"},
                                                     {"Dt_Emissao", emissao},
                                                     {"No_Recebimento", "1"}});
        // Same kind as the first but with no link to a coupon, so the calculation deletes it and
        // its 12 enters no total.
        recebimento(1, 2, 4, "20", "'DINHEIRO'", "0", "12");
        recebimento(1, 3, 4, "20", "'SUPRIMENTO'", "1", "50");
        // Company 2's supply is left out of Vl_Suprimento, which stays 50, yet its 5 counts in
        // Vl_Recebimentos: 100 + 50 + 5 + 25 + 3 = 183.
        recebimento(2, 4, 4, "20", "'SUPRIMENTO'", "1", "5");
        recebimento(1, 5, 4, "10", "'DUP'", "0", "25");
        // Without a link as well, but its document is NULL, so it is kept and its 3 counts.
        recebimento(1, 6, 4, "20", "NULL", "0", "3");
        recebimento(1, 7, 9, "10", "'DUP'", "0", "999");

        // Only the first is pending for shift 4: the second has Ic_Baixado set and the third
        // belongs to shift 9.
        abastecimento(1, 4, "7.5", "0");
        abastecimento(2, 4, "9", "1");
        abastecimento(3, 9, "100", "0");

        // The seeded types: 1 a credit, 3 and 5 debits.
        divergencia(4, 1, "4");
        divergencia(4, 3, "6");
        divergencia(4, 5, "1.5");
        divergencia(9, 3, "80");
    }

    void venda(int numero, int caixa, const char* tipo, const char* total, const char* desconto, const char* excluido)
    {
        cupom(1, numero, emissao,
              {{"Cd_Caixa", QString::number(caixa)},
               {"Tp_Venda", tipo},
               {"Vl_TotalLiquido", total},
               {"Vl_DescontoCF", desconto},
               {"Ic_Excluido", excluido}});
    }

    // documento is pasted in as SQL, so a text comes with its quotes and NULL without them.
    void recebimento(int empresa, int numero, int caixa, const char* docDebito, const char* documento,
                     const char* suprimento, const char* valor)
    {
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", QString::number(caixa)},
                                                {"Tp_DocDebito", docDebito},
                                                {"Nm_IdDocumentoRec", documento},
                                                {"Ic_Suprimento", suprimento},
                                                {"Vl_Recebimento", valor}});
    }

    void abastecimento(int codigo, int caixa, const char* total, const char* baixado)
    {
        inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_Abastecimento", QString::number(codigo)},
                                                  {"Cd_Caixa", QString::number(caixa)},
                                                  {"Vl_Total", total},
                                                  {"Ic_Baixado", baixado}});
    }

    void divergencia(int caixa, int tipo, const char* valor)
    {
        inserir(QStringLiteral("DivergenciaCaixa"), {{"Cd_Caixa", QString::number(caixa)},
                                                     {"Cd_TipoDivergenciaCaixa", QString::number(tipo)},
                                                     {"Vl_Divergencia", valor}});
    }

    // Surplus 1 and shortage 0.5 are inputs the calculation does not find in the tables. They
    // differ so that swapping their signs would alter Vl_Diferenca.
    VOCaixa& caixa(int32_t codigo)
    {
        VOCaixa& c = dal.ObVO();
        c.Default();
        c.Cd_PessoaUsuaria = 1;
        c.Cd_Caixa = codigo;
        c.Vl_SobraSangria = reais("1");
        c.Vl_FaltaSangria = reais("0.5");
        return c;
    }
};

TEST_F(DALCaixaTotaisTest, TotaisDoCaixa)
{
    // The commission is preset to show that the calculation neither clears it nor lets it into
    // another total.
    caixa(4).Vl_Comissao = reais("3");
    dal.CalcularCaixa();
    const VOCaixa& c = dal.ObVO();
    struct Total {
        const char* nome;
        Currency obtido;
        const char* esperado;
    };
    // Debits are 50 + 38.12 + 35 + 50 + 25 + 7.5 + 7.5 less the discount 2, which is 211.12.
    // Credits are 183 + 45 + 4 = 232. The difference adds the surplus and takes off the shortage:
    // 232 - 211.12 + 1 - 0.5 = 21.38. Goods are 0.12 + 30 + 8.
    const Total totais[] = {
        {"Vl_TotCombustiveisVend", c.Vl_TotCombustiveisVend, "50"},
        {"Vl_TotProdutosVend", c.Vl_TotProdutosVend, "38.12"},
        {"Vl_TotServicos", c.Vl_TotServicos, "35"},
        {"Vl_DescontoCF", c.Vl_DescontoCF, "2"},
        {"Vl_Suprimento", c.Vl_Suprimento, "50"},
        {"Vl_TotContasRec", c.Vl_TotContasRec, "25"},
        {"Vl_Recebimentos", c.Vl_Recebimentos, "183"},
        {"Vl_VendaCredito", c.Vl_VendaCredito, "45"},
        {"Vl_AbastecimentosPendentes", c.Vl_AbastecimentosPendentes, "7.5"},
        {"Vl_OutrosDebitos", c.Vl_OutrosDebitos, "7.5"},
        {"Vl_OutrosCreditos", c.Vl_OutrosCreditos, "4"},
        {"Vl_TotDebitos", c.Vl_TotDebitos, "211.12"},
        {"Vl_TotCreditos", c.Vl_TotCreditos, "232"},
        {"Vl_Diferenca", c.Vl_Diferenca, "21.38"},
        {"Vl_Comissao", c.Vl_Comissao, "3"},
    };
    for (const Total& t : totais)
        EXPECT_EQ(t.obtido, reais(t.esperado)) << t.nome << " " << t.obtido.paraTextoSql().toStdString();

    // Only the unlinked sale receipt with a document went.
    QList<int64_t> restantes;
    db::Recordset rs;
    // Reads every company and shift, so a deletion reaching beyond shift 4 would show too.
    rs.Open(QStringLiteral("SELECT No_Recebimento FROM Recebimento ORDER BY No_Recebimento"), &sistema.ConnectionDb());
    for (; !rs.Eof(); rs.MoveNext())
        restantes << rs.valor(QStringLiteral("No_Recebimento")).paraLong();
    EXPECT_EQ(restantes, (QList<int64_t>{1, 3, 4, 5, 6, 7}));
}

// Each item is its quantity times its price worked out exactly and rounded
// once to the cent: 1,611 x 9,91 = 15,96501 is 15,97, the stored 0,29401621
// litres at 5,799 are 1,70500000179 and so 1,71, and 3 x 1,175 a tie to 3,52.
TEST_F(DALCaixaTotaisTest, CadaItemEOProdutoExatoArredondadoUmaVez)
{
    // Shift 11 has no other rows, so each total is the value of one item. Rounding first to four
    // decimals would give 15.9650 and 1.7050, both ties, and end at 15.96 and 1.70.
    venda(7, 11, "21", "21.2", "0", "0");
    item(1, 7, emissao, 1, 2, "1.611", "9.91");
    item(1, 7, emissao, 2, 1, "0.29401621", "5.799");
    item(1, 7, emissao, 3, 3, "3", "1.175");
    caixa(11);
    dal.CalcularCaixa();
    const VOCaixa& c = dal.ObVO();
    EXPECT_EQ(c.Vl_TotProdutosVend, reais("15.97"));
    EXPECT_EQ(c.Vl_TotCombustiveisVend, reais("1.71"));
    EXPECT_EQ(c.Vl_TotServicos, reais("3.52"));
}

TEST_F(DALCaixaTotaisTest, CaixaVazioSoTemASobraMenosAFalta)
{
    // No seeded row belongs to shift 5. The preset 10 must give way to zero, which shows that an
    // empty sum overwrites the old total.
    caixa(5).Vl_Recebimentos = reais("10");
    dal.CalcularCaixa();
    const VOCaixa& c = dal.ObVO();
    for (const Currency total : {c.Vl_TotCombustiveisVend, c.Vl_TotProdutosVend, c.Vl_TotServicos, c.Vl_DescontoCF,
                                 c.Vl_Suprimento, c.Vl_TotContasRec, c.Vl_Recebimentos, c.Vl_VendaCredito,
                                 c.Vl_AbastecimentosPendentes, c.Vl_OutrosDebitos, c.Vl_OutrosCreditos,
                                 c.Vl_TotDebitos, c.Vl_TotCreditos})
        EXPECT_EQ(total, Currency());
    EXPECT_EQ(c.Vl_Diferenca, reais("0.5"));
}

// A failing step names itself, then the whole.
TEST_F(DALCaixaTotaisTest, FalhaNomeiaOPassoEOTodo)
{
    // Dropping the table breaks the divergence steps alone, so the ones before them still run.
    executar(QStringLiteral("DROP TABLE DivergenciaCaixa"));
    caixa(4);
    const Erro e = teste::erroDe([&] { dal.CalcularCaixa(); });
    // The source grows outwards as the error passes up: first the step that failed, then the
    // method that called it.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALCaixa.CalcularOutrosDebitos -> DALCaixa.CalcularCaixa")))
        << e.fonte().toStdString();
    EXPECT_EQ(dal.ObVO().Vl_AbastecimentosPendentes, reais("7.5")) << "earlier steps' totals stay";
}

}  // namespace
