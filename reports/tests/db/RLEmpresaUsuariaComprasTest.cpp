/*
 * Runs the tank reconciliation, purchase, billing, discount and receivables reports and the
 * product labels over prepared rows, then compares the previewed document with fixed texts, with
 * sums taken in SQL and with the text of its PDF. A test calls a report on r and then reads
 * ultimo(), the last document shown, so its checks have to come before the next report call. The
 * receivables summary and the labels read work tables that must be filled first, by resumo() or by
 * rsEtiquetaProdutos; the remaining rows come from the shared fixture. The period inicio to fim is
 * 5 to 6 March 2009.
 */
#include "ListasDaEmpresaNoBanco.h"

#include "DialetoSql.h"

namespace {

// The receivables summary as its filler leaves it: two groups in ascending
// order, the lines in the order written, values signed.
class RLEmpresaUsuariaComprasTest : public teste::ListasDaEmpresaNoBanco {
protected:
    // Tests that print the summary with rows have to call this first. No date is written with the
    // rows, so they cannot be told apart by period, and the sums checked against them select by
    // group number alone.
    void resumo()
    {
        // MARIA stands before JOAO and both share entry number 1, so neither the name nor the
        // number accounts for the order expected on the page. The values cover thousands
        // separators, 1234567.89 printing as 1.234.567,89, and a negative amount, -30.5 printing
        // as -30,50.
        const std::tuple<int, const char*, int, const char*, const char*, const char*> linhas[] = {
            {2, "RESUMO CONTAS A RECEBER", 1, "PESSOA - CONTA", "MARIA - 902", "100"},
            {2, "RESUMO CONTAS A RECEBER", 1, "PESSOA - CONTA", "JOAO - 903", "1234567.89"},
            {7, "RECEBIDAS NO PERIODO(*5)", 2, "RECEBIMENTO", "MARIA - 1", "-30.5"}};
        // The values reach inserir as SQL literals: texts get their quotes here, numbers go in as
        // they stand. Nothing is escaped, so a text with an apostrophe added to the table above
        // would break the statement.
        for (const auto& [grupo, nome, lancamento, rotulo, texto, valor] : linhas)
            inserir(QStringLiteral("TempContaAReceber10"),
                    {{"No_Grupo", QString::number(grupo)}, {"Nm_Grupo", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                     {"No_Lancamento", QString::number(lancamento)},
                     {"Label1", QStringLiteral("'%1'").arg(QLatin1String(rotulo))},
                     {"Ds_Lancamento", QStringLiteral("'%1'").arg(QLatin1String(texto))},
                     {"Vl_Lancamento", QLatin1String(valor)}});
    }
};

// Reconciliation, purchases, billing, discounts and the summary of the
// first company for 5 and 6 March: caption, title and body.
TEST_F(RLEmpresaUsuariaComprasTest, CadaListaComSeusCasos)
{
    resumo();
    // A case holds its name, the call, the preview caption, the title, the last column caption and
    // the texts that follow it. The lists fix how figures are derived: FILTRO has 5,0 units at an
    // average of 10,602, giving 53,01, and OLEO adds 29,33 for a total of 82,34. For discounts,
    // MARIA's 10,00 units sold at 2,90 against 3,00 give 1,00, and OLEO's 2,00 units at 1,00 off
    // give 2,00, hence 3,00. Billed values end in a blank that the sums do not have, and it has to
    // stay in the expected text.
    conferirListas({
        {"conciliação", [&] { r.RelatorioConciliacaoTanques(inicio, Data::civil(QDate(2009, 3, 6), QTime(23, 59, 59))); },
         "Conciliação", "CONCILIAÇÃO ESTOQUE COMBUSTÍVEIS - PERÍODO:05/03/2009 E 06/03/2009", "DIFERENÇA",
         // both ends of the period, to the second
         {"GASOLINA", "1", "05/03/09 00:00:00", "1,500", "GASOLINA", "1", "06/03/09 23:59:59", "-2,250"}},
        {"compras", [&] { r.RelatorioComprasSintetico(inicio, fim); }, "Compras (Sintético)",
         "COMPRAS - ENTRE:05/03/2009 E 06/03/2009", "ESTOQUE",
         // two purchases at two prices make one line of averages; a sale is
         // not counted
         {"VALOR TOTAL COMPRAS", "PERÍODO", "ESTOQUE", "FILTROS", "12", "FILTRO", "5,0", "10,602", "9,50", "53,01", "47,50", "SOMA", "5,0", "53,01", "47,50",
          "LUBRIFICANTES", "11", "OLEO", "4,0", "7,3325", "7,00", "29,33", "28,00", "SOMA", "4,0", "29,33", "28,00",
          "TOTAL CUSTO MÉDIO NO PERÍODO", "82,34", "TOTAL CUSTO MÉDIO DO ESTOQUE", "75,50"}},
        {"faturadas", [&] { r.RelatorioFaturamentoSintetico(inicio, fim); }, "Faturamento (Sintético)",
         "CONTAS FATURADAS - ENTRE:05/03/2009 E 06/03/2009", "VALOR",
         // an account not made by billing is left out
         {"FATURADO EM:", "quinta-feira, 05 de março de 2009", "JOAO", "903", "04/03/2009",
          "sábado, 21 de março de 2009", "1.234.567,89 ", "MARIA", "902", "05/03/2009", "sexta-feira, 20 de março de 2009",
          "100,00 ", "SOMA DIA", "1.234.667,89", "FATURADO EM:", "sexta-feira, 06 de março de 2009", "MARIA", "905",
          "06/03/2009", "domingo, 22 de março de 2009", "25,50 ", "SOMA DIA", "25,50", "TOTAL", "1.234.693,39"}},
        {"vendas com desconto", [&] { r.RelatorioVendasComDesconto(inicio, fim); }, "Produtos Vendido com Desconto",
         "VENDAS COM DESCONTO - ENTRE:05/03/2009 E 06/03/2009", "ACRES",
         // a sale above the list price shows only its increase; one product
         // at two prices to one customer makes two lines; coupons without a
         // customer form a group of an empty name
         {"SOMA", "DESC", "SOMA", "ACRES", "", "1", "GASOLINA", "1,00", "3,00", "3,20", "0,00", "0,20", "0,00", "0,20", "SOMA", "1,00", "0,00", "0,20",
          "MARIA", "1", "GASOLINA", "10,00", "3,00", "2,90", "0,10", "0,00", "1,00", "0,00", "1", "GASOLINA", "5,00",
          "3,00", "3,10", "0,00", "0,10", "0,00", "0,50", "11", "OLEO", "2,00", "10,00", "9,00", "1,00", "0,00", "2,00",
          "0,00", "SOMA", "17,00", "3,00", "0,50", "TOTAL", "18,00", "3,00", "0,70"}},
        {"resumo a receber", [&] { r.RelatorioResumoContasAReceber(inicio, fim); }, "Conta A Receber (Movimento)",
         "RESUMO CONTAS A RECEBER ENTRE:05/03/2009 E 06/03/2009", "RESUMO CONTAS A RECEBER ENTRE:05/03/2009 E 06/03/2009",
         // no column captions: the date and page line, then the groups
         {"05/03/2009 10:30 - PÁGINA: 1 DE 1 ", "RESUMO CONTAS A RECEBER", "PESSOA - CONTA", "VALOR", "MARIA - 902", "100,00", "JOAO - 903", "1.234.567,89",
          "TOTAL", "1.234.667,89", "RECEBIDAS NO PERIODO(*5)", "RECEBIMENTO", "VALOR", "MARIA - 1", "-30,50", "TOTAL",
          "-30,50"}},
    });
}

// A receivable stored with its time of day on the period's last day is
// listed, in its day's one group.
TEST_F(RLEmpresaUsuariaComprasTest, FaturadaComAHoraFicaNoSeuDia)
{
    // Account 908 comes out under JOAO, launched on 6 March and due on the 22nd. It joins account
    // 905, which the fixture already has on that day, so the day's group gets two lines.
    contaAReceber(1, 908, 60, 1, "NULL", 6, 1, "329.88", "329.88", 6, 22);
    // The launch date is rewritten to 19:49:12 of the same day. A report grouping by the raw
    // stored value would open a second heading for 6 March just for this account.
    executar(QStringLiteral("UPDATE ContaAReceber SET Dt_Lanc = %1 WHERE Cd_ContaAReceber = 908")
                 .arg(DialetoSql::dateTime(Data::civil(QDate(2009, 3, 6), QTime(19, 49, 12)))));
    // The 6 March sum becomes 329,88 + 25,50 = 355,38, and the total 1.234.667,89 + 355,38 =
    // 1.235.023,27. Account 908 comes before 905 because the lines of a day follow the customer's
    // name, JOAO before MARIA, and not the account number.
    conferirListas({
        {"faturadas", [&] { r.RelatorioFaturamentoSintetico(inicio, fim); }, "Faturamento (Sintético)",
         "CONTAS FATURADAS - ENTRE:05/03/2009 E 06/03/2009", "VALOR",
         {"FATURADO EM:", "quinta-feira, 05 de março de 2009", "JOAO", "903", "04/03/2009",
          "sábado, 21 de março de 2009", "1.234.567,89 ", "MARIA", "902", "05/03/2009", "sexta-feira, 20 de março de 2009",
          "100,00 ", "SOMA DIA", "1.234.667,89", "FATURADO EM:", "sexta-feira, 06 de março de 2009", "JOAO", "908",
          "06/03/2009", "domingo, 22 de março de 2009", "329,88 ", "MARIA", "905", "06/03/2009",
          "domingo, 22 de março de 2009", "25,50 ", "SOMA DIA", "355,38", "TOTAL", "1.235.023,27"}},
    });
}

// The returned value says nothing about whether a report was shown: it is false with rows and
// without them, so a caller cannot use it to detect an empty period.
TEST_F(RLEmpresaUsuariaComprasTest, FaturamentoRespondeFalsoSempre)
{
    EXPECT_FALSE(r.RelatorioFaturamentoSintetico(inicio, fim));
    // The period is reversed, from the 20th back to the 1st, so no date can lie within it.
    EXPECT_FALSE(r.RelatorioFaturamentoSintetico(teste::data(20), teste::data(1)));
    // Both calls reached the preview, the reversed period included: a period that selects nothing
    // still shows a document.
    EXPECT_EQ(visualizador.documentos.size(), 2u);
}

// Seven products written by the labels' filler print three to a row: the
// last row holds only the seventh, its free slots code 0 and no price.
TEST_F(RLEmpresaUsuariaComprasTest, SeteEtiquetasEmTresLinhas)
{
    QStringList produtos;
    // The fields are code, name, bar code and price, split by semicolons. The price has a decimal
    // comma, so for i = 2 the entry is "2;PRODUTO 2;789000002;2,5".
    for (int i = 1; i <= 7; ++i)
        produtos << QStringLiteral("%1;PRODUTO %1;78900000%1;%1,5").arg(i);
    // The filler takes all products in one string with a bar between them. It has to run before
    // EtiquetaProdutos, which receives no products itself and prints what the filler left.
    boEmpresa->rsEtiquetaProdutos(produtos.join(QLatin1Char('|')));
    r.EtiquetaProdutos();
    const Documento& d = ultimo();
    EXPECT_EQ(d.legenda, QStringLiteral("Etiqueta Produtos"));
    // An assertion that stops the test, because the checks below index page 0.
    ASSERT_EQ(d.paginas.size(), 1);
    // textos gives one slot's texts down the page, one for each row. Product i lands in row (i -
    // 1) / 3, counted from 0, and slot (i - 1) % 3 + 1: product 5 is in row 1, slot 2, and product
    // 7 opens row 2 in slot 1.
    EXPECT_EQ(d.paginas[0].textos("Nm_Produto1"), (QStringList{"PRODUTO 1", "PRODUTO 4", "PRODUTO 7"}));
    EXPECT_EQ(d.paginas[0].textos("Nm_Produto2"), (QStringList{"PRODUTO 2", "PRODUTO 5", ""}));
    EXPECT_EQ(d.paginas[0].textos("Nm_Produto3"), (QStringList{"PRODUTO 3", "PRODUTO 6", ""}));
    // A free slot differs by field: its name prints as an empty text, while its code prints as 0.
    EXPECT_EQ(d.paginas[0].textos("Cd_Produto3"), (QStringList{"3", "6", "0"}));
    EXPECT_EQ(d.paginas[0].textos("Cd_CodBarras1"), (QStringList{"789000001", "789000004", "789000007"}));
    // the form's mask "R$ "#.##0,00 kept as written, its point the decimal one
    EXPECT_EQ(d.paginas[0].textos("Vl_Preco1"), (QStringList{"R$ 1,5000", "R$ 4,5000", "R$ 7,5000"}));
    // An empty list means that no text at all was printed under this name, which is different from
    // a list holding an empty text.
    EXPECT_EQ(d.paginas[0].textos("Nm_Empresa"), QStringList{});
    EXPECT_EQ(sobrepostos(d), QStringList{});
    EXPECT_EQ(cortados(d), QStringList{});
}

// The printed sums against plain sums over the same selection.
TEST_F(RLEmpresaUsuariaComprasTest, TotaisSaoAsSomasDasLinhas)
{
    resumo();
    // The leading blank matters: the queries below end in the name of their date column and this
    // text is appended directly. Both ends of the period are included.
    const QString periodo = QStringLiteral(" BETWEEN ") + teste::dia(5) + QStringLiteral(" AND ") + teste::dia(6);
    r.RelatorioComprasSintetico(inicio, fim);
    // The one-element list also requires that the total appear just once on the page. Each ledger
    // line is rounded to the cent before adding, as rounding only the final sum could differ by a
    // cent. Kind 10 keeps the purchases and leaves the sale out.
    EXPECT_EQ(ultimo().paginas[0].textos("TotalCompra"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(ROUND(CAST(Qt_Unidade * Vl_Unitario AS NUMERIC), 2)) AS S"
                                                 " FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND No_Tipo = 10"
                                                 " AND Dt_Emissao")
                                  + periodo)});
    // The same purchase lines valued at the average cost stored with each of them instead of the
    // price paid: 47,50 + 28,00 = 75,50.
    EXPECT_EQ(ultimo().paginas[0].textos("TotalEstoque"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(ROUND(CAST(Qt_Unidade * Vl_CustoMedio AS NUMERIC), 2)) AS S FROM Cardex"
                                                 " WHERE Cd_PessoaUsuaria = 1 AND No_Tipo = 10 AND Dt_Emissao")
                                  + periodo)});
    r.RelatorioFaturamentoSintetico(inicio, fim);
    // Only accounts with the closing flag set count. This is the condition that keeps the account
    // not made by billing out of the sum.
    EXPECT_EQ(ultimo().paginas[0].textos("SomaTotalVl_Debito"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(Vl_Debito) AS S FROM ContaAReceber"
                                                 " WHERE Cd_PessoaUsuaria = 1 AND Ic_EFechamento <> 0 AND Dt_Lanc")
                                  + periodo)});
    r.RelatorioVendasComDesconto(inicio, fim);
    // The total is a quantity, 1 + 10 + 5 + 2 = 18,00. Comparing the two prices with <> takes in
    // sales above the list price as well as below it, and no customer table is joined, so coupons
    // without a customer still count.
    EXPECT_EQ(ultimo().paginas[0].textos("SomaTotalSomaDeQt_Unidade"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(I.Qt_Unidade) AS S FROM ItemCupomFiscal I"
                                                 " WHERE I.Cd_PessoaUsuaria = 1 AND I.Ic_Excluido = 0"
                                                 " AND I.Vl_UnitVenda <> I.Vl_UnitTabela AND I.Dt_Emissao")
                                      + periodo,
                                  "###,###,##0.00")});
    r.RelatorioResumoContasAReceber(inicio, fim);
    // The report prints one total for each group and none for the whole, so the list has two
    // entries in ascending group order: 1.234.667,89 for group 2 and -30,50 for group 7.
    EXPECT_EQ(ultimo().paginas[0].textos("Total"),
              (QStringList{somaSql(QStringLiteral("SELECT SUM(Vl_Lancamento) AS S FROM TempContaAReceber10"
                                                  " WHERE No_Grupo = 2"),
                                   "###,###,##0.00"),
                           somaSql(QStringLiteral("SELECT SUM(Vl_Lancamento) AS S FROM TempContaAReceber10"
                                                  " WHERE No_Grupo = 7"),
                                   "###,###,##0.00")}));
}

