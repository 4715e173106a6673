/*
 * Builds three financial layouts: expense items, a month's result and the contribution margin. All
 * are grouped, but their totals differ: the expense and margin reports sum fields in their
 * footers, while the result report leaves named empty labels there. Each function runs listagem
 * first and then adjusts the Layout it returned, reading its width or finding its controls by
 * name.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The company's expense items by account, its result of a month by
// account, and the contribution margin of its sales by product.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00");
// Unit values show two decimals and up to four when needed: 1.5 gives 1.50 and 2.3456 stays whole.
const QString Unitario = QStringLiteral("###,###,##0.00##");

}  // namespace

Layout RelItemDespesa1()
{
    Layout l = listagem(QStringLiteral("RelItemDespesa1"), QStringLiteral("ItemDespesa1_Grouping"), false,
                        {{"DATA", "Dt_Lancamento", 0, 1000, A::Centro, QStringLiteral("dd/MM/yyyy")},
                         {"FORNECEDOR", "Nm_Pessoa", 1050, 3000},
                         {"NOTA", "No_Nota", 4050, 900, A::Direita, QStringLiteral("0")},
                         {"HISTORICO COMPLEMENTAR", "Nm_HistoricoComplementar", 5050, 3450},
                         {"VALOR", "Vl_Lancamento", 8500, 1700, A::Direita, Dinheiro}});
    l.legenda = QStringLiteral("Lançamentos");
    // The caption runs from 6500 to 8500 and the sum takes over at 8500, under VALOR; the report
    // footer uses the same positions so that both totals line up.
    grupo(l, {negrito(campo(QStringLiteral("Nm_Conta"), 0, 30, l.largura))},
          {total(QStringLiteral("LblSoma"), QStringLiteral("SOMA"), 6500, 2000),
           somaEm(QStringLiteral("SomaDaConta"), QStringLiteral("Vl_Lancamento"), 8500, 1700, Dinheiro)});
    rodape(l, {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 6500, 2000),
               somaEm(QStringLiteral("TotalLancado"), QStringLiteral("Vl_Lancamento"), 8500, 1700, Dinheiro)});
    return l;
}

Layout RelLanContaContabilConsolidado1()
{
    // CONTA heads three columns of 400 each, the other two having no heading text. That is why its
    // label is widened to 1200 below; the label is found by a name that contains the field name,
    // so renaming Cd_Nivel1 affects that lookup too.
    Layout l = listagem(QStringLiteral("RelLanContaContabilConsolidado1"),
                        QStringLiteral("LanContaContabilConsolidado1_Grouping"), false,
                        {{"CONTA", "Cd_Nivel1", 0, 400},
                         {{}, "Cd_Nivel2", 400, 400},
                         {{}, "Cd_Nivel3", 800, 400},
                         {"DESCRIÇÃO", "Nm_ContaContabil", 1300, 3900},
                         {"MES", "Vl_Resultado", 5200, 1600, A::Direita, Dinheiro},
                         {"MES (2)", "Vl_Resultado01", 6800, 1600, A::Direita, Dinheiro},
                         {"MES (3)", "Vl_Resultado02", 8400, 1800, A::Direita, Dinheiro}});
    l.legenda = QStringLiteral("Resultado");
    // Over the three level codes.
    l.secao(QStringLiteral("PageHeader")).controle(QStringLiteral("LblCd_Nivel10")).largura = 1200;
    // Both lists are empty, so the group adds no boxes of its own.
    grupo(l, {}, {}, 0);
    // The three amounts are labels with empty text, not sums, so their text has to be set by name
    // after this function returns. They bear the names of the detail fields; look them up through
    // their section to avoid reaching the column boxes.
    rodape(l, {total(QStringLiteral("LblResultado"), QStringLiteral("RESULTADO"), 3200, 2000),
               negrito(rotulo(QStringLiteral("Vl_Resultado"), {}, 5200, 30, 1600, A::Direita)),
               negrito(rotulo(QStringLiteral("Vl_Resultado01"), {}, 6800, 30, 1600, A::Direita)),
               negrito(rotulo(QStringLiteral("Vl_Resultado02"), {}, 8400, 30, 1800, A::Direita))});
    return l;
}

Layout RelCardex9()
{
    const QString Taxa = QStringLiteral("##0.0");
    // Headings without a field span the columns beneath them, and their widths must equal the sum
    // of those: 3 times 900 is 2700, 1100 + 1100 + 1000 is 3200, and 500 + 550 is 1050. The bar at
    // the start of the other headings puts them on the lower line.
    Layout l = listagem(QStringLiteral("RelCardex9"), QStringLiteral("Cardex9_Grouping"), false,
                        {{"|COD", "Cd_Produto", 0, 500, A::Direita, QStringLiteral("###,###,###")},
                         {"|DESCRIÇÃO", "Nm_Produto", 550, 1850},
                         {"|QUANT.", "Qt_Unidade", 2400, 850, A::Direita, QStringLiteral("###,###,##0.0")},
                         {"VALOR UNITÁRIO (MÉDIO)", "", 3250, 2700, A::Centro},
                         {"|VENDA", "Vl_VendaMedio", 3250, 900, A::Direita, Unitario},
                         {"|CUSTO", "Vl_CustoMedio", 4150, 900, A::Direita, Unitario},
                         {"|MARGEM", "Vl_MargemContribuicaoUnitaria", 5050, 900, A::Direita, Unitario},
                         {"VALOR TOTAL", "", 5950, 3200, A::Centro},
                         {"|VENDA", "Vl_TotalVenda", 5950, 1100, A::Direita, Valor},
                         {"|CUSTO", "Vl_TotalCusto", 7050, 1100, A::Direita, Valor},
                         {"|MARGEM", "Vl_TotalMargemContribuicao", 8150, 1000, A::Direita, Dinheiro},
                         {"% MARG.", "", 9150, 1050, A::Centro},
                         {"|CMP", "Tx_MargemCompra", 9150, 500, A::Direita, Taxa},
                         {"|VND", "Tx_MargemVenda", 9650, 550, A::Direita, Taxa}});
    l.legenda = QStringLiteral("Margem de contribuição");
    // Only quantities and total values are summed. Unit averages and percentages are left out,
    // since adding them gives no meaningful figure: margins of 10% and 20% do not make a group
    // margin of 30%.
    grupo(l, {negrito(campo(QStringLiteral("Nm_GrupoProduto"), 0, 30, l.largura))},
          {total(QStringLiteral("LblSoma"), QStringLiteral("SOMA"), 550, 1300),
           somaEm(QStringLiteral("SomaQt_Unidade"), QStringLiteral("Qt_Unidade"), 2400, 850,
                  QStringLiteral("###,###,##0.0")),
           somaEm(QStringLiteral("SomaVl_TotalVenda"), QStringLiteral("Vl_TotalVenda"), 5950, 1100, Valor),
           somaEm(QStringLiteral("SomaVl_TotalCusto"), QStringLiteral("Vl_TotalCusto"), 7050, 1100, Valor),
           somaEm(QStringLiteral("SomaVl_TotalMargem"), QStringLiteral("Vl_TotalMargemContribuicao"), 8150, 1000, Valor)});
    // Two totals stand one above the other, the second pushed down by Linha, and the last argument
    // makes room for both lines. The sales total therefore sits at 8150 under the margin column
    // rather than under its own at 5950. The captions end at 8050, 100 before the figures.
    rodape(l,
           {total(QStringLiteral("LblSomaDaMargem"), QStringLiteral("SOMA DA MARGEM DE CONTRIBUIÇÃO"), 3250, 4800),
            somaEm(QStringLiteral("TotalDaMargem"), QStringLiteral("Vl_TotalMargemContribuicao"), 8150, 1000, Valor),
            total(QStringLiteral("LblSomaDasVendas"), QStringLiteral("SOMA DAS VENDAS"), 3250, 4800, 30 + Linha),
            somaEm(QStringLiteral("TotalDasVendas"), QStringLiteral("Vl_TotalVenda"), 8150, 1000, Valor, 30 + Linha)},
           2 * Linha + 120);
    return l;
}
