/*
 * Builds four report layouts, each in a free function that returns a finished Layout by value.
 * listagem comes first, given the report name, the data source name and the column table; the
 * steps after it set the caption, realign boxes and add groups, legends and totals, so they need
 * the controls it created. The functions share nothing but the format strings below and can be
 * called in any order.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The company's stock movement per product and kind, its special prices and
// its sale receipts by payment kind with their shares.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00");
const QString PrecoDiferenciado = QStringLiteral("###,###,###,##0.00#");
const QString Parte = QStringLiteral("####0.0###%");

}  // namespace

Layout RelCardex10()
{
    Layout l = listagem(QStringLiteral("RelCardex10"), QStringLiteral("Cardex10_Grouping"), false,
                        {{"PRODUTO", "Nm_Produto", 0, 4500},
                         {"QUANT.", "SomaDeQt_Unidade", 4500, 1500, A::Direita, Dinheiro},
                         {"T*", "No_Tipo", 6000, 600, A::Centro}});
    l.legenda = QStringLiteral("Movimento Estoque");
    // The empty second list means no group sum, and no report footer follows, so quantities of
    // different kinds are not added together.
    grupo(l, {negrito(campo(QStringLiteral("Nm_GrupoProduto"), 0, 30, 4500))}, {});
    legendaDosTipos(l);
    return l;
}

Layout RelCondEspecialPreco1()
{
    Layout l = listagem(QStringLiteral("RelCondEspecialPreco1"), QStringLiteral("CondEspecialPreco1"), false,
                        {{"CLIENTE", "Nm_Pessoa", 0, 3700},
                         {{}, "Cd_Cliente", 3700, 700, A::Direita, QStringLiteral("0")},
                         {"PRODUTO", "Nm_Produto", 4500, 3300},
                         {{}, "Cd_Produto", 7800, 700, A::Direita, QStringLiteral("0")},
                         {"PREÇO", "Vl_Alteracao", 8500, 1700, A::Direita, QStringLiteral("###,###,###,##0.00##")}});
    l.legenda = QStringLiteral("Preço Diferenciado (preço fixo)");
    return l;
}

Layout RelCondEspecialPreco3()
{
    Layout l = listagem(QStringLiteral("RelCondEspecialPreco3"), QStringLiteral("CondEspecialPreco3_Grouping"), false,
                        {{"CODIGO", "Cd_Produto", 0, 800, A::Centro, QStringLiteral("0")},
                         {"DESCRIÇÃO PRODUTO", "Nm_Produto", 900, 3800},
                         {"PREÇO|TABELA", "Vl_PrecoTabela", 4700, 1500, A::Direita, PrecoDiferenciado},
                         {"COND.", "Tp_Condicao", 6200, 700, A::Centro, QStringLiteral("0")},
                         {"ALTERAÇÃO", "Vl_Alteracao", 6900, 1500, A::Direita, PrecoDiferenciado},
                         {"PREÇO|DIFERENCIADO", "Vl_PrecoDiferenciado", 8400, 1800, A::Direita, PrecoDiferenciado}});
    l.legenda = QStringLiteral("Preço Diferenciado");
    // The column table centres this column; this changes just the control named after the field,
    // so it must follow listagem.
    l.controle(QStringLiteral("Cd_Produto")).alinhamento = A::Direita;
    grupo(l,
          {negrito(campo(QStringLiteral("Cd_Cliente"), 0, 30, 800, A::Direita, QStringLiteral("0"))),
           negrito(campo(QStringLiteral("Nm_Pessoa"), 900, 30, 9300))},
          {});
    // Tp_Condicao prints as a bare number, so this text has to keep up with its codes. An
    // alteration of 5.00 reads as 5 percent off beside 11, but as an amount of 5.00 off beside 12.
    legendaDaPagina(l, QStringLiteral("LblCondicoes"),
                    QStringLiteral("11 desconto percentual - 12 desconto valor - 21 acréscimo percentual - "
                                   "22 acréscimo valor - 30 preço fixo"));
    return l;
}

Layout RelRecebimento4()
{
    Layout l = listagem(QStringLiteral("RelRecebimento4"), QStringLiteral("Recebimento4_Grouping"), false,
                        {{"FORMA PAGAMENTO", "Nm_TipoRecebimento", 0, 4000},
                         {"VALOR", "Vl_SomaTipo", 4000, 1800, A::Direita, Valor},
                         {"% FORMA", "Tx_ParticipacaoDaFormaNoGrupo", 5800, 1400, A::Direita, Parte},
                         {"% VENDA", "Tx_ParticipacaoDaFormaNaVenda", 7200, 1400, A::Direita, Parte}});
    l.legenda = QStringLiteral("Recebimentos de vendas");
    // The group's share is read from a field, not added up from the rows. With 30 received by one
    // form, 60 in its group and 200 in the sale, the row shows 50% and 15%, and the group 30%.
    grupo(l, {negrito(campo(QStringLiteral("Nm_GrupoRecebimento"), 0, 30, 4000))},
          {somaEm(QStringLiteral("SomaDoGrupo"), QStringLiteral("Vl_SomaTipo"), 4000, 1800, Valor),
           negrito(campo(QStringLiteral("Tx_ParticipacaoDoGrupoNaVenda"), 7200, 30, 1400, A::Direita, Parte))});
    rodape(l, {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 2000, 2000),
               somaEm(QStringLiteral("TotalRecebido"), QStringLiteral("Vl_SomaTipo"), 4000, 1800, Valor)});
    return l;
}
