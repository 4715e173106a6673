/*
 * Builds four reports from one function, vendas: the callers choose the command, the title, the
 * class column and whether the sales are also grouped by day. The footer with the report's total
 * is added in either case.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The sales of a period per product group or nature and tax situation:
// the class, the CST and the value, per day or over the period, with the
// report's total.

namespace {

using namespace el;
using A = Alinhamento;

// Shared by the value column and the sums under it, so they stay aligned; together they end at
// 10200.
constexpr int XValor = 7700, LarguraDoValor = 2500;

Layout vendas(const char* nome, const char* comando, const char* legenda, const char* cabecalho, const char* campo,
              bool porDia)
{
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false,
                        {{QString::fromUtf8(cabecalho), QLatin1String(campo), 0, 5000},
                         {"CST", "No_SitTributaria", 5500, 1200, A::Centro},
                         {"VALOR VENDA", "Vl_Total", XValor, LarguraDoValor, A::Direita, Dinheiro}});
    l.legenda = QString::fromUtf8(legenda);
    l.secao(l.comando + QStringLiteral("_Detail")).manterJunto = true;
    // Makes the caption and sum for the day or the report; the suffix keeps their names apart. The
    // caption is read as Latin-1, so an accented one would come out garbled here.
    const auto soma = [](const char* sufixo, const char* rotulo) {
        return QList<Controle>{total(QStringLiteral("Lbl") + QLatin1String(sufixo), QLatin1String(rotulo), 5500, 2000),
                               somaEm(QStringLiteral("Soma") + QLatin1String(sufixo), QStringLiteral("Vl_Total"), XValor,
                                      LarguraDoValor, Dinheiro)};
    };
    if (porDia) {
        // el::campo is spelled out because the parameter `campo` hides it. The header looked up on
        // the next line exists only after this call, so the flag can't be set earlier.
        grupo(l, faixaDoGrupo({el::campo(QStringLiteral("Dt_Movimento"), 60, 30, 3000)}), soma("Dia", "SOMA DIA"));
        l.secao(l.comando + QStringLiteral("_Header")).manterJunto = true;
    }
    rodape(l, soma("Total", "TOTAL"));
    return l;
}

}  // namespace

Layout RelItemCupomFiscal2()
{
    return vendas("RelItemCupomFiscal2", "ItemCupomFiscal2_Grouping", "Vendas diárias por grupo de mercadoria",
                  "GRUPO MERCADORIA", "Nm_GrupoProduto", true);
}

Layout RelItemCupomFiscal8()
{
    return vendas("RelItemCupomFiscal8", "ItemCupomFiscal8", "Vendas por grupo de mercadoria", "GRUPO MERCADORIA",
                  "Nm_GrupoProduto", false);
}

Layout RelItemCupomFiscal3()
{
    return vendas("RelItemCupomFiscal3", "ItemCupomFiscal3_Grouping", "Vendas diárias por Natureza do Produto",
                  "NATUREZA DO PRODUTO", "Nm_Natureza", true);
}

Layout RelItemCupomFiscal9()
{
    return vendas("RelItemCupomFiscal9", "ItemCupomFiscal9", "Vendas por natureza de mercadoria",
                  "NATUREZA MERCADORIA", "Nm_Natureza", false);
}
