/*
 * Builds six stock card layouts that differ only in their number and caption. The number goes into
 * both the layout's name and its command, so 3 gives RelCardex3 and Cardex3_Grouping.
 * cardexDaEmpresa adjusts a heading, adds the group and the report footer, and last renames
 * sections by position, which works only once the group exists.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The company's stock cards: one design, each product's stock, average cost,
// value and ICMS to recover by group, summed per group and over the report.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00");

Layout cardexDaEmpresa(int numero, const char* legenda)
{
    const QList<Coluna> colunas = {
        {"GRUPO", "", 0, 1300},
        {"CÓDIGO", "Cd_Produto", 1300, 750, A::Direita, QStringLiteral("###,###,###")},
        {"DESCRIÇÃO", "Nm_Produto", 2100, 3950},
        {"ESTOQUE", "Qt_Estoque", 6050, 900, A::Direita, QStringLiteral("###,###,##0.0")},
        {"|UNITÁRIO", "Vl_CustoMedio", 6950, 850, A::Direita, QStringLiteral("###,###,##0.00##")},
        {"|TOTAL", "Vl_TotalItem", 7800, 1200, A::Direita, Valor},
        {"ICMS A RECUPERAR", "Vl_TotalIcms", 9000, 1200, A::Direita, Dinheiro},
    };
    Layout l = listagem(QStringLiteral("RelCardex%1").arg(numero), QStringLiteral("Cardex%1_Grouping").arg(numero),
                        false, colunas);
    l.legenda = QString::fromUtf8(legenda);
    // Above the two captions one line lower, the last caption has room.
    Controle& icms = l.secao(QStringLiteral("PageHeader")).controle(QStringLiteral("LblVl_TotalIcms0"));
    // The caption now runs from 7800 to 10200, over both the TOTAL and the ICMS columns. Only the
    // heading moves; the ICMS field stays at 9000 with its width of 1200.
    icms.x = 7800;
    icms.largura = 2400;
    // The group's name takes the place under the GRUPO caption, so that first column is left out
    // of the list given to tracos.
    grupo(l, QList<Controle>{campo(QStringLiteral("Nm_GrupoProduto"), 0, 30, 1300)} << tracos(colunas.mid(1)),
          {total(QStringLiteral("LblSoma"), QStringLiteral("SOMA"), 6950, 850),
           somaEm(QStringLiteral("SomaDoTotal"), QStringLiteral("Vl_TotalItem"), 7800, 1200, Valor),
           somaEm(QStringLiteral("SomaDoIcms"), QStringLiteral("Vl_TotalIcms"), 9000, 1200, Valor)});
    rodape(l, {total(QStringLiteral("LblValorTotal"), QStringLiteral("VALOR TOTAL"), 6050, 1750),
               somaEm(QStringLiteral("TotalDoTotal"), QStringLiteral("Vl_TotalItem"), 7800, 1200, Valor),
               somaEm(QStringLiteral("TotalDoIcms"), QStringLiteral("Vl_TotalIcms"), 9000, 1200, Valor)});
    const QString nomes[] = {QStringLiteral("Cardex_Grouping_Header"), QStringLiteral("Cardex_Detail"),
                             QStringLiteral("Cardex_Grouping_Footer")};
    // Positions 3, 4 and 5 are the group header, the detail and the group footer. The new names
    // drop the number, so they are the same in all six layouts. A section added before these would
    // shift the positions and put the names on the wrong ones.
    for (int i = 0; i < 3; ++i) {
        Secao& s = l.secao(3 + i);
        s.nome = nomes[i];
        s.manterJunto = true;
    }
    return l;
}

}  // namespace

Layout RelCardex3()
{
    return cardexDaEmpresa(3, "Estoque");
}

Layout RelCardex4()
{
    return cardexDaEmpresa(4, "Estoque (somente positivo)");
}

Layout RelCardex5()
{
    return cardexDaEmpresa(5, "Estoque (somente negativo)");
}

Layout RelCardex6()
{
    return cardexDaEmpresa(6, "Estoque");
}

Layout RelCardex7()
{
    return cardexDaEmpresa(7, "Estoque (somente positivo)");
}

Layout RelCardex8()
{
    return cardexDaEmpresa(8, "Estoque (somente negativo)");
}
