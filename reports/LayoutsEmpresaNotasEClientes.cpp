/*
 * Builds invoice, customer and coupon list layouts, each returned by value from a free function.
 * Two builders serve reports that share a design and differ by number or caption, while the other
 * functions call listagem themselves. Small helpers then add the footers and the credit legend to
 * the Layout passed by reference, which must already have its columns. Positions are plain numbers
 * repeated between columns and footers, so moving a column means moving its total as well. Nothing
 * here chooses rows; that is left to the data source named in each layout.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The company's invoice lists of a period, its customer lists and its coupon
// lists of a period.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00");
const QString DiaCurto = QStringLiteral("dd/MM/yy");

// A report footer with a caption ending at `fim` and a value box after it.
void rodapeComTotal(Layout& l, const char* legenda, int fim, Controle valor)
{
    // The caption is 2000 wide and starts at fim - 2000, so fim must be at least 2000 to stay on
    // the page: 3600 gives a box from 1600 to 3600. The caller places the value box itself, and
    // bold is applied here, so callers pass it plain. The caption is decoded as UTF-8, which
    // accented text in the source relies on.
    rodape(l, {total(QStringLiteral("LblTotal"), QString::fromUtf8(legenda), fim - 2000, 2000), negrito(valor)});
}

// The number of customers listed, after its caption.
void totalDeClientes(Layout& l)
{
    // The caption ends at 2000, so the count starts 100 further right.
    Controle n = contagem(QStringLiteral("TotalDeClientes"), 2100, 30, 1200);
    // Ties the count to the customer code, so a layout that uses this helper needs Cd_Pessoa among
    // its fields; the three customer lists have it as their first column.
    n.campo = QStringLiteral("Cd_Pessoa");
    n.formato = FormatoDeDado::personalizado(QStringLiteral("###,###,###"));
    rodapeComTotal(l, "TOTAL DE CLIENTES:", 2000, n);
}

// The legend of the credit situations on every page.
void legendaDoCredito(Layout& l, const char* texto)
{
    legendaDaPagina(l, QStringLiteral("LblCredito"), QString::fromUtf8(texto));
}

// The number goes into both the report name and the source name: 3 gives RelNotaEntrada3 and
// NotaEntrada3. DATA has no field of its own; it is a heading over the three date columns marked
// with a leading bar, and its width of 2700 is their 3 times 900. Widening one of them means
// changing the heading and the start of TOTAL at 8550 too.
Layout notaDeEntrada(int numero)
{
    Layout l = listagem(QStringLiteral("RelNotaEntrada%1").arg(numero), QStringLiteral("NotaEntrada%1").arg(numero),
                        false,
                        {{"TIPO", "Ds_TipoNF", 0, 1400},
                         {"Nº NF.", "No_Nota", 1400, 800, A::Direita},
                         {"FORNECEDOR", "Nm_Pessoa", 2300, 3500},
                         {"DATA", "", 5850, 2700, A::Centro},
                         {"|EMISSÃO", "Dt_Emissao", 5850, 900, A::Centro, DiaCurto},
                         {"|SAIDA", "Dt_Saida", 6750, 900, A::Centro, DiaCurto},
                         {"|ENTREGA", "Dt_Entrega", 7650, 900, A::Centro, DiaCurto},
                         {"TOTAL", "Vl_Total", 8550, 1650, A::Direita, Valor}});
    l.legenda = QStringLiteral("Notas Fiscais de Entrada");
    // The sum repeats the position and width of the TOTAL column, 8550 and 1650, so that the
    // figures line up; it has no caption.
    rodape(l, {somaEm(QStringLiteral("SomaVl_Total"), QStringLiteral("Vl_Total"), 8550, 1650, Valor)});
    return l;
}

// Shared design of the service coupon lists; the number selects the names and legenda gives the
// caption. The total adds Vl_TotSer, the same field the rows show, and not the whole value of the
// coupon.
Layout cupomDeServico(int numero, const char* legenda)
{
    Layout l = listagem(QStringLiteral("RelCupomFiscal%1").arg(numero), QStringLiteral("CupomFiscal%1").arg(numero),
                        false,
                        {{"DATA", "Dt_Emissao", 0, 1000, A::Centro, DiaCurto},
                         {"HORA", "Hr_Emissao", 1000, 1000, A::Centro},
                         {"IMP", "No_Impressora", 2000, 600, A::Direita, QStringLiteral("0")},
                         {"CUPOM", "No_CupomFiscal", 2600, 1000, A::Direita, QStringLiteral("0")},
                         {"TOTAL", "Vl_TotSer", 3600, 1600, A::Direita, Valor}});
    l.legenda = QString::fromUtf8(legenda);
    // The caption ends at 3600, exactly where the value column and its sum begin.
    rodapeComTotal(l, "TOTAL", 3600, soma(QStringLiteral("SomaVl_TotSer"), QStringLiteral("Vl_TotSer"), 3600, 30, 1600,
                                          Valor));
    return l;
}

}  // namespace

// Differs from RelNotaEntrada3 by the number alone, so a change to notaDeEntrada alters both
// reports.
Layout RelNotaEntrada1()
{
    return notaDeEntrada(1);
}

Layout RelNotaEntrada3()
{
    return notaDeEntrada(3);
}

Layout RelNotaSaida3()
{
    // The zeros in the number format pad short invoice numbers to six digits: 1234 shows as 001
    // and 234 with a separator between. The account code in the last column is an identifier and
    // gets no total.
    Layout l = listagem(QStringLiteral("RelNotaSaida3"), QStringLiteral("NotaSaida3"), false,
                        {{"TIPO N.F.", "Ds_TipoNF", 0, 1950},
                         {"Nº N.F.", "No_Nota", 2000, 750, A::Direita, QStringLiteral("000,000")},
                         {"PESSOA", "Nm_Pessoa", 2850, 2850},
                         {"EMISSÃO", "Dt_Emissao", 5750, 950, A::Centro, QStringLiteral("dd/MM/yyyy")},
                         {"VENCIMENTO", "Dt_Vencimento", 6750, 1100, A::Centro, QStringLiteral("dd/MM/yyyy")},
                         {"VALOR", "Vl_TotalLiquido", 7900, 1250, A::Direita, Valor},
                         {"C.RECEBER", "Cd_ContaAReceber", 9150, 1050, A::Direita}});
    l.legenda = QStringLiteral("Notas Fiscais Saída");
    rodapeComTotal(l, "TOTAL", 7900,
                   soma(QStringLiteral("SomaVl_TotalLiquido"), QStringLiteral("Vl_TotalLiquido"), 7900, 30, 1250,
                        QStringLiteral("###,###,##0.00")));
    return l;
}

Layout RelCliente1()
{
    Layout l = listagem(QStringLiteral("RelCliente1"), QStringLiteral("Cliente1"), false,
                        {{"CODIGO", "Cd_Pessoa", 0, 800, A::Direita},
                         {"NOME", "Nm_Pessoa", 900, 3800},
                         {"FANTASIA", "Nm_Fantasia", 4800, 2800},
                         {"TELEFONE", "Cd_Telefone", 7700, 1500},
                         {"*CRED", "No_SituacaoCredito", 9200, 1000, A::Centro, QStringLiteral("0")}});
    l.legenda = QStringLiteral("Clientes bloqueados ou cancelados");
    // Explains just the two codes that fit the caption. The layout does not filter, so the source
    // has to deliver customers in these situations; another code would print without an
    // explanation.
    legendaDoCredito(l, "* CREDITO: 3-BLOQUEADO, 4-CANCELADO");
    totalDeClientes(l);
    return l;
}

Layout RelCliente2()
{
    // There is no credit code column here, hence no credit legend, unlike the other two customer
    // lists.
    Layout l = listagem(QStringLiteral("RelCliente2"), QStringLiteral("Cliente2"), false,
                        {{"CODIGO", "Cd_Pessoa", 0, 800, A::Direita},
                         {"NOME", "Nm_Pessoa", 900, 4800},
                         {"TELEFONE", "Cd_Telefone", 5800, 1800},
                         {"BLOQUEIO EM", "Dt_Bloqueio", 7700, 2500, A::Centro, QStringLiteral("ddd, dd MMM yyyy")}});
    l.legenda = QStringLiteral("Clientes com crédito liberado mas com bloqueio automatico previsto até dia ...");
    totalDeClientes(l);
    return l;
}

Layout RelCliente3()
{
    Layout l = listagem(QStringLiteral("RelCliente3"), QStringLiteral("Cliente3"), false,
                        {{"CODIGO", "Cd_Pessoa", 0, 700, A::Direita},
                         {"NOME", "Nm_Pessoa", 850, 2250},
                         {"*CREDITO", "No_SituacaoCredito", 3100, 950, A::Centro},
                         {"CODIGO PGTO", "Cd_Pag", 4050, 1250, A::Centro},
                         {"CUP. CRED.", "Fl_CupomAssinado", 5300, 950, A::Centro},
                         {"CH. EMIS.", "Fl_ChequeEmissao", 6250, 850, A::Centro},
                         {"CH. PRÉ", "Fl_ChequeEmissaoPreDatado", 7100, 750, A::Centro},
                         {"CH. TERC.", "Fl_ChequeTerceiro", 7850, 850, A::Centro},
                         {"LIMITE CRÉDITO", "Vl_Limite", 8700, 1500, A::Direita, Valor}});
    l.legenda = QStringLiteral("Clientes (informações de comercialização)");
    // Replaces the format of the four flag columns so that they print words, not raw values. The
    // names must match fields in the column table above, and a new flag column has to be added to
    // this list as well.
    for (const char* c : {"Fl_CupomAssinado", "Fl_ChequeEmissao", "Fl_ChequeEmissaoPreDatado", "Fl_ChequeTerceiro"})
        l.controle(QLatin1String(c)).formato = FormatoDeDado::booleano(QStringLiteral("SIM"), QStringLiteral("NÃO"), {});
    legendaDoCredito(l, "* CREDITO: 1-A DEFINIR, 2-LIBERADO, 3-BLOQUEADO, 4-CANCELADO");
    totalDeClientes(l);
    return l;
}

// Shares its design with RelCupomFiscal11; the number and the caption are what differ.
Layout RelCupomFiscal7()
{
    return cupomDeServico(7, "Cupons com serviços sem emissão de nota fiscal");
}

Layout RelCupomFiscal11()
{
    return cupomDeServico(11, "Cupons com serviços");
}

Layout RelCupomFiscal18()
{
    // The columns start at 800 because the group header prints the printer number from 0 to 700,
    // leaving the rows indented beneath it.
    Layout l = listagem(QStringLiteral("RelCupomFiscal18"), QStringLiteral("CupomFiscal18_Grouping"), false,
                        {{"CUPOM", "No_CupomFiscal", 800, 1000, A::Centro, QStringLiteral("0")},
                         {"DAT.EMIS.", "Dt_Emissao", 1800, 1000, A::Centro, DiaCurto},
                         {"HORA", "Hr_Emissao", 2800, 900, A::Centro},
                         {"TOTAL BRUTO", "Vl_Total", 3700, 1600, A::Direita, Valor},
                         {"TOTAL LIQ.", "Vl_TotalLiquido", 5300, 1600, A::Direita, Valor},
                         {"GT", "Vl_GTotal", 6900, 1700, A::Direita, Valor},
                         {"CANCELADO", "Vl_Cancelamentos", 8600, 1600, A::Direita, Valor}});
    l.legenda = QStringLiteral("Cupons");
    l.controle(QStringLiteral("No_CupomFiscal")).alinhamento = A::Direita;
    // A group is headed by printer and movement date. Of the four amounts only the net total is
    // summed, and the caption takes the place of the gross column, 3700 to 5300, directly left of
    // that sum.
    grupo(l,
          {campo(QStringLiteral("No_Impressora"), 0, 30, 700, A::Direita, QStringLiteral("0")),
           campo(QStringLiteral("Dt_Movimento"), 800, 30, 1000, A::Centro, DiaCurto)},
          {total(QStringLiteral("LblSoma"), QStringLiteral("SOMA"), 3700, 1600),
           somaEm(QStringLiteral("SomaDoDia"), QStringLiteral("Vl_TotalLiquido"), 5300, 1600, Valor)});
    rodape(l, {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 3700, 1600),
               somaEm(QStringLiteral("TotalLiquido"), QStringLiteral("Vl_TotalLiquido"), 5300, 1600, Valor)});
    return l;
}