TEST_F(RLEmpresaUsuariaComprasTest, ComandoQueFalhaSaiPeloQuadro)
{
    // A case gives a table the report reads, the method's name and the call. The work tables need
    // no filling here, since the command has to fail before rows matter.
    conferirFalhas({
        {"ConciliacaoEstoqueSisTubulacao", "RelatorioConciliacaoTanques",
         [&] { r.RelatorioConciliacaoTanques(inicio, fim); }},
        {"Cardex", "RelatorioComprasSintetico", [&] { r.RelatorioComprasSintetico(inicio, fim); }},
        {"ContaAReceber", "RelatorioFaturamentoSintetico", [&] { r.RelatorioFaturamentoSintetico(inicio, fim); }},
        {"ItemCupomFiscal", "RelatorioVendasComDesconto", [&] { r.RelatorioVendasComDesconto(inicio, fim); }},
        {"TempContaAReceber10", "RelatorioResumoContasAReceber",
         [&] { r.RelatorioResumoContasAReceber(inicio, fim); }},
        {"TempRelProduto5", "EtiquetaProdutos", [&] { r.EtiquetaProdutos(); }},
    });
}

TEST_F(RLEmpresaUsuariaComprasTest, PaginasEmPdf)
{
    // Needed for the second report below, whose groups and values come from these rows.
    resumo();
    r.RelatorioConciliacaoTanques(inicio, fim);
    blocosDoPdf(ultimo(), {"CONCILIAÇÃO ESTOQUE", "DIFERENÇA", "GASOLINA", "1,500"});
    r.RelatorioResumoContasAReceber(inicio, fim);
    blocosDoPdf(ultimo(), {"RESUMO CONTAS A RECEBER ENTRE", "RESUMO CONTAS A RECEBER", "PESSOA - CONTA", "MARIA - 902",
                           "TOTAL", "RECEBIDAS NO PERIODO(*5)", "-30,50"});
    QStringList produtos;
    for (int i = 1; i <= 7; ++i)
        produtos << QStringLiteral("%1;PRODUTO %1;78900000%1;%1,5").arg(i);
    boEmpresa->rsEtiquetaProdutos(produtos.join(QLatin1Char('|')));
    r.EtiquetaProdutos();
    const QString etiquetas = textoDoPdf(ultimo());
    // The search position moves forward with each label found, so the loop checks the order as
    // well as the presence: the labels have to read across a row before going down to the next.
    qsizetype desde = 0;
    for (int i = 1; i <= 7; ++i) {
        // A missing label gives -1, and a search from -1 starts at the last character, so the
        // labels after it fail too. The first failure reported is the one to look at.
        desde = etiquetas.indexOf(QStringLiteral("PRODUTO %1").arg(i), desde);
        EXPECT_GE(desde, 0) << i;
    }
    r.RelatorioComprasSintetico(inicio, fim);
    // SOMA is listed twice because each product group closes with its own sum before the next
    // group's name; the two grand totals come after both groups.
    blocosDoPdf(ultimo(), {"COMPRAS - ENTRE:05/03/2009 E 06/03/2009", "VALOR UNITÁRIO (MÉDIO)", "PERÍODO", "FILTROS",
                           "10,602", "SOMA", "LUBRIFICANTES", "SOMA", "TOTAL CUSTO MÉDIO NO PERÍODO", "82,34",
                           "TOTAL CUSTO MÉDIO DO ESTOQUE", "75,50"});
    r.RelatorioFaturamentoSintetico(inicio, fim);
    // The heading and SOMA DIA appear once for each of the two days, with the grand total after
    // the second.
    blocosDoPdf(ultimo(), {"CONTAS FATURADAS", "CLIENTE", "VALOR", "FATURADO EM:", "quinta-feira, 05 de março de 2009",
                           "JOAO", "MARIA", "SOMA DIA", "FATURADO EM:", "SOMA DIA", "TOTAL", "1.234.693,39"});
    r.RelatorioVendasComDesconto(inicio, fim);
    // The first GASOLINA and SOMA belong to the group without a customer, which has no name to
    // look for and comes before MARIA.
    blocosDoPdf(ultimo(), {"VENDAS COM DESCONTO", "DESCRIÇÃO", "ACRES", "GASOLINA", "SOMA", "MARIA", "GASOLINA", "OLEO",
                           "SOMA", "TOTAL", "0,70"});
}

}  // namespace
