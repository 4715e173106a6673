/*
 * Describes the cash-shift, receipt and coupon listings as tables of columns with positions in
 * twips. Most builders pass their columns to listagem, add a group header and footer with grupo,
 * and close with the report's sums through rodape; somasDaVenda and somaETotal bundle the last two
 * steps for layouts that share them. RelCupomFiscal19 inserts its two group levels itself, and
 * RelCaixa14 and RelResponsabilidade1 put all their sections together by hand. Column positions
 * are repeated as plain numbers in the headers and sums, so moving a column means changing those
 * too.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The cash-shift listings: the common page header, the column captions on
// its last line, and one line a row under them.

namespace {

using namespace el;
using S = Secao::Tipo;
using A = Alinhamento;
constexpr int L = el::Linha;

// The sold products' columns, the product's field (none: its group's) and
// the prices' format told.
QList<Coluna> colunasDaVenda(const QString& campoDoProduto, const QString& formatoDoPreco)
{
    // The columns touch and fill the page: 3600 + 1500 = 5100, and so on up to 8300 + 1900 =
    // 10200. somasDaVenda repeats 5100 and 8300 to set its sums under the quantity and the total.
    return {{"PRODUTO", campoDoProduto, 0, 3600},
            {"PREÇO|TABELA", "Vl_UnitTabela", 3600, 1500, A::Direita, formatoDoPreco},
            {"QUANT.", "SomaDeQt_Unidade", 5100, 1700, A::Direita, Quantidade},
            {"PREÇO|VENDA", "Vl_UnitVenda", 6800, 1500, A::Direita, formatoDoPreco},
            {"TOTAL", "Vl_Total", 8300, 1900, A::Direita, Dinheiro}};
}

// The group's and the report's sums of the sold quantity and total, the
// group's after its own caption.
void somasDaVenda(Layout& l, QList<Controle> cabecalho, const QString& rotuloDoGrupo, const QString& textoDoGrupo)
{
    // The group's controls and the report's have different names, because Layout::controle returns
    // the first match over all sections and would never reach a second control of the same name.
    grupo(l, std::move(cabecalho),
          {total(rotuloDoGrupo, textoDoGrupo, 2000, 3000), somaEm("SomaQt", "SomaDeQt_Unidade", 5100, 1700, Quantidade),
           somaEm("SomaTotal", "Vl_Total", 8300, 1900, Dinheiro)});
    rodape(l, {total("LblTotal", "TOTAL", 2000, 3000), somaEm("TotalQt", "SomaDeQt_Unidade", 5100, 1700, Quantidade),
               somaEm("TotalGeral", "Vl_Total", 8300, 1900, Dinheiro)});
}

// A group's "SOMA" and the report's "TOTAL" of one column, each caption at
// `x` and the sums at `xDaSoma`; the report's total in its own format.
void somaETotal(Layout& l, QList<Controle> cabecalho, const QString& coluna, int x, int largura, int xDaSoma,
                int larguraDaSoma, const QString& formatoDoTotal)
{
    // The group's sum is fixed to Dinheiro; formatoDoTotal applies to the report's total alone.
    grupo(l, std::move(cabecalho),
          {total("LblSoma", "SOMA", x, largura), somaEm("Soma", coluna, xDaSoma, larguraDaSoma, Dinheiro)});
    // With an empty formatoDoTotal there is no pattern to apply, and Formatador prints such a
    // value as plain text.
    rodape(l, {total("LblTotal", "TOTAL", x, largura),
               somaEm("Total", coluna, xDaSoma, larguraDaSoma, formatoDoTotal)});
}

}  // namespace

Layout RelCaixa5()
{
    // Each line names its product, since the group is the nozzle and can hold several products.
    Layout l = listagem(QStringLiteral("RelCaixa5"), QStringLiteral("Caixa5_Grouping"), true,
                        colunasDaVenda(QStringLiteral("Nm_Produto"), Preco));
    somasDaVenda(l, faixaDoGrupo({el::rotulo("LblBico", "BICO:", 100, 30, 600), el::campo("Cd_Bomba", 700, 30, 1000)}),
                 QStringLiteral("LblSomaDoBico"), QStringLiteral("SOMA DO BICO"));
    return l;
}

Layout RelCaixa13()
{
    // The product is the group here, so the lines get an empty product field and the name stands
    // once in the group header, in a box of 3600, the width of the product column.
    Layout l = listagem(QStringLiteral("RelCaixa13"), QStringLiteral("Caixa13_Grouping"), true,
                        colunasDaVenda({}, Preco));
    somasDaVenda(l, {el::caixa("CaixaDoProduto", 0, 0, 3600, L + 30), negrito(el::campo("Nm_Produto", 60, 30, 3500))},
                 QStringLiteral("LblTotalDoProduto"), QStringLiteral("TOTAL"));
    return l;
}

Layout RelCaixa4()
{
    // Three columns have a caption but no field, so nothing from the rows is printed in them. The
    // positions still run to the full width, 9200 + 1000 = 10200.
    Layout l = listagem(QStringLiteral("RelCaixa4"), QStringLiteral("Caixa4_Grouping"), true,
                        {{"PRODUTO", "Nm_Produto", 0, 2700},
                         {"QUANT.|MANUAL", "", 2700, 900, A::Centro, {}, true},
                         {"QUANT.|SISTEMA", "SomaDeQt_Unidade", 3600, 940, A::Direita, Quantidade},
                         {"DIFEREN-|ÇA", "", 4600, 800, A::Centro, {}, true},
                         {"OBSERVA-|ÇÃO", "", 5400, 1200, A::Centro, {}, true},
                         {"COD.", "Cd_Produto", 6600, 700, A::Direita, "0"},
                         {"PREÇO|TABELA", "Vl_UnitTabela", 7300, 950, A::Direita, Dinheiro},
                         {"PREÇO|VENDA", "Vl_UnitVenda", 8250, 950, A::Direita, Dinheiro},
                         {"TOTAL", "Vl_Total", 9200, 1000, A::Direita, Dinheiro}});
    // The empty list means the groups get a heading but no sums; the only total is the report's.
    grupo(l, faixaDoGrupo({el::campo("Nm_GrupoProduto", 100, 30, 6000)}), {});
    // The caption ends at 6600 + 2600 = 9200, where the sum begins.
    rodape(l, {total("LblTotal", "TOTAL", 6600, 2600), somaEm("TotalGeral", "Vl_Total", 9200, 1000, Dinheiro)});
    return l;
}

Layout RelCaixa9()
{
    // Same columns as the grouped sales listings, but without a group and with the prices in
    // Dinheiro instead of Preco.
    Layout l = listagem(QStringLiteral("RelCaixa9"), QStringLiteral("Caixa9"), true,
                        colunasDaVenda(QStringLiteral("Nm_Produto"), Dinheiro));
    // Only the money is summed; the quantity column has no total here.
    rodape(l, {total("LblTotal", "TOTAL", 5100, 3000), somaEm("TotalGeral", "Vl_Total", 8300, 1900, Dinheiro)});
    return l;
}

Layout RelCaixa8()
{
    // Used by the two sums of the footer only; the rows keep Dinheiro.
    const QString Grande = QStringLiteral("###,###,###,##0.00");
    Layout l = listagem(QStringLiteral("RelCaixa8"), QStringLiteral("Caixa8"), true,
                        {{"IMP.", "No_Impressora", 0, 500, A::Centro, Numero},
                         {"CUPOM", "No_CupomFiscal", 500, 900, A::Centro, Numero},
                         {"DATA", "Dt_Emissao", 1400, 1100, A::Centro, "d/M/yyyy"},
                         {"CLIENTE", "Nm_Pessoa", 2550, 2600},
                         {"ID.CLIENTE", "Nm_IdCliente", 5150, 1400},
                         {"PLACA", "Cd_Veiculo", 6550, 900},
                         {"VALOR|BRUTO", "Vl_Total", 7450, 1350, A::Direita, Dinheiro},
                         {"VALOR|LÍQUIDO", "Vl_TotalLiquido", 8800, 1400, A::Direita, Dinheiro}});
    // The footer has two lines, the sums on the first and the number of rows on the second, 30 + L
    // down. The height is therefore given explicitly as 2 * L + 120. Note that contagem takes x, y
    // and then the width, while somaEm takes x and the width.
    rodape(l, {total("LblTotal", "TOTAL", 5150, 2200), somaEm("TotalBruto", "Vl_Total", 7450, 1350, Grande),
               somaEm("TotalLiquido", "Vl_TotalLiquido", 8800, 1400, Grande),
               total("LblQuantidade", "QUANTIDADE", 5150, 2200, 30 + L),
               negrito(el::contagem("Quantidade", 8800, 30 + L, 1400))},
           2 * L + 120);
    return l;
}

Layout RelCaixa7()
{
    // A narrower table, set in from the left: it runs from 1600 to 6500 + 1700 = 8200.
    Layout l = listagem(QStringLiteral("RelCaixa7"), QStringLiteral("Caixa7_Grouping"), true,
                        {{"RECEBIMENTO", "No_Recebimento", 1600, 1500, A::Centro, Numero},
                         {"NÚMERO", "Nm_IdDocumentoRec", 3100, 2000, A::Centro},
                         {"DATA", "Dt_Recebimento", 5100, 1400, A::Direita, "d/M/yyyy"},
                         {"VALOR", "Vl_Recebimento", 6500, 1700, A::Direita, Dinheiro}});
    // The header reads as number, dash, type, such as "3 - " and the type's name. The caption ends
    // at 4500 + 2000 = 6500, where the sums start, and the report's total has no pattern.
    somaETotal(l,
               faixaDoGrupo({el::campo("No_Sangria", 1700, 30, 600, A::Direita), el::rotulo("LblTraco", "-", 2350, 30, 200),
                      el::campo("Nm_TipoRecebimento", 2550, 30, 4000)}),
               QStringLiteral("Vl_Recebimento"), 4500, 2000, 6500, 1700, {});
    return l;
}

Layout RelCaixa6()
{
    // Each row is already a sum over several receipts, so the group and report figures add up
    // sums. The last column has a caption and no field.
    Layout l = listagem(QStringLiteral("RelCaixa6"), QStringLiteral("Caixa6_Grouping"), true,
                        {{"SANGRIA", "No_Sangria", 1000, 1000, A::Centro, Numero},
                         {"TIPO", "Nm_TipoRecebimento", 2000, 3200},
                         {"QTD", "ContarDeNo_Recebimento", 5200, 800, A::Centro, Numero},
                         {"VALOR", "SomaDeVl_Recebimento", 6000, 1800, A::Direita, Dinheiro},
                         {"X", "", 7900, 400, A::Centro, {}, true}});
    // The box spans the table, from 1000 to 8300, where the last column ends at 7900 + 400. Unlike
    // the other two users of somaETotal, this one gives the report's total a pattern.
    somaETotal(l,
               {el::caixa("CaixaDoGrupo", 1000, 0, 7300, L + 30),
                negrito(el::campo("Nm_GrupoRecebimento", 1100, 30, 4000))},
               QStringLiteral("SomaDeVl_Recebimento"), 4000, 2000, 6000, 1800, Dinheiro);
    return l;
}

Layout RelRecebimento1()
{
    // The pattern on Nm_IdDocumentoRec takes effect only if the value arrives as a number;
    // Formatador returns a text unchanged.
    Layout l = listagem(QStringLiteral("RelRecebimento1"), QStringLiteral("Recebimento1_Grouping"), true,
                        {{"RECEBIMENTO", "No_Recebimento", 0, 1300, A::Centro, Numero},
                         {"NÚMERO", "Nm_IdDocumentoRec", 1300, 1300, A::Centro, "###,###,###"},
                         {"DATA", "Dt_Recebimento", 2600, 1100, A::Direita, "d/M/yyyy"},
                         {"VALOR", "Vl_Recebimento", 3700, 1500, A::Direita, Dinheiro},
                         {"CONTA", "No_DocDebito", 5200, 1100, A::Direita, Numero},
                         {"CLIENTE", "Nm_Pessoa", 6400, 3800}});
    // The caption runs from 1300 to 3700, where the value column and its sums begin.
    somaETotal(l, faixaDoGrupo({el::campo("Nm_TipoRecebimento", 100, 30, 6000)}), QStringLiteral("Vl_Recebimento"), 1300,
               2400, 3700, 1500, {});
    return l;
}

Layout RelCaixa10()
{
    Layout l = listagem(QStringLiteral("RelCaixa10"), QStringLiteral("Caixa10_Grouping"), true,
                        {{"RECEBIMENTO|NÚMERO", "No_Recebimento", 0, 1300, A::Centro, Numero},
                         {"|TIPO", "Nm_TipoRecebimento", 1300, 2600},
                         {"|DOCUM.", "Nm_IdDocumentoRec", 3900, 1500, A::Centro},
                         {"|DATA", "Dt_Recebimento", 5400, 1200, A::Centro, "d/M/yyyy"},
                         {"|VALOR", "Vl_Recebimento", 6600, 1600, A::Direita, Dinheiro},
                         {"|SANGRIA", "No_Sangria", 8200, 1000, A::Centro, Numero}});
    // The heading joins printer, coupon and date with dashes, for example 2 - 1234 - 05/03/24. The
    // two dashes are separate controls and need separate names.
    QList<Controle> cupom = faixaDoGrupo({el::campo("No_Impressora", 100, 30, 500, A::Direita, "0"),
                                   el::rotulo("LblTraco1", "-", 650, 30, 150),
                                   el::campo("No_CupomFiscal", 800, 30, 900, A::Direita, "0"),
                                   el::rotulo("LblTraco2", "-", 1750, 30, 150),
                                   el::campo("Dt_Emissao", 1900, 30, 1000, A::Esquerda, "dd/MM/yy")});
    // The first line sums the receipts and the second shows the coupon's own value under it for
    // comparison. That value is a plain field, not a sum, so it is not added up over the receipts.
    grupo(l, cupom,
          {total("LblSoma", "SOMA DOS RECEBIMENTOS", 3900, 2700),
           somaEm("Soma", "Vl_Recebimento", 6600, 1600, Dinheiro),
           total("LblValorDoCupom", "VALOR DO CUPOM", 3900, 2700, 30 + L),
           negrito(el::campo("Vl_TotalLiquido", 6600, 30 + L, 1600, A::Direita, Dinheiro))});
    // The index counts from the end of the list as it stands here, after grupo and before rodape;
    // moving this line or appending a section before it can give the height to another section.
    // The second line of the footer starts at 30 + L, so 2 * L + 60 leaves L + 30 from its top.
    l.secoes[l.secoes.size() - 2].altura = 2 * L + 60;
    rodape(l, {total("LblTotal", "TOTAL DOS RECEBIMENTOS", 3900, 2700),
               somaEm("Total", "Vl_Recebimento", 6600, 1600, {})});
    return l;
}

Layout RelCaixa11()
{
    Layout l = listagem(QStringLiteral("RelCaixa11"), QStringLiteral("Caixa11_Grouping"), true,
                        {{"PRODUTO", "Nm_Produto", 0, 4000},
                         {"QUANT.", "SomaDeQt_Litros", 4000, 2000, A::Direita, Quantidade},
                         {"PREÇO|BOMBA", "Vl_Preco", 6000, 1800, A::Direita, Preco},
                         {"TOTAL", "Vl_Total", 7800, 2400, A::Direita, Dinheiro}});
    // The caption stands to the right of the quantity, in the price column, which has no sum of
    // its own. The sums keep the places of their columns, 4000 and 7800.
    grupo(l, faixaDoGrupo({el::rotulo("LblBico", "BICO:", 100, 30, 600), el::campo("Cd_Bomba", 700, 30, 1000)}),
          {somaEm("SomaQt", "SomaDeQt_Litros", 4000, 2000, Quantidade), total("LblSomaDoBico", "SOMA DO BICO", 6000, 1800),
           somaEm("SomaTotal", "Vl_Total", 7800, 2400, Dinheiro)});
    rodape(l, {total("LblTotal", "TOTAL", 2000, 2000), somaEm("TotalQt", "SomaDeQt_Litros", 4000, 2000, Quantidade),
               somaEm("TotalGeral", "Vl_Total", 7800, 2400, Dinheiro)});
    return l;
}

Layout RelCupomFiscal10()
{
    // The pattern of the coupon number is made of zeros, so short numbers are padded to six
    // digits.
    Layout l = listagem(QStringLiteral("RelCupomFiscal10"), QStringLiteral("CupomFiscal10"), true,
                        {{"IMP.", "No_Impressora", 1000, 600, A::Direita},
                         {"CUPOM", "No_CupomFiscal", 1600, 1200, A::Centro, "000,000"},
                         {"DATA", "Dt_Emissao", 2800, 1400, A::Centro, "dd/MM/yyyy"},
                         {"VALOR|TOTAL", "Vl_TotalLiquido", 4200, 1800, A::Direita, Dinheiro},
                         {"|DESCONTO", "Vl_TotalAltDig", 6000, 1800, A::Direita, Dinheiro}});
    // Only the discounts are summed; the caption reaches from 2800 to 6000, where their column
    // begins.
    rodape(l, {total("LblTotal", "TOTAL DE DESCONTOS", 2800, 3200),
               somaEm("Total", "Vl_TotalAltDig", 6000, 1800, Dinheiro)});
    return l;
}

Layout RelCupomFiscal19()
{
    // The columns with an empty field supply just the caption. Their values are printed by the
    // group headers below at the same x, so a caption and its field have to be moved together. The
    // detail itself prints only the receipt's type and value.
    Layout l = listagem(QStringLiteral("RelCupomFiscal19"), QStringLiteral("CupomFiscal19_Grouping"), false,
                        {{"CUPOM", "", 0, 700, A::Centro},
                         {"CUPOM", "", 700, 900, A::Centro},
                         {"DAT.EMIS.", "", 1600, 900, A::Centro},
                         {"TOTAL LIQ.", "", 2500, 1100, A::Direita},
                         {"COD.PR.", "", 3650, 700, A::Direita},
                         {"PRODUTO", "", 4450, 1850},
                         {"QUANT.", "", 6300, 750, A::Direita},
                         {"TOTAL", "", 7050, 900, A::Direita},
                         {"FORMA/TERM.", "Nm_TipoRecebimento", 8050, 1150},
                         {"VAL.RECEB.", "Vl_Recebimento", 9200, 1000, A::Direita, "###,###,##0.00#"}});
    // The outer header prints the coupon and the inner one a product line. No_CupomFiscal is
    // printed twice, and the small lambda renames the second control inside the list so that each
    // can be found by name. Dt_Termino shares the x of 8050 with the receipt type, which explains
    // that column's double caption.
    const QList<Secao> grupos = {
        el::secao(S::CabecalhoGrupo, QStringLiteral("CupomFiscal19_Grouping_Header"), L,
                  {el::campo("No_CupomFiscal", 0, 0, 700, A::Direita, "0"),
                   [] { Controle c = el::campo("No_CupomFiscal", 700, 0, 900, A::Direita, "0"); c.nome = "No_CupomFiscal2"; return c; }(),
                   el::campo("Dt_Emissao", 1600, 0, 900, A::Centro, "dd/MM/yy"),
                   el::campo("Vl_TotalLiquido", 2500, 0, 1100, A::Direita, "###,###,###,##0.00")}),
        el::secao(S::CabecalhoGrupo, QStringLiteral("CupomFiscal19_Header"), L,
                  {el::campo("Cd_Produto", 3650, 0, 700, A::Direita, "0"), el::campo("Nm_Produto", 4450, 0, 1850),
                   el::campo("Qt_Unidade", 6300, 0, 750, A::Direita, "###,###,##0.###"),
                   el::campo("Vl_Total", 7050, 0, 900, A::Direita, Dinheiro),
                   el::campo("Dt_Termino", 8050, 0, 1150, A::Esquerda, "dd/mm/yy HH:nn")})};
    // The outer header goes in at 2 and the inner one at 3, in the order in which headers take the
    // levels. The section that stood at 2 moves to 4, so both indexes depend on listagem putting
    // exactly two sections before it.
    l.secoes.insert(2, grupos[0]);
    l.secoes.insert(3, grupos[1]);
    // Footers run the other way, the inner one first. They follow the section now at 4, so these
    // two inserts must come after those of the headers. The outer footer is 60 high with its rule
    // halfway down, which separates one coupon from the next.
    l.secoes.insert(5, el::secao(S::RodapeGrupo, QStringLiteral("CupomFiscal19_Footer"), 0));
    l.secoes.insert(6, el::secao(S::RodapeGrupo, QStringLiteral("CupomFiscal19_Grouping_Footer"), 60,
                                 {el::linha("LinhaDoCupom", 0, 30, 10200)}));
    return l;
}

Layout RelRecebimento7()
{
    // A plain list with neither groups nor sums, so the result of listagem is returned as it is.
    Layout l = listagem(QStringLiteral("RelRecebimento7"), QStringLiteral("Recebimento7"), false,
                        {{"RECEB.", "No_Recebimento", 0, 800, A::Direita, "0"},
                         {"NOME CLIENTE", "Nm_Pessoa", 900, 3000},
                         {"BANCO", "Cd_BancoRec", 3900, 700, A::Centro, "0"},
                         {"NUM.CH", "Nm_IdDocumentoRec", 4600, 1000, A::Direita, "0"},
                         {"VALOR", "Vl_Recebimento", 5600, 1400, A::Direita, "###,###,###,##0.00"},
                         {"RESULTADO", "Nm_ResConsulta0", 7100, 3100}});
    return l;
}

Layout RelCaixa14()
{
    // listagem is not used because the column titles are not fixed here: Label1 to Label4 are
    // fields, read from the row and printed in each group's header.
    Layout l;
    l.nome = QStringLiteral("RelCaixa14");
    l.comando = QStringLiteral("Caixa14_Grouping");
    l.legenda = l.nome;
    Secao pagina = el::secao(S::CabecalhoPagina, QStringLiteral("PageHeader"), 0);
    // cabecalhoPadrao adds its controls to pagina and returns the height they need. It has to run
    // before pagina is appended to l.secoes, which takes a copy.
    pagina.altura = el::cabecalhoPadrao(pagina, true) + 60;
    const QString Valor = QStringLiteral("###,###,##0.00#");
    Controle nome = negrito(el::campo("Nm_Grupo", 0, 60, 5650));
    // The box of titles starts at L + 60 and is L + 30 high, so it ends at 2 * L + 90 and leaves
    // 30 of the section's 2 * L + 120. The titles use the same x as Valor1 to Valor3 in the
    // detail; of these only Valor3 is summed.
    QList<Controle> cabecalho = {nome, el::caixa("CaixaDosTitulos", 0, L + 60, 9910, L + 30),
                                 negrito(el::campo("Label1", 60, L + 75, 5500)),
                                 negrito(el::campo("Label2", 5650, L + 75, 1400, A::Direita)),
                                 negrito(el::campo("Label3", 7050, L + 75, 1400, A::Direita)),
                                 negrito(el::campo("Label4", 8450, L + 75, 1400, A::Direita))};
    l.secoes << el::secao(S::CabecalhoRelatorio, QStringLiteral("Section4"), 0) << pagina
             << el::secao(S::CabecalhoGrupo, QStringLiteral("Caixa14_Grouping_Header"), 2 * L + 120, cabecalho)
             << el::secao(S::Detalhe, QStringLiteral("Caixa14_Detail"), L,
                          {el::campo("Nm_Item", 0, 0, 5650), el::campo("Valor1", 5650, 0, 1400, A::Direita, Valor),
                           el::campo("Valor2", 7050, 0, 1400, A::Direita, Valor),
                           el::campo("Valor3", 8450, 0, 1400, A::Direita, Valor)})
             << el::secao(S::RodapeGrupo, QStringLiteral("Caixa14_Grouping_Footer"), L + 60,
                          {total("LblTotal", "TOTAL", 4650, 1000), somaEm("Total", "Valor3", 8450, 1400, Dinheiro)})
             << el::secao(S::RodapePagina, QStringLiteral("PageFooter"), 0)
             << el::secao(S::RodapeRelatorio, QStringLiteral("ReportFooter"), 0);
    return l;
}

Layout RelResponsabilidade1()
{
    const QString Mecanico = Numero;
    const QString Eletronico = Dinheiro;
    Layout l;
    l.nome = QStringLiteral("RelResponsabilidade1");
    l.comando = QStringLiteral("Responsabilidade1");
    l.legenda = l.nome;
    Secao pagina = el::secao(S::CabecalhoPagina, QStringLiteral("PageHeader"), 0);
    const int topo = el::cabecalhoPadrao(pagina, true);
    // Left edges and widths of the seven columns, read with the same index by the titles, the
    // fields and the rules. Each edge is the previous one plus its width, as in 700 + 1800 = 2500,
    // and 8500 + 1700 gives the full 10200.
    const int xs[] = {0, 700, 2500, 3950, 5400, 6950, 8500};
    const int ws[] = {700, 1800, 1450, 1450, 1550, 1550, 1700};
    // Numbers keep off the rule at their right.
    const auto dentro = [&](int i) { return ws[i] - 60; };
    // The titles take two lines. The two meter captions each span a pair of columns, 2900 and 3100
    // wide, with closing and opening below them; the single titles sit L / 2 down, midway between
    // both lines.
    pagina.controles << el::caixa("CaixaDosTitulos", 0, topo - 30, 10200, 2 * L + 90)
                     << negrito(el::rotulo("LblBico", "BICO", xs[0], topo + L / 2, ws[0], A::Centro))
                     << negrito(el::rotulo("LblDataHora", "DATA E HORA", xs[1], topo + L / 2, ws[1], A::Centro))
                     << negrito(el::rotulo("LblMecanicos", "ENCERRANTES MECÂNICOS", xs[2], topo, ws[2] + ws[3], A::Centro))
                     << negrito(el::rotulo("LblMecFechamento", "FECHAMENTO", xs[2], topo + L, dentro(2), A::Direita))
                     << negrito(el::rotulo("LblMecAbertura", "ABERTURA", xs[3], topo + L, dentro(3), A::Direita))
                     << negrito(el::rotulo("LblEletronicos", "ENCERRANTES ELETRÔNICOS", xs[4], topo, ws[4] + ws[5], A::Centro))
                     << negrito(el::rotulo("LblEleFechamento", "FECHAMENTO", xs[4], topo + L, dentro(4), A::Direita))
                     << negrito(el::rotulo("LblEleAbertura", "ABERTURA", xs[5], topo + L, dentro(5), A::Direita))
                     << negrito(el::rotulo("LblVenda", "VENDA", xs[6], topo + L / 2, dentro(6), A::Direita));
    // The box ends at topo + 2 * L + 60, so 60 stay free before the first row.
    pagina.altura = topo + 2 * L + 120;
    // Every row is a frame 800 high with its values on the first line. The rule beneath them
    // starts at the meter columns, leaving nozzle and date as undivided cells.
    QList<Controle> linha = {el::caixa("CaixaDaLinha", 0, 0, 10200, 800),
                             el::campo("Cd_Bomba", xs[0], 30, ws[0], A::Centro),
                             el::campo("Dt_RespBomba", xs[1], 30, ws[1], A::Centro),
                             el::campo("No_EncerranteMecanicoFechamento", xs[2], 30, dentro(2), A::Direita, Mecanico),
                             el::campo("No_EncerranteMecanicoAbertura", xs[3], 30, dentro(3), A::Direita, Mecanico),
                             el::campo("No_EncerranteEletronicoFechamento", xs[4], 30, dentro(4), A::Direita, Eletronico),
                             el::campo("No_EncerranteEletronicoAbertura", xs[5], 30, dentro(5), A::Direita, Eletronico),
                             el::campo("Qt_Venda", xs[6], 30, dentro(6), A::Direita, Dinheiro),
                             el::linha("LinhaSobEncerrantes", xs[2], 30 + L, 10200 - xs[2])};
    // The upright rules start at column 1, because the frame already draws the left edge at 0.
    // They have no width and take the 800 of the row as their height, so the three have to change
    // together.
    for (int i = 1; i < 7; ++i)
        linha << el::linha(QStringLiteral("Coluna%1").arg(i), xs[i], 0, 0, 800);
    Secao detalhe = el::secao(S::Detalhe, QStringLiteral("Responsabilidade1_Detail"), 800, linha);
    Secao fim = el::secao(S::RodapeRelatorio, QStringLiteral("ReportFooter"), 800,
                          {el::caixa("CaixaDoTotal", 0, 0, 10200, 800), total("LblTotal", "TOTAL", 5400, 3000),
                           somaEm("Total", "Qt_Venda", xs[6], dentro(6), Dinheiro)});
    // Asks for the total's box to be kept in one piece instead of being split over two pages.
    fim.manterJunto = true;
    // The sections are copied into the list, so pagina, detalhe and fim have to be complete by
    // now. There is no group, so the page header is followed directly by the detail.
    l.secoes << el::secao(S::CabecalhoRelatorio, QStringLiteral("Section4"), 0) << pagina << detalhe
             << el::secao(S::RodapePagina, QStringLiteral("PageFooter"), 0) << fim;
    return l;
}
