#include "ElementosDeLayout.h"
#include "Layouts.h"

// The stock-count sheet: each product's system stock and three empty boxes
// for the counts, by product group.

namespace {

using namespace el;
using A = Alinhamento;

}  // namespace

Layout RelEstoqueConsolidado1()
{
    Layout l = listagem(QStringLiteral("RelEstoqueConsolidado1"), QStringLiteral("EstoqueConsolidado1_Grouping"), false,
                        {{"CÓDIGO", "Cd_Produto", 28, 998, A::Direita, QStringLiteral("0")},
                         {"PRODUTO", "Nm_Produto", 1151, 2999},
                         {"PREÇO", "Vl_Preco", 4247, 799, A::Direita, QStringLiteral("###,###,###,##0.00##")},
                         {"ESTOQUE|SISTEMA", "Qt_Estoque", 5131, 998, A::Direita, Quantidade},
                         {"ESTOQUE FÍSICO", {}, 6220, 3958, A::Centro},
                         {{}, {}, 6203, 1298, A::Esquerda, {}, true},
                         {{}, {}, 7501, 1299, A::Esquerda, {}, true},
                         {{}, {}, 8800, 1400, A::Esquerda, {}, true}});
    l.legenda = QStringLiteral("Inventário de Estoque");
    // The workbook's full name and the range run past one line.
    tituloEmDuasLinhas(l);
    l.secoes[2].altura = 403;
    grupo(l, {caixa(QStringLiteral("CaixaDoGrupo"), 0, 284, 4201, 300),
              campo(QStringLiteral("Nm_GrupoProduto"), 28, 300, 4145)},
          {}, 584);
    return l;
}
