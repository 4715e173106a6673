/*
 * Builds the company's list layouts from positions given in millimetres, which mm turns into
 * layout units. Most start in lista, which makes the listing and sets its font; the functions then
 * add fields to the detail, a group and a report footer as needed. Where comSomas is used, the
 * sums take their places from the detail's fields, so the columns must be in the layout first. The
 * label sheet at the end goes without lista and puts together its single section by hand.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

#include <cmath>
#include <tuple>

// The company's lists, placed in millimetres from the left margin as the
// station's forms have them, in Arial Narrow.

namespace {

using namespace el;
using A = Alinhamento;

// One millimetre is 56.7 layout units, rounded to the nearest whole unit: mm(13.2) is 748.44 and
// gives 748, mm(17.6) is 997.92 and gives 998. Positions and widths are rounded separately, so two
// edges that meet in millimetres may lie a unit apart.
int mm(double v)
{
    return int(std::lround(v * 56.7));
}

const QString Valor = QStringLiteral("###,###,###,##0.00");
const QString ValorComDecimais = QStringLiteral("###,###,##0.00#");
const QString Dia = QStringLiteral("dd/MM/yyyy");
// The quotes mark the word between day, month and year as plain text, because a bare d would
// otherwise read as part of the date pattern.
const QString DiaPorExtenso = QStringLiteral("dddd, dd\" de \"MMMM\" de \"yyyy");

// Finds the section by its type and not by its position, so it works both before and after a group
// has been added. With no detail it falls back to the first section, hence the layout must have at
// least one. The reference points into l.secoes; finish with it before adding sections, which may
// move them in memory.
Secao& detalhe(Layout& l)
{
    for (Secao& s : l.secoes)
        if (s.tipo == Secao::Tipo::Detalhe)
            return s;
    return l.secoes.first();
}

// A listing of the given caption and columns in the company's font.
Layout lista(const char* nome, const char* comando, const char* legenda, const QList<Coluna>& colunas)
{
    Layout l = listagem(QString::fromUtf8(nome), QString::fromUtf8(comando), false, colunas);
    l.legenda = QString::fromUtf8(legenda);
    l.fonte = Fonte{QStringLiteral("Arial Narrow"), 8.25, false};
    return l;
}

// A caption right-aligned to end at `fim` and the sums of `colunas`, each at
// the place of its field in the detail.
QList<Controle> somas(Layout& l, const QString& sufixo, const char* legenda, double fim, const QStringList& colunas,
                      const QString& formato)
{
    // The caption starts at the left margin and is as wide as `fim`, which puts its right edge
    // there. Pass a `fim` a little short of the first summed column, or the caption runs into the
    // sum.
    QList<Controle> r{total(QStringLiteral("Lbl") + sufixo, QString::fromUtf8(legenda), 0, mm(fim))};
    for (const QString& coluna : colunas) {
        // Each name in `colunas` must be that of a field in the detail, since place and width are
        // read from it; moving a column in the listing moves its sums too. In RelRecebimento5,
        // Vl_Saldo lies at mm(163.5), 9270, with width mm(15.9), 902, and SomaGrupoVl_Saldo gets
        // the same two numbers.
        const Controle& c = detalhe(l).controle(coluna);
        r << somaEm(QStringLiteral("Soma") + sufixo + coluna, coluna, c.x, c.largura, formato);
    }
    return r;
}

// Group header, group footer and report footer with the same sums.
void comSomas(Layout& l, QList<Controle> cabecalho, const char* doGrupo, const char* doRelatorio, double fim,
              const QStringList& colunas, const QString& formato)
{
    // The suffix separates the two sets of controls, as in SomaGrupoVl_Saldo and
    // SomaTotalVl_Saldo. Both lists hold copied positions, so the sections added by grupo and
    // rodape afterwards do not disturb them.
    QList<Controle> doG = somas(l, QStringLiteral("Grupo"), doGrupo, fim, colunas, formato);
    QList<Controle> doR = somas(l, QStringLiteral("Total"), doRelatorio, fim, colunas, formato);
    grupo(l, faixaDoGrupo(std::move(cabecalho)), std::move(doG));
    rodape(l, std::move(doR));
}

// A group closed by a rule only.
void fechadoPorRegra(Layout& l, QList<Controle> cabecalho)
{
    // The rule takes the layout's width as it is at this moment. A layout that needs another width
    // must set l.largura before this call.
    grupo(l, faixaDoGrupo(std::move(cabecalho)), {linha(QStringLiteral("LinhaDoGrupo"), 0, 0, l.largura)});
}

// The transfer rules' listings, of the same design with their own places.
Layout transferencias(const char* nome, const char* comando, const char* legenda, QList<Coluna> colunas)
{
    Layout l = lista(nome, comando, legenda, colunas);
    l.margemInferior = 800;
    return l;
}

}  // namespace

Layout RelDespesa1()
{
    // These three headings have no column behind them, so they print as captions only. The fields
    // under them are placed by hand at the same 26.5, 41.6 and 61.4 mm: the expense itself in the
    // group header and its items in the detail.
    Layout l = lista("RelDespesa1", "Despesa1_Grouping", "Despesas",
                     {{"NÚMERO", {}, mm(26.5), mm(13.2)}, {"DATA", {}, mm(41.6), mm(17.6)},
                      {"FORNECEDOR", {}, mm(61.4), mm(43.0)}});
    // The complement starts under DATA and runs to 135.0 mm, across the supplier's column as well,
    // which leaves 2.5 mm before the value at 137.5.
    detalhe(l).controles << campo(QStringLiteral("No_ItemDespesa"), mm(26.5), 0, mm(13.2))
                         << campo(QStringLiteral("Nm_HistoricoComplementar"), mm(41.6), 0, mm(93.4))
                         << campo(QStringLiteral("Vl_Lancamento"), mm(137.5), 0, mm(17.6), A::Direita, Valor);
    grupo(l,
          faixaDoGrupo({campo(QStringLiteral("No_Despesa"), mm(26.5), 30, mm(13.2)),
                        campo(QStringLiteral("Dt_Lancamento"), mm(41.6), 30, mm(17.6), A::Esquerda, Dia),
                        campo(QStringLiteral("Nm_Pessoa"), mm(61.4), 30, mm(73.0))}),
          {somaEm(QStringLiteral("SomaDaDespesa"), QStringLiteral("Vl_Lancamento"), mm(137.5), mm(17.6), Valor)});
    // The group adds up Vl_Lancamento, but the report's total adds up Vl_TotalDaDespesa, which no
    // other control here shows. The command has to deliver both columns.
    rodape(l, {total(QStringLiteral("LblValorTotal"), QStringLiteral("VALOR TOTAL"), mm(97.9), mm(37.3)),
               somaEm(QStringLiteral("ValorTotal"), QStringLiteral("Vl_TotalDaDespesa"), mm(137.5), mm(17.7), Valor)});
    return l;
}

Layout RelDespesa2()
{
    Layout l = lista("RelDespesa2", "Despesa2", "Despesas",
                     {{"N.F.", "No_Nota", mm(0.5), mm(13.2), A::Direita},
                      {"DESP.", "No_Despesa", mm(17.6), mm(13.2), A::Direita},
                      {"D. INCLUSÃO", "Dt_Inclusao", mm(34.0), mm(17.7), A::Centro, Dia},
                      {"DATA", "Dt_Lancamento", mm(55.2), mm(17.7), A::Esquerda, Dia},
                      {"FORNECEDOR", "Nm_Pessoa", mm(76.7), mm(83.0)},
                      {"VALOR", "Vl_Total", mm(161.4), mm(17.6), A::Direita, Valor}});
    // The sum's place is written out here and not read from the detail, so a change to the VALOR
    // column at 161.4 mm must be repeated in this footer. The caption ends at 159.1 mm, just
    // before it.
    rodape(l, {total(QStringLiteral("LblValorTotal"), QStringLiteral("VALOR TOTAL"), mm(121.8), mm(37.3)),
               somaEm(QStringLiteral("ValorTotal"), QStringLiteral("Vl_Total"), mm(161.4), mm(17.7), Valor)});
    return l;
}

Layout RelProdutoTransferencia1()
{
    return transferencias("RelProdutoTransferencia1", "ProdutoTransferencia1", "Transferencia de Embalagem Automática",
                          {{"PRODUTO BAIXA", "Nm_ProdutoBaixa", mm(1.1), mm(64.9)},
                           {"", "Vl_PrecoBaixa", mm(67.1), mm(13.5), A::Direita, ValorComDecimais},
                           {"FATOR", "Qt_FatorMultiplicacao", mm(82.3), mm(14.1), A::Direita, QStringLiteral("0,000")},
                           {"PRODUTO ENTRADA", "Nm_ProdutoEntrada", mm(98.7), mm(64.9)},
                           {"PREÇO", "Vl_PrecoEntrada", mm(165.1), mm(13.5), A::Direita, ValorComDecimais}});
}

Layout RelProdutoTransferencia2()
{
    // Differs from the automatic listing by the AUT. column. Both product columns are 5 mm
    // narrower, 59.9 against 64.9, so the last price ends at 168.5 mm instead of 178.6 and the
    // flag fits between 171.1 and 178.7.
    return transferencias("RelProdutoTransferencia2", "ProdutoTransferencia2", "Transferencia de Embalagem",
                          {{"PRODUTO BAIXA", "Nm_ProdutoBaixa", mm(1.1), mm(59.9)},
                           {"", "Vl_PrecoBaixa", mm(63.0), mm(13.5), A::Direita, ValorComDecimais},
                           {"FATOR", "Qt_FatorMultiplicacao", mm(78.3), mm(13.1), A::Direita, QStringLiteral("0,000")},
                           {"PRODUTO ENTRADA", "Nm_ProdutoEntrada", mm(93.6), mm(59.9)},
                           {"PREÇO", "Vl_PrecoEntrada", mm(155.0), mm(13.5), A::Direita, ValorComDecimais},
                           {"AUT.", "Ic_TransferenciaAutomatica", mm(171.1), mm(7.6), A::Direita, ValorComDecimais}});
}

Layout RelEstoqueSisTubulacao1()
{
    Layout l = lista("RelEstoqueSisTubulacao1", "EstoqueSisTubulacao1_Grouping", "Estoque Combustível",
                     {{"PRODUTO", {}, mm(49.7), mm(52.9)}, {"QUANTIDADE", {}, mm(104.4), mm(20.3), A::Direita}});
    // Must come before fechadoPorRegra, which draws the closing rule as wide as the layout is
    // then.
    l.largura = 10215;
    detalhe(l).controles << rotulo(QStringLiteral("LblTanque"), QStringLiteral("TANQUE:"), mm(49.7), 0, mm(17.5))
                         << campo(QStringLiteral("No_Tanque"), mm(67.8), 0, mm(18.0), A::Esquerda, QStringLiteral("0"));
    // Product and physical stock belong to the group and stand under the two headings, which have
    // no column of their own. The detail adds one line per tank below them, with the tank's number
    // but no quantity.
    fechadoPorRegra(l, {campo(QStringLiteral("Nm_Produto"), mm(49.7), 30, mm(52.9)),
                        campo(QStringLiteral("Qt_EstoqueFisico"), mm(104.4), 30, mm(20.4), A::Direita, Quantidade)});
    return l;
}

Layout RelRecebimento5()
{
    Layout l = lista("RelRecebimento5", "Recebimento5_Grouping", "Recebimentos em cheque + Inadiplencia",
                     {{"BANCO", "Nm_Banco", mm(0.8), mm(23.8)},
                      {"N.RECEB.", "No_Recebimento", mm(25.4), mm(14.1), A::Direita, QStringLiteral("0")},
                      {"CLIENTE", "Nm_Pessoa", mm(40.6), mm(39.7)},
                      {"CPF / CNPJ", "Cd_CgcCpf0", mm(81.3), mm(22.0)},
                      {"DAT.DEP.", "Dt_Recebimento", mm(104.4), mm(15.9), A::Centro, Dia},
                      {"MOTIVO DEV.", "Nm_ContaReceber", mm(121.3), mm(24.2), A::Esquerda, Valor},
                      {"VALOR CH.", "Vl_Recebimento", mm(146.6), mm(15.9), A::Direita, Valor},
                      {"VALOR DEB.", "Vl_Saldo", mm(163.5), mm(15.9), A::Direita, Valor}});
    // The captions end at 145.2 mm, 1.4 mm before the first summed column at 146.6.
    comSomas(l, {campo(QStringLiteral("Nm_TipoRecebimento"), mm(0.7), 30, mm(38.8))}, "SOMA", "TOTAL", 145.2,
             {QStringLiteral("Vl_Recebimento"), QStringLiteral("Vl_Saldo")}, Valor);
    return l;
}

Layout RelItemCupomFiscal10()
{
    Layout l = lista("RelItemCupomFiscal10", "RelItemCupomFiscal10_Grouping", "Histórico de Preços",
                     {{"DATA", {}, mm(0.9), mm(51.1)},
                      {"CÓDIGO", "Cd_Produto", mm(53.8), mm(14.1), A::Direita, QStringLiteral("0")},
                      {"DESCRIÇÃO", "Nm_Produto", mm(69.9), mm(72.8)},
                      {"BOMBA", "Cd_Bomba", mm(145.3), mm(10.1), A::Direita, QStringLiteral("0")},
                      {"PREÇO", "Vl_UnitTabela", mm(157.7), mm(21.2), A::Direita, ValorComDecimais}});
    // The DATA heading has no column; the day is printed once in the group header under it, at the
    // same 0.9 mm and 51.1 mm width, and the products follow beneath.
    fechadoPorRegra(l, {campo(QStringLiteral("Dt_Emissao"), mm(0.9), 30, mm(51.1), A::Esquerda,
                              QStringLiteral("dd MMMM yyyy dddd"))});
    return l;
}

Layout RelPagamento1()
{
    // Written "#.##0,00" on the station's form, the separators as printed.
    const QString valor = QStringLiteral("#,##0.00");
    Layout l = lista("RelPagamento1", "Pagamento1_Grouping", "Pagamentos",
                     {{"COD.PES.", "Cd_Pessoa", mm(0.4), mm(14.0), A::Direita, QStringLiteral("0")},
                      {"NOME PESSOA", "Nm_Pessoa", mm(15.9), mm(53.9)},
                      {"PAGAMENTO", "Dt_Pagamento", mm(71.7), mm(18.0), A::Centro, QStringLiteral("dd/MM/yy")},
                      {"VENCIMENTO", "Dt_Vencimento", mm(91.7), mm(18.0), A::Centro, QStringLiteral("d/MM/yyyy")},
                      {"NF", "No_Nota", mm(111.6), mm(14.0), A::Direita, QStringLiteral("0")},
                      {"CONTA", "No_ContasAPagar", mm(127.5), mm(14.0), A::Direita, QStringLiteral("0")},
                      {"DOCUM.", "Id_DocumentoFornecedor", mm(143.5), mm(16.0), A::Direita},
                      {"VALOR PAG.", "Vl_Pagamento", mm(161.4), mm(18.0), A::Direita, valor}});
    // The sum is about twice as wide as the column, to hold larger amounts, yet ends at the same
    // right edge: 143.8 + 35.6 and 161.4 + 18.0 both make 179.4 mm, so the digits line up. The
    // report's total below keeps the same place.
    grupo(l, faixaDoGrupo({campo(QStringLiteral("Ds_Origem"), mm(0.3), 30, mm(69.2))}),
          {somaEm(QStringLiteral("SomaDaOrigem"), QStringLiteral("Vl_Pagamento"), mm(143.8), mm(35.6), valor)});
    rodape(l, {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), mm(117.8), mm(25.4)),
               somaEm(QStringLiteral("Total"), QStringLiteral("Vl_Pagamento"), mm(143.8), mm(35.6), valor)});
    return l;
}

Layout RelEstoqueSisTubulacao2()
{
    QList<Coluna> colunas{{"DATA", "Dt_Estoque", mm(0.5), mm(29.1), A::Esquerda, QStringLiteral("dd/mm/yyyy ddd")},
                          {"SISTEMA", "Cd_SisTubulacao", mm(31.0), mm(13.2), A::Centro, QStringLiteral("0")}};
    const std::pair<const char*, const char*> quantidades[] = {
        {"ANTERIOR", "Qt_EstoqueAnt"}, {"ENTRADAS", "Qt_Entradas"}, {"SOBRAS", "Qt_Sobras"},
        {"SAIDAS", "Qt_Saidas"},       {"PERDAS", "Qt_Perdas"},     {"ESTOQUE", "Qt_Estoque"}};
    // Six columns of 21.2 mm at steps of 22.48 leave gaps of 1.28 mm; the last starts at 45.5 + 5
    // * 22.48 = 157.9 and ends at 179.1. The position is carried on in millimetres and rounded
    // anew for each column, so rounding errors do not pile up. Another quantity in the table needs
    // a smaller step and width.
    double x = 45.5;
    for (const auto& [legenda, coluna] : quantidades) {
        colunas << Coluna{QString::fromUtf8(legenda), QString::fromUtf8(coluna), mm(x), mm(21.2), A::Direita, Quantidade};
        x += 22.48;
    }
    Layout l = lista("RelEstoqueSisTubulacao2", "EstoqueSisTubulacao2_Grouping", "Estoque Tanques", colunas);
    // Only the movements are summed. The previous and the current stock are balances, and adding
    // them up over several days would count the same stock again.
    comSomas(l, {campo(QStringLiteral("Nm_Produto"), mm(0.9), 30, mm(64.9))}, "SOMA PRODUTO", "SOMA GERAL", 66.7,
             {QStringLiteral("Qt_Entradas"), QStringLiteral("Qt_Sobras"), QStringLiteral("Qt_Saidas"),
              QStringLiteral("Qt_Perdas")},
             Quantidade);
    return l;
}

Layout RelRecebimento6()
{
    Layout l = lista("RelRecebimento6", "Recebimento6_Grouping", "Recebimentos em cheque por data de depósito",
                     {{"BANCO", "Nm_Banco", mm(0.8), mm(41.7)},
                      {"NUM. CH.", "Nm_IdDocumentoRec", mm(43.3), mm(14.1), A::Direita},
                      {"CLIENTE", "Nm_Pessoa", mm(58.5), mm(51.6)},
                      {"CPF / CNPJ", "Cd_CgcCpf0", mm(111.2), mm(24.0)},
                      {"NUM.REC.", "No_Recebimento", mm(136.3), mm(15.9), A::Direita, QStringLiteral("#,##0")},
                      {"OP.", "Tp_Operacao", mm(153.2), mm(5.8), A::Centro, QStringLiteral("0")},
                      {"VALOR", "Vl_Recebimento", mm(161.3), mm(17.9), A::Direita, Valor}});
    comSomas(l,
             {campo(QStringLiteral("Dt_Recebimento"), mm(0.7), 30, mm(40.8), A::Esquerda,
                    QStringLiteral("dd/mm/yyyy ddd"))},
             "SOMA", "TOTAL", 159.1, {QStringLiteral("Vl_Recebimento")}, Valor);
    return l;
}

Layout RelLanCaixaGeral1()
{
    const QString valor = QStringLiteral("###,###,###,##0.00 ");
    // The bar in the caption of the entry's number breaks it into two lines. The balance comes
    // with each entry, so the day's group is closed by a rule and the report has no sums.
    Layout l = lista("RelLanCaixaGeral1", "LanCaixaGeral1_Grouping", "Caixa Geral",
                     {{"DATA", {}, mm(0.8), mm(17.7), A::Centro},
                      {"HISTÓRICO", "Ds_Historico", mm(20.1), mm(111.4)},
                      {"Nº|LANÇ.", "No_LancamentoCaixaGeral", mm(132.6), mm(11.2), A::Direita,
                       QStringLiteral("###,###,##0 ")},
                      {"VALOR", "Vl_Lancamento", mm(145.5), mm(15.9), A::Direita, valor},
                      {"SALDO", "Vl_Saldo", mm(162.9), mm(15.9), A::Direita, valor}});
    fechadoPorRegra(l, {campo(QStringLiteral("Dt_Lancamento"), mm(0.8), 30, mm(17.7), A::Centro, Dia)});
    return l;
}

Layout RelConciliacaoEstoqueSisTubulacao1()
{
    // A flat list without group or footer. In the time pattern mm already stands for the month, so
    // the minutes are written Nn.
    return lista("RelConciliacaoEstoqueSisTubulacao1", "ConciliacaoEstoqueSisTubulacao1", "Conciliação",
                 {{"PRODUTO", "Nm_Produto", mm(0.5), mm(118.8)},
                  {"SISTEMA", "Cd_SisTubulacao", mm(120.4), mm(11.6), A::Centro, QStringLiteral("0")},
                  {"TÉRMINO", "Dt_Conciliacao", mm(133.1), mm(27.0), A::Esquerda, QStringLiteral("dd/mm/yy hh:Nn:Ss")},
                  {"DIFERENÇA", "Qt_Diferenca", mm(161.7), mm(17.2), A::Direita, QStringLiteral("###,###,##0.000")}});
}

Layout RelCardex11()
{
    const QString unitario = QStringLiteral("###,###,##0.00##");
    const QString quantidade = QStringLiteral("###,###,##0.0");
    // The headings have two levels. A caption without a column spans the pair below it, whose
    // captions begin with a bar to go one line down: the unit values span 106.3 to 137.8 mm over
    // columns from 107.0 to 137.6, the totals 138.6 to 179.2 over 138.8 to 179.1. Keep each span
    // in step with its pair when moving columns.
    Layout l = lista("RelCardex11", "Cardex11_Grouping", "Compras (Sintético)",
                     {{"COD", "Cd_Produto", mm(0.5), mm(10.0), A::Direita, Numero},
                      {"DESCRIÇÃO", "Nm_Produto", mm(12.0), mm(75.9)},
                      {"QUANT.", "Qt_Unidade", mm(90.9), mm(13.9), A::Direita, quantidade},
                      {"VALOR UNITÁRIO (MÉDIO)", {}, mm(106.3), mm(31.5), A::Centro},
                      {"|PERÍODO", "Vl_CustoMedioCompra", mm(107.0), mm(15.6), A::Direita, unitario},
                      {"|ESTOQUE", "Vl_CustoMedioEstoque", mm(124.3), mm(13.3), A::Direita, unitario},
                      {"VALOR TOTAL COMPRAS", {}, mm(138.6), mm(40.6), A::Centro},
                      {"|PERÍODO", "Vl_TotalCustoCompra", mm(138.8), mm(19.6), A::Direita, Valor},
                      {"|ESTOQUE", "Vl_TotalCustoEstoque", mm(159.5), mm(19.6), A::Direita, Valor}});
    // Average unit costs are not summed, as a sum of averages says nothing. The quantity's sum is
    // 6 mm wider than its column but keeps the right edge, 84.9 + 19.9 = 90.9 + 13.9 = 104.8 mm.
    grupo(l, faixaDoGrupo({campo(QStringLiteral("Nm_GrupoProduto"), mm(1.1), 30, mm(86.0))}),
          {total(QStringLiteral("LblSoma"), QStringLiteral("SOMA"), mm(12.0), mm(20.0)),
           somaEm(QStringLiteral("SomaQuantidade"), QStringLiteral("Qt_Unidade"), mm(84.9), mm(19.9), quantidade),
           somaEm(QStringLiteral("SomaCompra"), QStringLiteral("Vl_TotalCustoCompra"), mm(138.8), mm(19.6), Valor),
           somaEm(QStringLiteral("SomaEstoque"), QStringLiteral("Vl_TotalCustoEstoque"), mm(159.5), mm(19.6), Valor)});
    // The two totals stand one below the other, the second pair of controls shifted down by one
    // Linha. The footer's height is therefore given explicitly, for two lines and some space.
    rodape(l,
           {total(QStringLiteral("LblTotalCompra"), QStringLiteral("TOTAL CUSTO MÉDIO NO PERÍODO"), mm(94.5), mm(60.6)),
            somaEm(QStringLiteral("TotalCompra"), QStringLiteral("Vl_TotalCustoCompra"), mm(157.3), mm(21.5), Valor),
            total(QStringLiteral("LblTotalEstoque"), QStringLiteral("TOTAL CUSTO MÉDIO DO ESTOQUE"), mm(94.5), mm(60.6),
                  30 + Linha),
            somaEm(QStringLiteral("TotalEstoque"), QStringLiteral("Vl_TotalCustoEstoque"), mm(157.3), mm(21.5), Valor,
                   30 + Linha)},
           2 * Linha + 120);
    return l;
}

Layout RelContaAReceber9()
{
    Layout l = lista("RelContaAReceber9", "ContaAReceber9_Grouping", "Faturamento (Sintético)",
                     {{"CLIENTE", "Nm_Pessoa", mm(1.1), mm(73.3)},
                      {"CONTA ", "Cd_ContaAReceber", mm(76.8), mm(13.8), A::Direita},
                      {"EMISSÃO", "Dt_Emissao", mm(92.8), mm(16.3), A::Centro, Dia},
                      {"VENCIMENTO", "Dt_VencPro", mm(112.2), mm(45.3), A::Esquerda, DiaPorExtenso},
                      {"VALOR", "Vl_Debito", mm(160.0), mm(19.3), A::Direita, Valor + QLatin1Char(' ')}});
    // The group is headed by Dt_Lanc, a different date from the issue and due dates in the lines.
    // The label ends at 20.1 mm and the date follows at 21.0.
    comSomas(l,
             {rotulo(QStringLiteral("LblFaturado"), QStringLiteral("FATURADO EM:"), mm(1.1), 30, mm(19.0)),
              campo(QStringLiteral("Dt_Lanc"), mm(21.0), 30, mm(54.8), A::Esquerda, DiaPorExtenso)},
             "SOMA DIA", "TOTAL", 157.8, {QStringLiteral("Vl_Debito")}, Valor);
    return l;
}

Layout RelItemCupomFiscal11()
{
    const QString preco = QStringLiteral("###,###,##0.00#");
    QList<Coluna> colunas{{"CÓDIGO", "Cd_Produto", mm(0.9), mm(12.2), A::Direita, QStringLiteral("0")},
                          {"DESCRIÇÃO", "Nm_Produto", mm(15.0), mm(68.9)}};
    // Unlike the evenly spaced tank quantities, these columns have widths of their own, so the
    // table carries position and width in millimetres for each. The order here is the order on
    // paper.
    const std::tuple<const char*, const char*, double, double> valores[] = {
        {"QUANT.", "SomaDeQt_Unidade", 85.1, 12.8},      {"TABELA", "Vl_UnitTabela", 99.6, 13.2},
        {"VENDA", "Vl_UnitVenda", 113.9, 13.2},          {"DESC", "Vl_Desconto", 128.4, 9.2},
        {"ACRES", "Vl_Acrescimo", 139.8, 9.2},           {"SOMA|DESC", "Vl_SomaDesconto", 150.4, 13.2},
        {"SOMA|ACRES", "Vl_SomaAcrescimo", 165.4, 13.2}};
    for (const auto& [legenda, coluna, x, largura] : valores)
        colunas << Coluna{QString::fromUtf8(legenda), QString::fromUtf8(coluna), mm(x), mm(largura), A::Direita, preco};
    Layout l = lista("RelItemCupomFiscal11", "ItemCupomFiscal11_Grouping", "Produtos Vendido com Desconto", colunas);
    // Quantity, total discount and total surcharge are summed; the unit prices and the discount
    // and surcharge per unit are left without a sum.
    comSomas(l, {campo(QStringLiteral("Nm_Pessoa"), mm(0.9), 30, mm(83.0))}, "SOMA", "TOTAL", 83.4,
             {QStringLiteral("SomaDeQt_Unidade"), QStringLiteral("Vl_SomaDesconto"), QStringLiteral("Vl_SomaAcrescimo")},
             Dinheiro);
    return l;
}

Layout RelContaAReceber10()
{
    Layout l = lista("RelContaAReceber10", "ContaAReceber10_Grouping", "Conta A Receber (Movimento)", {});
    // No columns are given to lista, so the detail is filled by hand. The upright rule has no
    // width and is one Linha high; at 153.4 mm it stands between the text, which ends at 152.0,
    // and the value, which starts at 154.0.
    detalhe(l).controles << campo(QStringLiteral("Ds_Lancamento"), mm(0.5), 0, mm(151.5))
                         << campo(QStringLiteral("Vl_Lancamento"), mm(154.0), 0, mm(24.7), A::Direita, ValorComDecimais)
                         << linha(QStringLiteral("RegraDoValor"), mm(153.4), 0, 0, Linha);
    // The headings sit in the group header, since their text changes with the group: Label1 is a
    // field read from the data. The band is listed before the two texts lying on it, so that
    // painting in list order leaves them visible. It covers Linha + 90 to 2 * Linha + 120, and the
    // header's height of 2 * Linha + 180 leaves 60 units below it.
    grupo(l,
          {negrito(campo(QStringLiteral("Nm_Grupo"), mm(0.5), 30, mm(100.3))),
           faixa(QStringLiteral("FaixaDoRotulo"), 0, Linha + 90, l.largura, Linha + 30, QColor(0xE0, 0xE0, 0xE0)),
           negrito(campo(QStringLiteral("Label1"), mm(0.5), Linha + 105, mm(151.5))),
           negrito(rotulo(QStringLiteral("LblValor"), QStringLiteral("VALOR"), mm(154.0), Linha + 105, mm(24.7),
                          A::Direita))},
          {total(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), 0, mm(99.8)),
           somaEm(QStringLiteral("Total"), QStringLiteral("Vl_Lancamento"), mm(154.0), mm(24.7), Dinheiro)},
          2 * Linha + 180);
    return l;
}

// Three labels to a row, cut apart by dash-dot rules; no header or footer.
Layout RelProduto5()
{
    Layout l;
    l.nome = QStringLiteral("RelProduto5");
    l.comando = QStringLiteral("Produto5");
    l.legenda = QStringLiteral("Etiqueta Produtos");
    l.margemInferior = 800;
    // The upright rules below have the section's full height of 35.2 mm, so they join from one row
    // of labels to the next. Change both together. The rule at the top of a row also cuts off the
    // row above.
    Secao d = secao(Secao::Tipo::Detalhe, QStringLiteral("Detail1"), mm(35.2));
    d.controles << linha(QStringLiteral("Corte"), 0, 0, l.largura);
    // The names take the whole part of the position, giving Corte0, Corte60, Corte119 and
    // Corte179. Two rules within the same millimetre would get the same name.
    for (double x : {0.0, 60.1, 119.8, 179.9})
        d.controles << linha(QStringLiteral("Corte%1").arg(int(x)), mm(x), 0, 0, mm(35.2));
    // Left edges of the printed area in each label. With 55.8 mm of content the labels end at
    // 57.4, 117.7 and 177.8 mm, each short of the next cut at 60.1, 119.8 and 179.9.
    const double inicio[] = {1.6, 61.9, 122.0};
    for (int n = 1; n <= 3; ++n) {
        const double x = inicio[n - 1];
        const double desce = n == 1 ? 0.3 : 0.0;
        const QString s = QString::number(n);
        // One record fills a whole row of labels: its columns carry the label's number, from
        // Cd_Produto1 to Cd_Produto3, and so do the bar code, name and price. The bar code's 39.9
        // mm and the code's 15.9 together make up the width of 55.8.
        Controle codigo = campo(QStringLiteral("Cd_Produto") + s, mm(x + 39.9), mm(9.0 + desce), mm(15.9), A::Direita);
        Controle nome = campo(QStringLiteral("Nm_Produto") + s, mm(x), mm(15.3 + desce), mm(55.8), A::Centro);
        nome.fonte = Fonte{{}, 11.25, true};
        // The larger type needs more height than an ordinary field. The name ends at 20.3 mm,
        // before the price at 21.4, and the price ends at 27.2, well inside the 35.2 mm of the
        // label; the first label lies 0.3 lower throughout.
        nome.altura = mm(5.0);
        Controle preco = campo(QStringLiteral("Vl_Preco") + s, mm(x), mm(21.4 + desce), mm(55.8), A::Centro,
                               QStringLiteral("\"R$ \"#.##0,00"));
        preco.fonte = Fonte{{}, 14.25, true};
        preco.altura = mm(5.8);
        d.controles << campo(QStringLiteral("Cd_CodBarras") + s, mm(x), mm(9.0 + desce), mm(39.9)) << codigo << nome
                    << preco;
    }
    // Recolours the five cutting rules and leaves the text fields alone. It has to run before the
    // section is appended, because the layout receives a copy of d.
    for (Controle& c : d.controles)
        if (c.tipo == Controle::Tipo::Linha)
            c.borda = QColor(0x60, 0x60, 0x60);
    l.secoes << d;
    return l;
}
