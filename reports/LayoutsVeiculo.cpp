/*
 * Builds three listing layouts and returns each by value; no rows are read here. Each factory
 * hands `listagem` a table of columns (heading, field, left edge, width, then optional alignment
 * and format), sets the caption and edits the result through references to its named sections. The
 * columns of all three tables end at 10200, for instance 9200 + 1000 in the first, so widening one
 * means taking the room from its neighbours.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The vehicle listings: the blocked vehicles, one vehicle's credit coupons
// by receivable and due date, and its fuel consumption.

namespace {

using namespace el;
using A = Alinhamento;

const QString Dia = QStringLiteral("dd/MM/yyyy");

// The title on the left of its row, the date and pages on the right.
void dataAoLadoDoTitulo(Layout& l)
{
    // A reference into the layout: the edits below change the caller's layout in place.
    Secao& pagina = l.secao(QStringLiteral("PageHeader"));
    pagina.controle(QStringLiteral("Nm_Relatorio")).largura = 6100;
    // Copies the title's y once and does not tie the two together, so moving the title later would
    // leave the date behind.
    pagina.controle(QStringLiteral("LblData")).y = pagina.controle(QStringLiteral("Nm_Relatorio")).y;
}

}  // namespace

Layout RelVeiculo1()
{
    Layout l = listagem(QStringLiteral("RelVeiculo1"), QStringLiteral("veiculo1"), false,
                        {{"PLACA", "Cd_Veiculo", 0, 1200},
                         {"MARCA", "Nm_Marca", 1300, 2200},
                         {"COR", "Nm_Cor", 3600, 1500},
                         {"CLIENTE", "Nm_Pessoa", 5200, 3900},
                         {"CÓDIGO", "Cd_Cliente", 9200, 1000, A::Direita}});
    l.legenda = QStringLiteral("Veículos bloqueados");
    dataAoLadoDoTitulo(l);
    return l;
}

Layout RelCupomFiscal6()
{
    // The description column has no field: its room from 0 to 3800 is the one the TOTAL label
    // takes in the group footer.
    Layout l = listagem(QStringLiteral("RelCupomFiscal6"), QStringLiteral("CupomFiscal6_Grouping"), false,
                        {{"DESCRIÇÃO", {}, 0, 3800},
                         {"IMP.", "No_Impressora", 3900, 600, A::Centro},
                         {"CUPOM", "No_CupomFiscal", 4600, 1000, A::Direita, QStringLiteral("000,000")},
                         {"DATA", "Dt_Emissao", 5700, 1300, A::Centro, Dia},
                         {"HODOMETRO", "No_Km", 7100, 1300, A::Direita, QStringLiteral("0")},
                         {"VALOR", "Vl_TotalLiquido", 8500, 1700, A::Direita, Dinheiro}});
    l.legenda = QStringLiteral("Cupons a crédito do veículo");
    // The first list is the group header, three lines starting at 30, 30 + Linha and 30 + 2 *
    // Linha, which the closing 3 * Linha + 90 covers. The second is the footer, whose marks and
    // sum repeat the left edge and width of the columns above (3900/600 for the printer, 8500/1700
    // for the value), so a column that moves must move here too.
    grupo(l,
          {negrito(rotulo(QStringLiteral("LblCliente"), QStringLiteral("CLIENTE:"), 0, 30, 1200)),
           campo(QStringLiteral("Nm_Pessoa"), 1200, 30, 2000), campo(QStringLiteral("Cd_Cliente"), 3200, 30, 700),
           negrito(rotulo(QStringLiteral("LblVencimento"), QStringLiteral("VENCIMENTO:"), 0, 30 + Linha, 1200)),
           campo(QStringLiteral("Dt_Vencimento"), 1200, 30 + Linha, 1500, A::Esquerda, Dia),
           negrito(rotulo(QStringLiteral("LblConta"), QStringLiteral("CONTA:"), 0, 30 + 2 * Linha, 1200)),
           campo(QStringLiteral("Cd_ContaAReceber"), 1200, 30 + 2 * Linha, 1500)},
          {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 0, 3800),
           negrito(rotulo(QStringLiteral("TracoImp"), QStringLiteral("-"), 3900, 30, 600, A::Centro)),
           negrito(rotulo(QStringLiteral("TracoCupom"), QStringLiteral("-"), 4600, 30, 1000, A::Direita)),
           negrito(rotulo(QStringLiteral("TracoData"), QStringLiteral("-"), 5700, 30, 1300, A::Centro)),
           negrito(rotulo(QStringLiteral("TracoHodometro"), QStringLiteral("-"), 7100, 30, 1300, A::Direita)),
           somaEm(QStringLiteral("SomaValor"), QStringLiteral("Vl_TotalLiquido"), 8500, 1700, Dinheiro)},
          3 * Linha + 90);
    return l;
}

Layout RelItemCupomFiscal7()
{
    // Neighbouring columns leave 50 between them: the printer ends at 600 and the coupon starts at
    // 650.
    Layout l = listagem(QStringLiteral("RelItemCupomFiscal7"), QStringLiteral("ItemCupomFiscal7"), false,
                        {{"IMPR.", "No_Impressora", 0, 600, A::Centro},
                         {"CUPOM", "No_CupomFiscal", 650, 900, A::Direita},
                         {"EMISSÃO", "Dt_Emissao", 1650, 1200, A::Centro, Dia},
                         {"ID. CLIENTE", "Nm_IdCliente", 2950, 1100},
                         {"PRODUTO", "Nm_Produto", 4100, 3250},
                         {"QTD UN", "Qt_Unidade", 7400, 1000, A::Direita, QStringLiteral("###,##0.000")},
                         {"KM", "No_Km", 8450, 850, A::Direita, QStringLiteral("0")},
                         {"MÉDIA", "Qt_KmPorLitro", 9350, 850, A::Direita, QStringLiteral("#0.000")}});
    l.legenda = QStringLiteral("Consumo de combustível");
    dataAoLadoDoTitulo(l);
    return l;
}
