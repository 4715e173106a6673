/*
 * Builds the layout from one column list, which places the captions, the detail fields and the
 * footer's dashes. The detail is adjusted first, then grupo wraps it in the customer's header and
 * the total. The x and width of the sum, 8500 and 1700, repeat those of the VALOR column by hand,
 * so both must change together.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// One card's credit coupons: per customer, receivable and due date a
// heading, its coupons with the card sale's approval, and their total.

namespace {

using namespace el;
using A = Alinhamento;

}  // namespace

Layout RelCupomFiscal15()
{
    const QList<Coluna> colunas = {{"DESCRIÇÃO", "", 0, 4000},
                                   {"IMP.", "No_Impressora", 4100, 600, A::Centro},
                                   {"CUPOM", "No_CupomFiscal", 4800, 1000, A::Centro, QStringLiteral("000,000")},
                                   {"DATA", "Dt_Emissao", 5900, 1100, A::Centro, QStringLiteral("dd/MM/yyyy")},
                                   {"AUTORIZADO", "Ic_Aprovado", 7100, 1300, A::Centro},
                                   {"VALOR", "Vl_TotalLiquido", 8500, 1700, A::Direita, Dinheiro}};
    Layout l = listagem(QStringLiteral("RelCupomFiscal15"), QStringLiteral("CupomFiscal15_Grouping"), false, colunas);
    l.legenda = QStringLiteral("Cupons Fiscais (Cartão)");
    Secao& detalhe = l.secao(QStringLiteral("CupomFiscal15_Grouping_Detail"));
    detalhe.nome = QStringLiteral("CupomFiscal15_Detail");
    // Overrides the column list's alignment in the detail, so the A::Centro given above does not
    // hold for the coupon fields.
    for (Controle& c : detalhe.controles)
        c.alinhamento = A::Direita;
    detalhe.controle(QStringLiteral("Ic_Aprovado")).formato =
        FormatoDeDado::booleano(QStringLiteral("SIM"), QStringLiteral("NÃO"), QStringLiteral("???"));
    QList<Controle> rodape{total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 2000, 2000),
                           somaEm(QStringLiteral("SomaDoGrupo"), QStringLiteral("Vl_TotalLiquido"), 8500, 1700, Dinheiro)};
    // mid(1, 4) skips the first column, whose space holds the TOTAL caption, and stops before
    // VALOR, which has the sum. A column inserted in the list shifts this range.
    for (const Coluna& c : colunas.mid(1, 4))
        rodape << rotulo(QStringLiteral("Traco") + c.campo, QStringLiteral("-"), c.x, 30, c.largura, A::Centro);
    // The three lines start at 30, 30 + Linha and 30 + 2 * Linha, so the height must grow with any
    // line added.
    grupo(l,
          {rotulo(QStringLiteral("LblCliente"), QStringLiteral("CLIENTE:"), 0, 30, 1200),
           campo(QStringLiteral("Nm_Pessoa"), 1250, 30, 3400), campo(QStringLiteral("Cd_Cliente"), 4700, 30, 1000),
           rotulo(QStringLiteral("LblVencimento"), QStringLiteral("VENCIMENTO:"), 0, 30 + Linha, 1200),
           campo(QStringLiteral("Dt_Vencimento"), 1250, 30 + Linha, 1200, A::Esquerda, QStringLiteral("dd/MM/yyyy")),
           rotulo(QStringLiteral("LblConta"), QStringLiteral("CONTA:"), 0, 30 + 2 * Linha, 1200),
           campo(QStringLiteral("Cd_ContaAReceber"), 1250, 30 + 2 * Linha, 1200)},
          rodape, 3 * Linha + 90);
    return l;
}
