/*
 * Builds the product lists, the cash-control grid, the two stock cards and the packaging
 * transfers. Most start from listagem and let grupo add a header and footer around the detail; the
 * transfers stay flat. Settings on a group's or the report's footer have to follow the call that
 * creates it. Values shown once per group, such as a card's date or type, are left without a field
 * in the columns and printed by the group's header.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The product's stock card, analytic and synthetic, the packaging
// transfers of a product, and the product lists by group.

namespace {

using namespace el;
using A = Alinhamento;

const QString DiaDoCartao = QStringLiteral("dd/MM/yyyy");

const QString PrecoDaLista = QStringLiteral("###,###,##0.00#");

// A list of products by group, the group's name in a box over its products.
Layout listaPorGrupo(const char* nome, const char* comando, const char* legenda, const QList<Coluna>& colunas)
{
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false, colunas);
    l.legenda = QString::fromUtf8(legenda);
    // The box spans the layout's full width, so listagem has to run first. It reaches from 30 to
    // 60 + Linha, and the height of Linha + 120 leaves 60 free before the first product. The name
    // stands 15 below the box's top edge.
    grupo(l, {caixa(QStringLiteral("CaixaDoGrupo"), 0, 30, l.largura, Linha + 30),
              negrito(campo(QStringLiteral("Nm_GrupoProduto"), 60, 45, 6000))},
          {}, Linha + 120);
    return l;
}

}  // namespace

namespace {

// The price lists' columns; the services' has no unit.
QList<Coluna> daListaDePrecos(bool comUnidade)
{
    QList<Coluna> r = {{"CÓDIGO", "Cd_Produto", 0, 700, A::Direita, QStringLiteral("0")},
                       {"DESCRIÇÃO", "Nm_Produto", 800, 3900},
                       {"NATUREZA", "Nm_Natureza", 4800, 2700}};
    // The unit takes 7600 to 8000 and the tax code then starts at 8050. Without the unit the code
    // moves left to 7600, while the price stays at 8600 in both lists.
    if (comUnidade)
        r << Coluna{"UN", "Cd_Unidade", 7600, 400};
    r << Coluna{"CST", "No_SitTributaria", comUnidade ? 8050 : 7600, 450}
      << Coluna{"PREÇO", "Vl_Preco", 8600, 1600, A::Direita, PrecoDaLista};
    return r;
}

}  // namespace

Layout RelProduto1()
{
    return listaPorGrupo("RelProduto1", "Produto1_Grouping", "Produtos", daListaDePrecos(true));
}

Layout RelProduto3()
{
    return listaPorGrupo("RelProduto3", "Produto3_Grouping", "Serviços", daListaDePrecos(false));
}

// A grid whose empty cells the cashier fills in by hand; the printed
// values sit inside their cells.
Layout RelProduto2()
{
    // Printed values are drawn this far inside their cell on both sides, while the cells
    // themselves adjoin. The code's cell is 0 to 800, so its text starts at 50 and is 700 wide.
    constexpr int Margem = 50;
    // Empty columns flagged true are cells to be written in. ENTRADAS has no flag, as the two
    // nameless columns at 4700 and 5400 divide its width into two cells.
    const QList<Coluna> colunas = {{"CÓDIGO", "Cd_Produto", Margem, 800 - 2 * Margem, A::Direita, QStringLiteral("0")},
                                   {"DESCRIÇÃO", "Nm_Produto", 800 + Margem, 3000 - 2 * Margem},
                                   {"ESTOQUE", "", 3800, 900, A::Centro, {}, true},
                                   {"ENTRADAS", "", 4700, 1400, A::Centro},
                                   {"", "", 4700, 700, A::Centro, {}, true},
                                   {"", "", 5400, 700, A::Centro, {}, true},
                                   {"SALDO", "", 6100, 900, A::Centro, {}, true},
                                   {"VENDA", "", 7000, 900, A::Centro, {}, true},
                                   {"PREÇO", "Vl_Preco", 7900 + Margem, 1100 - 2 * Margem, A::Direita,
                                    QStringLiteral("###,###,###,##0.00")},
                                   {"TOTAL", "", 9000, 1200, A::Centro, {}, true}};
    Layout l = listagem(QStringLiteral("RelProduto2"), QStringLiteral("Produto2_Grouping"), false, colunas);
    l.legenda = QStringLiteral("Lista de produtos para controle de caixa");
    Secao& detalhe = l.secao(QStringLiteral("Produto2_Grouping_Detail"));
    // The columns with a field still need their cell, so the margin is taken off again: the price,
    // at 7950 and 1000 wide, gets a box from 7900 to 9000. That closes the grid between its
    // neighbours without a gap.
    for (const Coluna& c : colunas)
        if (!c.campo.isEmpty())
            detalhe.controles << caixa(QStringLiteral("Grade") + c.campo, c.x - Margem, 0, c.largura + 2 * Margem, Linha);
    // Adds sections, so `detalhe` must not be used after this call: growing the list can move the
    // section it refers to.
    grupo(l, {negrito(campo(QStringLiteral("Nm_GrupoProduto"), 0, 30, 6000)),
              linha(QStringLiteral("LinhaDoGrupo"), 0, Linha + 40, l.largura)},
          {});
    // These sections stay in the layout and are only hidden. The group's footer can be looked up
    // because grupo has run, and the report's once rodape has.
    l.secao(QStringLiteral("Section4")).visivel = false;
    l.secao(QStringLiteral("Produto2_Grouping_Footer")).visivel = false;
    rodape(l, {}, 0);
    l.secao(QStringLiteral("ReportFooter")).visivel = false;
    return l;
}

Layout RelProduto4()
{
    // Two captions without a field each cover a pair of columns. The pairs run in opposite order,
    // sale then cost for the values and cost then sale for the margins, so the fields have to be
    // checked when columns are moved.
    return listaPorGrupo("RelProduto4", "Produto4_Grouping", "Margem",
                         {{"CÓDIGO", "Cd_Produto", 0, 700, A::Direita, QStringLiteral("0")},
                          {"DESCRIÇÃO", "Nm_Produto", 800, 3600},
                          {"UN", "Cd_Unidade", 4450, 400, A::Centro},
                          {"VALOR UNITÁRIO", "", 4900, 2600, A::Centro},
                          {"|VENDA", "Vl_Preco", 4900, 1300, A::Direita, PrecoDaLista},
                          {"|CUSTO", "Vl_CustoMedio", 6200, 1300, A::Direita, PrecoDaLista},
                          {"MARGEM LUCRO", "", 7600, 2600, A::Centro},
                          {"|CUSTO", "Tx_MargemCusto", 7600, 1300, A::Direita, PrecoDaLista},
                          {"|VENDA", "Tx_MargemVenda", 8900, 1300, A::Direita, PrecoDaLista}});
}

Layout RelCardex1()
{
    // Kept apart from the date so that the same list gives both the detail's columns and the
    // dashes on the date's line. The columns adjoin from 1000 to 10200, so a change of width
    // shifts those to the right.
    const QList<Coluna> movimento = {
        {"HISTÓRICO", "Nm_Doc", 1000, 2300},
        {"*TIPO", "No_Tipo", 3300, 500, A::Centro},
        {"QUANT.", "Qt_Unidade", 3800, 1100, A::Direita, Quantidade},
        {"VAL.UNIT.", "Vl_Unitario", 4900, 1100, A::Direita, QStringLiteral("###,###,##0.00##")},
        {"ICMS", "Tx_Icms", 6000, 700, A::Direita, QStringLiteral("##0.00#")},
        {"ESTOQUE", "Qt_Estoque", 6700, 1200, A::Direita, QStringLiteral("###,###,##0.0###")},
        {"ICMS M.", "Vl_CredIcmsMedio", 7900, 1100, A::Direita, QStringLiteral("###,###,##0.00##")},
        {"CUSTO MÉDIO", "Vl_CustoMedio", 9000, 1200, A::Direita, QStringLiteral("###,###,##0.00##")},
    };
    // DATA has no field because the group's header prints the date, once for all the movements
    // under it.
    Layout l = listagem(QStringLiteral("RelCardex1"), QStringLiteral("Cardex_Grouping"), false,
                        QList<Coluna>{{"DATA", "", 0, 1000}} << movimento);
    l.legenda = QStringLiteral("Cardex Analítico");
    // The footer holds just a short rule as wide as the date column, which closes the day without
    // a sum.
    grupo(l, QList<Controle>{campo(QStringLiteral("Dt_Emissao"), 0, 30, 1000, A::Esquerda, DiaDoCartao)} << tracos(movimento),
          {linha(QStringLiteral("LinhaDaData"), 0, 60, 1000)});
    legendaDosTipos(l);
    return l;
}

Layout RelCardex2()
{
    Layout l = listagem(QStringLiteral("RelCardex2"), QStringLiteral("Cardex2_Grouping"), false,
                        {{"*TIPO", "", 0, 800, A::Centro},
                         {"DATA", "Dt_Emissao", 800, 1400, A::Esquerda, DiaDoCartao},
                         {"QUANT.", "Qt_TotalUnidade", 2200, 1400, A::Direita, Quantidade},
                         {"FORNECEDOR", "Nm_Pessoa", 3800, 6400}});
    l.legenda = QStringLiteral("Cardex Sintético");
    // The type is printed once, in the header, with dashes under date and quantity; the supplier's
    // column stays blank. The two columns passed to tracos need no field, only their places. The
    // footer then sums the quantity of that type.
    grupo(l,
          QList<Controle>{campo(QStringLiteral("No_Tipo"), 0, 30, 800, A::Centro)}
              << tracos({{"DATA", "", 800, 1400}, {"QUANT.", "", 2200, 1400}}),
          {total(QStringLiteral("LblSoma"), QStringLiteral("SOMA"), 800, 1400),
           somaEm(QStringLiteral("SomaDoTipo"), QStringLiteral("Qt_TotalUnidade"), 2200, 1400, Quantidade)});
    legendaDosTipos(l);
    return l;
}

Layout RelItemTransfEmbalagem1()
{
    const QString Codigo = QStringLiteral("###,##0");
    // Each transfer is one row with two halves of 3600, what leaves from 3000 to 6600 and what
    // enters from 6600 to 10200. Each half has its own code, description and quantity under a
    // shared caption.
    Layout l = listagem(QStringLiteral("RelItemTransfEmbalagem1"), QStringLiteral("ItemTransfEmbalagem1"), false,
                        {{"NUM.TRAN.", "No_Transferencia", 0, 900, A::Direita},
                         {"DATA", "Dt_Emissao", 900, 900, A::Centro, QStringLiteral("dd/MM/yy")},
                         {"FATOR PREÇO", "Tx_Fator", 1800, 1200, A::Direita, QStringLiteral("###,###,##0.0000")},
                         {"BAIXA", "", 3000, 3600, A::Centro},
                         {"|COD.", "Cd_ProdutoBaixa", 3000, 600, A::Centro, Codigo},
                         {"|DESCRIÇÃO", "Nm_ProdutoBaixa", 3650, 1950},
                         {"|QUANT.", "Qt_UnidadeBaixa", 5600, 1000, A::Direita, Quantidade},
                         {"ENTRADA", "", 6600, 3600, A::Centro},
                         {"|COD.", "Cd_ProdutoEntrada", 6750, 500, A::Centro, Codigo},
                         {"|DESCRIÇÃO", "Nm_ProdutoEntrada", 7250, 1950},
                         {"|QUANT.", "Qt_UnidadeEntrada", 9200, 1000, A::Direita, Quantidade}});
    l.legenda = QStringLiteral("Vendas por natureza de mercadoria");
    Secao& detalhe = l.secao(QStringLiteral("ItemTransfEmbalagem1_Detail"));
    // Once renamed, the section is no longer found under the command's name; the reference taken
    // before is what lets the next line still reach it.
    detalhe.nome = QStringLiteral("Caixa4_Detail");
    detalhe.manterJunto = true;
    return l;
}
