/*
 * Builds two flat listings, without groups: listagem lays out the columns and the detail, and
 * rodape adds the sums at the end of the report. Each sum repeats the position and width of its
 * column by hand, so the two have to be changed together.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The supplier listings: its purchase invoices and its payables.

namespace {

using namespace el;
using A = Alinhamento;

// Used for the money columns and for their sums alike, so a sum shows the same two decimals as the
// rows above it.
const QString Somas = QStringLiteral("###,###,###,##0.00");
const QString Dia = QStringLiteral("dd/MM/yy");

}  // namespace

Layout RelNotaEntrada2()
{
    // DATA has no field; it spans 5700 to 8500 over the three dates, whose captions begin with a
    // bar.
    Layout l = listagem(QStringLiteral("RelNotaEntrada2"), QStringLiteral("NotaEntrada2"), false,
                        {{"TIPO", "Ds_TipoNF", 0, 1500},
                         {"Nº NF.", "No_Nota", 1600, 900, A::Direita},
                         {"FORNECEDOR", "Nm_Pessoa", 2600, 3000},
                         {"DATA", {}, 5700, 2800, A::Centro},
                         {"|EMISSÃO", "Dt_Emissao", 5700, 900, A::Centro, Dia},
                         {"|SAIDA", "Dt_Saida", 6650, 900, A::Centro, Dia},
                         {"|ENTREGA", "Dt_Entrega", 7600, 900, A::Centro, Dia},
                         {"TOTAL", "Vl_Total", 8600, 1600, A::Direita, Somas}});
    l.legenda = QStringLiteral("Notas Fiscais de Entrada");
    rodape(l, {somaEm(QStringLiteral("SomaTotal"), QStringLiteral("Vl_Total"), 8600, 1600, Somas)});
    return l;
}

Layout RelContaAPagar1()
{
    Layout l = listagem(QStringLiteral("RelContaAPagar1"), QStringLiteral("ContaAPagar1"), false,
                        {{"CONTA", "No_ContasAPagar", 0, 800, A::Esquerda, QStringLiteral("0")},
                         {"DESCRIÇÃO", "Ds_ContaAPagar", 900, 2500},
                         {"DOCUMENTO", "Id_DocumentoFornecedor", 3500, 1800},
                         {"BANCO", "Nm_Banco", 5400, 2100},
                         {"VENCIMENTO", "Dt_Vencimento", 7600, 1150, A::Centro, Dia},
                         {"VALOR", "Vl_Debito", 8800, 1400, A::Direita, Somas}});
    l.legenda = QStringLiteral("Contas a Pagar");
    // Index 2 is the detail of a fresh listagem; this keeps a payable's row from being split
    // between pages.
    l.secoes[2].manterJunto = true;
    rodape(l, {total(QStringLiteral("Total"), QStringLiteral("TOTAL"), 7600, 1100),
               somaEm(QStringLiteral("SomaDebito"), QStringLiteral("Vl_Debito"), 8800, 1400, Somas)});
    return l;
}
