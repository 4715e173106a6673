/*
 * Builds three listings on listagem. The current account puts two nested groups around the detail,
 * so a person's name and a day are printed once over their entries. The other two are flat and end
 * in a footer with sums. The group sections are placed by position and found again by name.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The employee listings: a person's current account by day, the results
// of the employee's cash shifts and the commission per product and price.

namespace {

using namespace el;
using A = Alinhamento;

// The pattern ends in a blank, which is printed after the figure and keeps it off the right edge;
// Somas has none.
const QString Valor = QStringLiteral("###,###,###,##0.00 ");
const QString Somas = QStringLiteral("###,###,###,##0.00");

// Header and footer of an outer and an inner group around the detail.
void doisGrupos(Layout& l, QList<Controle> deFora, QList<Controle> deDentro)
{
    // Expects the detail to be the last section but one, as listagem leaves it. Call this before
    // anything is appended at the end, or the groups would close around the wrong section.
    const qsizetype detalhe = l.secoes.size() - 2;
    const auto cabecalho = [](const char* nome, QList<Controle> controles) {
        return secao(Secao::Tipo::CabecalhoGrupo, QString::fromUtf8(nome), Linha + 60, std::move(controles));
    };
    // The order of insertion matters, as each one shifts what follows. With the detail at 2, the
    // headers take 2 and 3, the detail moves to 4, and the footers go to 5 and 6. The day's footer
    // comes first, so the inner group closes inside the outer one.
    l.secoes.insert(detalhe, cabecalho("Pessoa_Header", std::move(deFora)));
    l.secoes.insert(detalhe + 1, cabecalho("Dia_Header", std::move(deDentro)));
    l.secoes.insert(detalhe + 3, secao(Secao::Tipo::RodapeGrupo, QStringLiteral("Dia_Footer"), 0));
    l.secoes.insert(detalhe + 4, secao(Secao::Tipo::RodapeGrupo, QStringLiteral("Pessoa_Footer"), 0));
}

}  // namespace

Layout RelLanCcPessoa1()
{
    // DATA is only a caption: the date itself is printed by the day's header, at the same place
    // and width, and not on every entry.
    Layout l = listagem(QStringLiteral("RelLanCcPessoa1"), QStringLiteral("LanCcPessoa1"), false,
                        {{"DATA", {}, 0, 1200},
                         {"HISTÓRICO", "Ds_Historico", 1300, 3700},
                         {"Nº|LANÇ.", "No_LancamentoCcPessoa", 5100, 900, A::Direita, QStringLiteral("###,###,##0 ")},
                         {"SALDO|ANTERIOR", "Vl_SaldoAnterior", 6100, 1300, A::Direita, Valor},
                         {"VALOR", "Vl_Lancamento", 7500, 1300, A::Direita, Valor},
                         {"SALDO", "Vl_Saldo", 8900, 1300, A::Direita, Valor}});
    l.legenda = QStringLiteral("Conta corrente");
    doisGrupos(l, {negrito(campo(QStringLiteral("Nm_Pessoa"), 0, 30, 10200))},
               {campo(QStringLiteral("Dt_Lancamento"), 0, 30, 1200, A::Esquerda, QStringLiteral("dd/MM/yyyy"))});
    // Each person on a page of its own.
    l.secao(QStringLiteral("Pessoa_Header")).quebra = Secao::QuebraAntes;
    return l;
}

Layout RelCaixa12()
{
    // The opening date is shown without leading zeros: day 5 of month 3 begins 5/3, not 05/03.
    Layout l = listagem(QStringLiteral("RelCaixa12"), QStringLiteral("Caixa12"), false,
                        {{"SEQ.", "No_Sequencial", 0, 500, A::Direita, QStringLiteral("0")},
                         {"DATA", "Dt_Abertura", 600, 1000, A::Centro, QStringLiteral("d/M/yyyy")},
                         {"HORA", "Hr_Abertura", 1700, 700, A::Centro},
                         {"SITUAÇÃO", "Nm_Situacao", 2500, 1200},
                         {"TIPO", "Nm_TipoCaixa", 3800, 1700},
                         {"CAIXA", "Cd_Caixa", 5600, 800, A::Direita, QStringLiteral("#.##0")},
                         {"DÉBITOS", "Vl_TotDebitos", 6500, 1200, A::Direita, Dinheiro},
                         {"CRÉDITOS", "Vl_TotCreditos", 7800, 1200, A::Direita, Dinheiro},
                         {"DIFERENÇA", "Vl_Diferenca", 9050, 1150, A::Direita, Dinheiro}});
    l.legenda = QStringLiteral("Diferença de caixa");
    // Debits and credits are listed but not summed; the report ends with the total of the
    // differences alone, under their column.
    rodape(l, {somaEm(QStringLiteral("SomaDiferenca"), QStringLiteral("Vl_Diferenca"), 9050, 1150, Dinheiro)});
    return l;
}

Layout RelItemCupomFiscal6()
{
    // The third decimal appears only when there is one: 1.5 prints as 1.50 and 1.234 in full. The
    // sums use two fixed decimals, so a row can show a digit that the sum below it leaves out.
    const QString preco = QStringLiteral("###,###,###,##0.00#");
    Layout l = listagem(QStringLiteral("RelItemCupomFiscal6"), QStringLiteral("ItemCupomFiscal6"), false,
                        {{"QUANT.", "SomaDeQt_Unidade", 0, 1300, A::Direita, QStringLiteral("###,###,###,##0.0")},
                         {"PRODUTO", "Nm_Produto", 1400, 3800},
                         {"PREÇO", "Vl_UnitVenda", 5300, 1500, A::Direita, preco},
                         {"TOTAL", "Vl_Total", 6900, 1600, A::Direita, preco},
                         {"COMISSÃO", "SomaDeVl_ComissaoVendedor", 8600, 1600, A::Direita, Somas}});
    l.legenda = QStringLiteral("Comissão");
    // The caption takes the price column's place, since unit prices are not summed.
    rodape(l, {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 5300, 1500),
               somaEm(QStringLiteral("SomaTotal"), QStringLiteral("Vl_Total"), 6900, 1600, Somas),
               somaEm(QStringLiteral("SomaComissao"), QStringLiteral("SomaDeVl_ComissaoVendedor"), 8600, 1600, Somas)});
    return l;
}
