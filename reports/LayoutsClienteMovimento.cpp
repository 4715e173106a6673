/*
 * Builds one Layout per report and returns it by value. Most functions start from listagem with
 * their columns, then let grupo add the bands around each group and rodape the report's totals.
 * Sections and controls are found again by name, and section names come from the layout's command,
 * so renaming a command or a field also means changing those lookups. Sums repeat the x and width
 * of the column they stand under. One report reworks another's layout, and the envelope is put
 * together section by section without a listing.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// One customer's receipts, commitments, consumption and coupons by
// product, his registered vehicles, invoices, restrictions and
// identifications, and the medium envelope with his address.

namespace {

using namespace el;
using A = Alinhamento;

// Two decimals are fixed here, so sums and values that share the pattern line up at the decimal
// mark.
const QString Somas = QStringLiteral("###,###,###,##0.00");
const QString Dia = QStringLiteral("dd/MM/yyyy");
const QString QuantidadeExata = QStringLiteral("###,##0.0#######");

// The default y of 30 is the first line of a group header, and RelVeiculo2 uses it for its group
// footer too.
Controle centrado(const QString& nome, const QString& texto, int x, int largura, int y = 30)
{
    return rotulo(nome, texto, x, y, largura, A::Centro);
}

// The column captions and their rule, which the listing put below the
// page header's own labels, moved into the group header from y down.
void legendasNoGrupo(Layout& l, int y)
{
    // A scratch section receives the standard page header just to be measured: its count of
    // controls tells where the captions begin in the real one, and the returned height tells from
    // which y they were laid out. This holds while the page header still starts with those same
    // controls.
    Secao padrao;
    const int topo = cabecalhoPadrao(padrao, false);
    Secao& pagina = l.secao(QStringLiteral("PageHeader"));
    // The group header must already exist, so grupo has to run before this function.
    Secao& cabecalho = l.secao(l.comando + QStringLiteral("_Header"));
    // Both mid and the loop variable copy, so the page header stays unchanged until the resize
    // below.
    for (Controle c : pagina.controles.mid(padrao.controles.size())) {
        // Keeps the distances between captions and rule: a control at topo + 30 lands at y + 30 in
        // the group header.
        c.y += y - topo;
        cabecalho.controles << c;
    }
    // Drops the moved controls from the page header, which would otherwise print them a second
    // time, and takes back the space they used. The height is overwritten, so one set earlier is
    // lost.
    pagina.controles.resize(padrao.controles.size());
    pagina.altura = topo;
}

}  // namespace

Layout RelRecebimento3()
{
    // The three money columns end their pattern with a space while their sums do not, so a detail
    // value stands slightly left of its sum.
    Layout l = listagem(QStringLiteral("RelRecebimento3"), QStringLiteral("Recebimento3_Grouping"), false,
                        {{"RECEBIMENTO", "Nm_TipoRecebimento", 0, 1250},
                         {"BCO", "Cd_BancoRec", 1250, 400, A::Centro, QStringLiteral("000")},
                         {"DOCUM.", "Nm_IdDocumentoRec", 1650, 750, A::Direita, Numero},
                         {"Nº CONTA", "No_DocDebito", 2400, 900, A::Direita, Numero},
                         {"DT.VENCIM.", "Dt_Vencimento", 3300, 1000, A::Centro, Dia},
                         {"DT.RECEB.", "Dt_Recebimento", 4300, 950, A::Centro, Dia},
                         {"ATRAS.", "Qt_Atraso", 5250, 600, A::Direita, QStringLiteral("###0")},
                         {"VL.RECEBIDO", "Vl_Recebimento", 5850, 1150, A::Direita, Somas + QLatin1Char(' ')},
                         {"VL.AMORTIZADO", "Vl_Amortizacao", 7100, 1350, A::Direita, Somas + QLatin1Char(' ')},
                         {"% JUROS", "Tx_MoraRec", 8450, 750, A::Direita, QStringLiteral("##0.00")},
                         {"VL.JUROS", "Vl_JurosRec", 9200, 1000, A::Direita, Somas + QLatin1Char(' ')}});
    l.legenda = QStringLiteral("Recebimentos Cliente");
    // Makes the same footer line for the group and for the report. The prefix keeps the control
    // names apart, as in SomaRecebido and TotalRecebido. The interest rate has no sum, as added
    // percentages would mean nothing.
    const auto somas = [](const QString& prefixo, const QString& legenda) {
        return QList<Controle>{total(prefixo, legenda, 4300, 1500),
                               somaEm(prefixo + QStringLiteral("Recebido"), QStringLiteral("Vl_Recebimento"), 5850,
                                      1150, Somas),
                               somaEm(prefixo + QStringLiteral("Amortizado"), QStringLiteral("Vl_Amortizacao"), 7100,
                                      1350, Somas),
                               somaEm(prefixo + QStringLiteral("Juros"), QStringLiteral("Vl_JurosRec"), 9200, 1000,
                                      Somas)};
    };
    // The height covers the 30 above the first line, the two lines and 60 below them.
    grupo(l,
          {negrito(campo(QStringLiteral("Dt_Abertura"), 0, 30, 1500, A::Esquerda, QStringLiteral("dd/MM/yy"))),
           negrito(campo(QStringLiteral("Nm_Pessoa"), 0, 30 + Linha, 6000))},
          somas(QStringLiteral("Soma"), QStringLiteral("SOMA")), 2 * Linha + 90);
    rodape(l, somas(QStringLiteral("Total"), QStringLiteral("TOTAL")));
    return l;
}

Layout RelRecebimento2()
{
    // The quotes make "R$ " literal text in the pattern. The column and its total share it, so
    // both print the currency alike.
    const QString reais = QStringLiteral("\"R$ \"#,##0.00");
    Layout l = listagem(QStringLiteral("RelRecebimento2"), QStringLiteral("Recebimento2"), false,
                        {{"DATA REC.", "Dt_Lancamento", 0, 1500, A::Direita},
                         {"TIPO", "Nm_TipoRecebimento", 1650, 1200},
                         {"Nº REC.", "No_Recebimento", 2900, 700, A::Direita},
                         {"BANCO", "Cd_BancoRec", 3650, 650, A::Direita},
                         {"AGENCIA", "Cd_AgenciaRec", 4350, 850, A::Direita},
                         {"CONTA", "Cd_ContaRec", 5250, 850, A::Direita},
                         {"NÚMERO", "Nm_IdDocumentoRec", 6150, 900, A::Direita},
                         {"VALOR", "Vl_Recebimento", 7100, 1450, A::Direita, reais},
                         {"DATA COM", "Dt_Recebimento", 8600, 1000, A::Direita, Dia},
                         {"OP", "Tp_Operacao", 9650, 550, A::Direita}});
    l.legenda = QStringLiteral("Recebimentos Cliente");
    // With no group in this listing, the one sum runs over the whole report. Its caption takes the
    // place of the NÚMERO column, directly left of the value.
    rodape(l, {total(QStringLiteral("Total"), QStringLiteral("TOTAL"), 6150, 900),
               somaEm(QStringLiteral("SomaValor"), QStringLiteral("Vl_Recebimento"), 7100, 1450, reais)});
    return l;
}

Layout RelEmpenho1()
{
    // QUANTIDADE has no field: it is a heading over the three quantity columns, from 3700 to 7100,
    // which is where DISPONÍVEL ends (6000 + 1100). The bar at the start of their captions leaves
    // the upper line free for it. Moving one of the three means adjusting this width.
    Layout l = listagem(QStringLiteral("RelEmpenho1"), QStringLiteral("Empenho1_Grouping"), false,
                        {{"PRODUTO", "Cd_Produto", 0, 850, A::Esquerda, QStringLiteral("0")},
                         {"DESCRIÇÃO", "Nm_Produto", 900, 2750},
                         {"QUANTIDADE", {}, 3700, 3400, A::Centro},
                         {"|EMPENHO", "Qt_Unidade", 3700, 1100, A::Direita, Quantidade},
                         {"|VENDIDA", "Qt_UnidadeVendida", 4850, 1100, A::Direita, Quantidade},
                         {"|DISPONÍVEL", "Qt_UnidadeDisponivel", 6000, 1100, A::Direita, Quantidade},
                         {"UNITÁRIO", "Vl_Unitario", 7150, 1300, A::Direita, QStringLiteral("###,###,###,##0.00##")},
                         {"VALOR TOTAL", "Vl_Total", 8500, 1700, A::Direita, Somas}});
    l.legenda = QStringLiteral("Empenho");
    // Each group adds up its total values but not its quantities, and without a rodape call the
    // report has no sum across groups.
    grupo(l,
          {negrito(campo(QStringLiteral("Id_Empenho"), 0, 30, 7000)),
           negrito(campo(QStringLiteral("Dt_Emissao"), 0, 30 + Linha, 2500))},
          {total(QStringLiteral("Soma"), QStringLiteral("SOMA"), 7150, 1300),
           somaEm(QStringLiteral("SomaTotal"), QStringLiteral("Vl_Total"), 8500, 1700, Somas)},
          2 * Linha + 90);
    return l;
}

// The vehicle's consumption listing, one group per vehicle of the customer.
Layout RelItemCupomFiscal5()
{
    // Starts from the finished layout of the other report, so a change to its columns reaches this
    // one too.
    Layout l = RelItemCupomFiscal7();
    l.nome = QStringLiteral("RelItemCupomFiscal5");
    // Set before the detail is renamed, because the new section name is built from it.
    l.comando = QStringLiteral("ItemCupomFiscal5_Grouping");
    l.legenda = QStringLiteral("Media de consumo");
    tituloEmDuasLinhas(l);
    // The detail is addressed by position, so this must precede grupo, which adds a section ahead
    // of it. A section inserted earlier in RelItemCupomFiscal7 would make these two lines change
    // the wrong one.
    l.secao(3).nome = l.comando + QStringLiteral("_Detail");
    l.secao(3).manterJunto = true;
    // The empty footer list leaves the vehicle without a sum line.
    grupo(l,
          {negrito(campo(QStringLiteral("Cd_Veiculo"), 0, 30, 1300)),
           negrito(campo(QStringLiteral("Nm_Marca"), 1400, 30, 4000))},
          {});
    return l;
}

Layout RelCupomFiscal20()
{
    Layout l = listagem(QStringLiteral("RelCupomFiscal20"), QStringLiteral("CupomFiscal20_Grouping"), false,
                        {{"IMP", "No_Impressora", 0, 450, A::Centro},
                         {"CUPOM", "No_CupomFiscal", 500, 750, A::Direita},
                         {"EMISSÃO", "Dt_Emissao", 1300, 1000, A::Centro},
                         {"PLACA", "Cd_Veiculo", 2350, 850},
                         {"HODÔMETRO", "No_Km", 3250, 1100, A::Direita, QStringLiteral("0")},
                         {"ID.CLIENTE", "Nm_IdCupom", 4500, 1200, A::Esquerda, QStringLiteral("0")},
                         {"QUANTIDADE", "Qt_Unidade", 5750, 1500, A::Direita, QuantidadeExata},
                         {"UNITÁRIO", "Vl_UnitVenda", 7300, 1200, A::Direita, QStringLiteral("###,###,###,##0.000")},
                         {"TOTAL", "Vl_Total", 8550, 1650, A::Direita, Somas}});
    l.legenda = QStringLiteral("Cupons - Agrupado por Produto");
    // The caption runs from 3250 to 5700, ending just before the quantity sum at 5750. The prefix
    // separates the product's controls from the report's.
    const auto somas = [](const QString& prefixo, const QString& legenda) {
        return QList<Controle>{total(prefixo, legenda, 3250, 2450),
                               somaEm(prefixo + QStringLiteral("Quantidade"), QStringLiteral("Qt_Unidade"), 5750, 1500,
                                      QuantidadeExata),
                               somaEm(prefixo + QStringLiteral("Total"), QStringLiteral("Vl_Total"), 8550, 1650,
                                      Somas)};
    };
    // The header is taller than its single field needs, because the column captions are moved in
    // below the product's name.
    grupo(l, {negrito(campo(QStringLiteral("Nm_Produto"), 0, 30, 10200))},
          somas(QStringLiteral("Soma"), QStringLiteral("SOMA DO PRODUTO")), 2 * Linha + 120);
    // Has to stand between its neighbours: it looks up the header that grupo creates, and it
    // resets the page header's height, which would undo a change made by tituloEmDuasLinhas
    // beforehand.
    legendasNoGrupo(l, 30 + Linha + 30);
    tituloEmDuasLinhas(l);
    rodape(l, somas(QStringLiteral("Total"), QStringLiteral("VALOR TOTAL")));
    return l;
}

Layout RelVeiculo2()
{
    // ID.CLIENTE is a caption without a field, as its value is printed once per group, in the
    // group header at the same x.
    Layout l = listagem(QStringLiteral("RelVeiculo2"), QStringLiteral("Veiculo2_Grouping"), false,
                        {{"ID.CLIENTE", {}, 0, 2200},
                         {"PLACA", "Cd_Veiculo", 2300, 1200},
                         {"MARCA", "Nm_Marca", 3600, 2000},
                         {"COR", "Nm_Cor", 5700, 1300},
                         {"SIT.CRÉDITO", "Ds_SituacaoCredito", 7100, 1400, A::Centro},
                         {"LIMITE", "Vl_Limite", 8600, 1600, A::Direita, Dinheiro}});
    l.legenda = QStringLiteral("Veículos cadastrados");
    // The x and width of the five columns that have a field, repeated from the list above; the two
    // must be kept in step.
    const int colunas[][2] = {{2300, 1200}, {3600, 2000}, {5700, 1300}, {7100, 1400}, {8600, 1600}};
    QList<Controle> cabecalho{negrito(campo(QStringLiteral("Nm_IdCliente"), 0, 30, 2200))};
    QList<Controle> rodapeDoGrupo;
    for (int i = 0; i < 5; ++i) {
        // In the header a dash stands over each of the five columns, next to the customer's
        // identification.
        cabecalho << centrado(QStringLiteral("Traco%1").arg(i), QStringLiteral("-"), colunas[i][0], colunas[i][1]);
        // Only the first three columns get a dash in the footer, since the SOMA caption takes the
        // fourth and the sum of the limits the fifth.
        if (i < 3)
            rodapeDoGrupo << centrado(QStringLiteral("TracoSoma%1").arg(i), QStringLiteral("-"), colunas[i][0],
                                      colunas[i][1]);
    }
    rodapeDoGrupo << negrito(centrado(QStringLiteral("Soma"), QStringLiteral("SOMA"), 7100, 1400))
                  << somaEm(QStringLiteral("SomaLimite"), QStringLiteral("Vl_Limite"), 8600, 1600, Dinheiro);
    // No height is passed, so grupo's default applies; both bands hold a single line.
    grupo(l, cabecalho, rodapeDoGrupo);
    rodape(l, {total(QStringLiteral("Total"), QStringLiteral("TOTAL"), 7100, 1400),
               somaEm(QStringLiteral("SomaTotal"), QStringLiteral("Vl_Limite"), 8600, 1600, Dinheiro)});
    return l;
}

Layout RelNotaSaida2()
{
    const QString numeroDaNota = QStringLiteral("000,000");
    const QString dia = QStringLiteral("dd/MM yyyy");
    Layout l = listagem(QStringLiteral("RelNotaSaida2"), QStringLiteral("NotaSaida2"), false,
                        {{"Nº N.F.", "No_Nota", 0, 800, A::Direita, numeroDaNota},
                         {"EMISSÃO", "Dt_Emissao", 850, 950, A::Centro, dia},
                         {"HORA", "Hr_Emissao", 1850, 700, A::Centro},
                         {"VENCIMENTO", "Dt_Vencimento", 2600, 1100, A::Centro, dia},
                         {"PLACA", "Cd_Veiculo", 3750, 850},
                         {"VALOR", "Vl_TotalLiquido", 4650, 1350, A::Direita, Somas},
                         {"C.RECEBER", "Cd_ContaAReceber", 6050, 1000, A::Direita},
                         {"CUP.FISCAL", "No_CupomFinal", 7100, 1000, A::Direita, numeroDaNota},
                         {"FAT.VAR.CF", "Fl_FatVariosCupons", 8150, 1000, A::Centro},
                         {"FAT.UN.CF", "Fl_FatUnicoCupom", 9200, 1000, A::Centro}});
    l.legenda = QStringLiteral("Notas Fiscais");
    // The third text repeats the second, so a flag that is neither true nor false also reads NÃO.
    const FormatoDeDado simNao = FormatoDeDado::booleano(QStringLiteral("SIM"), QStringLiteral("NÃO"), QStringLiteral("NÃO"));
    // These names must match the fields in the column list, as the controls are looked up by them.
    for (const char* flag : {"Fl_FatVariosCupons", "Fl_FatUnicoCupom"})
        l.controle(QLatin1String(flag)).formato = simNao;
    // The caption spans VENCIMENTO and PLACA, from 2600 to 4600, and so ends just before the sum
    // at 4650.
    rodape(l, {total(QStringLiteral("Total"), QStringLiteral("TOTAL"), 2600, 2000),
               somaEm(QStringLiteral("SomaValor"), QStringLiteral("Vl_TotalLiquido"), 4650, 1350, Dinheiro)});
    return l;
}

Layout RelRestricaoDeVenda1()
{
    // A plain listing with neither group nor totals, so the page header and the detail carry all
    // its content.
    Layout l = listagem(QStringLiteral("RelRestricaoDeVenda1"), QStringLiteral("RestricaoDeVenda1"), false,
                        {{"CÓDIGO", "Cd_Produto", 0, 1000, A::Direita}, {"DESCRIÇÃO", "Nm_Produto", 1100, 6000}});
    l.legenda = QStringLiteral("Liberação/Bloqueio de venda");
    return l;
}

Layout RelIdentificacaoDoCliente1()
{
    // Both columns are passed without a pattern, so the identification is not given a number
    // format here.
    Layout l = listagem(QStringLiteral("RelIdentificacaoDoCliente1"), QStringLiteral("IdentificacaoDoCliente1"), false,
                        {{"ID", "Id_CampoExtraCF", 0, 1500}, {"NOME", "Nm_IdentificacaoDoCliente", 1600, 6000}});
    l.legenda = QStringLiteral("Identificação do cliente");
    return l;
}

// Only the report header shows: four lines of the address, each caption
// replaced by the member.
Layout RelCliente4()
{
    // Begins with an empty Layout instead of listagem, so there are no captions, title or date to
    // remove from the envelope.
    Layout l;
    l.nome = QStringLiteral("RelCliente4");
    l.comando = QStringLiteral("Cliente4");
    l.legenda = QStringLiteral("Endereço");
    // The name serves as the text too, which ties each line to the member that replaces it. One
    // flag sets both style switches of the font, so they change together.
    const auto linhaDoEnvelope = [](const char* nome, int y, double tamanho, bool destaque) {
        Controle c = rotulo(QLatin1String(nome), QLatin1String(nome), 750, y, 9000);
        c.fonte = Fonte{QStringLiteral("Arial"), tamanho, destaque, destaque};
        // The height follows the font size: 15.75 gives 315 + 60 = 375 and 12 gives 240 + 60 =
        // 300. Both are less than the 555 or more between the lines, so the lines do not overlap.
        c.altura = qRound(tamanho * 20) + 60;
        return c;
    };
    // The last line starts at 6225 and is 375 high, ending at 6600, within the section's 6795.
    // Moving the address down further needs a taller section.
    l.secoes << secao(Secao::Tipo::CabecalhoRelatorio, QStringLiteral("Cabecalho"), 6795,
                      {linhaDoEnvelope("Nm_Cliente", 4530, 15.75, false),
                       linhaDoEnvelope("Ds_Endereco", 5100, 12, false),
                       linhaDoEnvelope("Nm_Cidade", 5670, 12, false), linhaDoEnvelope("Cd_Ep", 6225, 15.75, true)});
    // std::pair deduces const char* for each name, which gives the four entries one common type
    // although the literals differ in length; the braced list needs that.
    for (const auto& [tipo, nome] : {std::pair{Secao::Tipo::CabecalhoPagina, "PageHeader"},
                                     std::pair{Secao::Tipo::Detalhe, "Detalhe"},
                                     std::pair{Secao::Tipo::RodapePagina, "PageFooter"},
                                     std::pair{Secao::Tipo::RodapeRelatorio, "ReportFooter"}}) {
        l.secoes << secao(tipo, QLatin1String(nome), 0);
        // Reaches the section just appended, so it must follow the append directly. The height of
        // zero and this flag together keep these sections from taking space on the envelope.
        l.secoes.back().visivel = false;
    }
    return l;
}
