/*
 * Builds four fuelling layouts, three of them through diaEProduto and the attendants' one directly
 * from listagem. diaEProduto makes a three-column listing whose litres and value columns are
 * summed in the group footer and again in the report footer. Its callers choose the first column,
 * the group header, the label of the group's sums and the names of the two summed columns, which
 * must exist in the result of the layout's command.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The company's fuelling listings: per attendant, per day and product, per
// product and day, and per day and product inside a time window.

namespace {

using namespace el;
using A = Alinhamento;

const QString Dia = QStringLiteral("dd MMMM yyyy dddd");
const QString Litros = QStringLiteral("###,###,##0.0");
const QString Valor = QStringLiteral("###,###,###,##0.00 ");

// Litres and value per day and product, grouped by day or by product: the
// first column, the group's header and footer, and the report's "TOTAL".
Layout diaEProduto(const QString& nome, const QString& comando, const char* legenda, Coluna primeira,
                   QList<Controle> cabecalho, Controle rotuloDoGrupo, const QString& litros, const QString& valor)
{
    Layout l = listagem(nome, comando, false,
                        {primeira, {"LITROS", litros, 5000, 2500, A::Direita, Litros},
                         {"VALOR", valor, 7500, 2700, A::Direita, Valor}});
    l.legenda = QString::fromUtf8(legenda);
    // The same column names and places serve the detail and both footers, so a sum stands under
    // its column. The prefix keeps the control names apart: SomaLitros and SomaValor in the group,
    // TotalLitros and TotalValor in the report.
    const auto somas = [&](const char* prefixo) {
        return QList<Controle>{somaEm(QLatin1String(prefixo) + QStringLiteral("Litros"), litros, 5000, 2500, Litros),
                               somaEm(QLatin1String(prefixo) + QStringLiteral("Valor"), valor, 7500, 2700, Valor)};
    };
    // The label may be a fixed caption or, as in RelAbastecimento8, a data field, so the bold type
    // is applied here for both cases.
    grupo(l, faixaDoGrupo(std::move(cabecalho)), QList<Controle>{negrito(rotuloDoGrupo)} << somas("Soma"));
    rodape(l, QList<Controle>{total("LblTotal", "TOTAL", 0, 5000)} << somas("Total"));
    return l;
}

}  // namespace

Layout RelAbastecimento6()
{
    // Only the total of fuellings uses this wider pattern. The litres total below likewise has one
    // more group of digits than its column, as a sum can outgrow the single lines.
    const QString Contagem = QStringLiteral("###,###,###,##0");
    Layout l = listagem(QStringLiteral("RelAbastecimento6"), QStringLiteral("Abastecimento6"), false,
                        {{"FUNCIONARIO", "Nm_Pessoa", 0, 4000},
                         {"TEMPO Seg.", "SomaQt_TempoSegundos", 4000, 1400, A::Direita, Numero},
                         {"QTDE ABAST.", "Qt_Abastecimentos", 5400, 1400, A::Direita, Numero},
                         {"LITROS", "SomaQt_Litros", 6800, 1500, A::Direita, Litros},
                         {"MOEDA", "SomaVl_Total", 8300, 1900, A::Direita, Valor}});
    l.legenda = QStringLiteral("Produtividade Frentista");
    rodape(l, {somaEm("TotalTempo", "SomaQt_TempoSegundos", 4000, 1400, Numero),
               somaEm("TotalAbastecimentos", "Qt_Abastecimentos", 5400, 1400, Contagem),
               somaEm("TotalLitros", "SomaQt_Litros", 6800, 1500, QStringLiteral("###,###,###,##0.0")),
               somaEm("TotalMoeda", "SomaVl_Total", 8300, 1900, QStringLiteral("###,###,###,##0.00"))});
    return l;
}

Layout RelAbastecimento7()
{
    return diaEProduto(QStringLiteral("RelAbastecimento7"), QStringLiteral("Abastecimento7_Grouping"),
                       "Abastecimento agrupados por data", {"PRODUTO", "Nm_Produto", 0, 5000},
                       {campo("Dt_Abastecimento", 100, 30, 6000, A::Esquerda, Dia)},
                       total("LblSomaDia", "SOMA DIA", 0, 5000), QStringLiteral("Qt_Litros"),
                       QStringLiteral("Vl_Total"));
}

Layout RelAbastecimento8()
{
    // The group footer repeats the product's name as the label of its sums. This second control on
    // the same column gets its own name, while the column it reads stays Nm_Produto.
    Controle produto = campo(QStringLiteral("Nm_Produto"), 0, 30, 5000);
    produto.nome = QStringLiteral("Nm_ProdutoDaSoma");
    return diaEProduto(QStringLiteral("RelAbastecimento8"), QStringLiteral("Abastecimento8_Grouping"),
                       "Abastecimento agrupados por combustível", {"DATA", "Dt_Abastecimento", 0, 5000, A::Esquerda, Dia},
                       {campo("Nm_Produto", 100, 30, 6000)}, produto, QStringLiteral("Qt_Litros"),
                       QStringLiteral("Vl_Total"));
}

Layout RelAbastecimento9()
{
    // Same design as RelAbastecimento7, but the summed columns are named SomaDeQt_Litros and
    // SomaVl_Total here; the detail fields and both levels of sums follow these names.
    return diaEProduto(QStringLiteral("RelAbastecimento9"), QStringLiteral("Abastecimento9_Grouping"),
                       "Abastecimento por perído e horário", {"PRODUTO", "Nm_Produto", 0, 5000},
                       {campo("Dt_Abastecimento", 100, 30, 6000, A::Esquerda, Dia)},
                       total("LblSomaDia", "SOMA DIA", 0, 5000), QStringLiteral("SomaDeQt_Litros"),
                       QStringLiteral("SomaVl_Total"));
}
