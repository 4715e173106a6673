/*
 * Builds the payables and pending coupon layouts, grouped lists that end in a group sum and a
 * report total. Each layout gets its columns from listagem and then passes through somas, which
 * adds the group and both sums over the same field. The three payables reports also share
 * contasAPagar and choose their grouping date and amount by field name.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The company's payables by due or payment date and its credit coupons not
// yet billed, by due date and customer or one by one.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00");
const QString Dia = QStringLiteral("dd/MM/yyyy");

// A group's and the report's sums of `coluna` under the last column, after
// their captions.
void somas(Layout& l, QList<Controle> cabecalho, const char* legenda, const QString& coluna, int x, int largura)
{
    // The caption box runs from x - 2000 to x, so x must be at least 2000; 8800 puts it at 6800.
    // Both sums read the same field, and the footer they sit in sets what they cover. The control
    // names are fixed, so call this once per layout.
    grupo(l, std::move(cabecalho),
          {total(QStringLiteral("LblSoma"), QString::fromUtf8(legenda), x - 2000, 2000),
           somaEm(QStringLiteral("SomaDoGrupo"), coluna, x, largura, Valor)});
    rodape(l, {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), x - 2000, 2000),
               somaEm(QStringLiteral("SomaTotal"), coluna, x, largura, Valor)});
}

// One design: grouped by `data`, the amount `valor`.
Layout contasAPagar(int numero, const char* data, const char* valor)
{
    // One string serves both the column and the sums, so the amount shown is the amount added.
    const QString valorCampo = QString::fromUtf8(valor);
    Layout l = listagem(QStringLiteral("RelContaAPagar%1").arg(numero), QStringLiteral("ContaAPagar%1_Grouping").arg(numero),
                        false,
                        {{"CONTA", "No_ContasAPagar", 0, 700, A::Esquerda, QStringLiteral("0")},
                         {"DESCRIÇÃO", "Ds_ContaAPagar", 750, 1800},
                         {"FORNECEDOR", "Nm_Pessoa", 2600, 2600},
                         {"DOCUMENTO", "Id_DocumentoFornecedor", 5250, 1300},
                         {"BANCO", "Nm_Banco", 6600, 1100},
                         {"VENCIMENTO", "Dt_Vencimento", 7700, 1100, A::Centro, QStringLiteral("dd/MM/yy")},
                         {"VALOR", valorCampo, 8800, 1400, A::Direita, Valor}});
    l.legenda = QStringLiteral("Contas a Pagar");
    // 8800 and 1400 repeat the VALOR column's position and width; change them together.
    somas(l, {negrito(campo(QString::fromUtf8(data), 0, 30, 1500, A::Esquerda, Dia))}, "SOMA", valorCampo, 8800, 1400);
    return l;
}

}  // namespace

// Same fields as RelContaAPagar4; the two differ in the number, and so in their report and source
// names.
Layout RelContaAPagar2()
{
    return contasAPagar(2, "Dt_Vencimento", "Vl_Debito");
}

Layout RelContaAPagar4()
{
    return contasAPagar(4, "Dt_Vencimento", "Vl_Debito");
}

Layout RelContaAPagar5()
{
    // Groups by payment date and adds the payment field, while the rows still show the due date in
    // their own column.
    return contasAPagar(5, "Dt_Pagamento", "SomaDeVl_Pagamento");
}

Layout RelCupomFiscal16()
{
    Layout l = listagem(QStringLiteral("RelCupomFiscal16"), QStringLiteral("CupomFiscal16_Grouping"), false,
                        {{"COD.CLI", "Cd_Cliente", 0, 900, A::Esquerda, QStringLiteral("0")},
                         {"NOME CLIENTE", "Nm_Pessoa", 950, 6000},
                         {"VALOR", "SomaDeVl_TotalLiquido", 7000, 1800, A::Direita, Valor}});
    l.legenda = QStringLiteral("Cupons Fiscais Pendente Agrupado por Vencimento");
    // The field holds one amount per row, and the sums add those rows up for each due date and for
    // the report.
    somas(l, {negrito(campo(QStringLiteral("Dt_Vencimento"), 0, 30, 1500, A::Centro, Dia))}, "SUBTOTAL",
          QStringLiteral("SomaDeVl_TotalLiquido"), 7000, 1800);
    return l;
}

Layout RelCupomFiscal21()
{
    Layout l = listagem(QStringLiteral("RelCupomFiscal21"), QStringLiteral("CupomFiscal21_Grouping"), false,
                        {{"IMP", "No_Impressora", 0, 500, A::Centro, QStringLiteral("0")},
                         {"EMISSÃO", "Dt_Emissao", 550, 1100, A::Centro, Dia},
                         {"CUPOM", "No_CupomFiscal", 1700, 900, A::Direita, QStringLiteral("0")},
                         {"VEÍCULO", "Cd_Veiculo", 2700, 1300},
                         {"FATURAM.", "Dt_Fechamento", 4050, 1100, A::Centro, Dia},
                         {"VENCIM.", "Dt_Vencimento", 5200, 1100, A::Centro, Dia},
                         {"VALOR", "Vl_TotalLiquido", 6350, 1800, A::Direita, Valor}});
    l.legenda = QStringLiteral("Cupons Fiscais Pendente Agrupado por Vencimento");
    // l.largura is read from the finished layout, so the customer name gets the full width. The
    // due date stays a column, as it can vary within a customer.
    somas(l, {negrito(campo(QStringLiteral("Nm_Pessoa"), 0, 30, l.largura))}, "SUBTOTAL",
          QStringLiteral("Vl_TotalLiquido"), 6350, 1800);
    return l;
}
