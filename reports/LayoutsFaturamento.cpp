/*
 * Builds the billed-coupon reports as plain values: each public function returns a Layout with a
 * command's name, columns and sections, and nothing is queried or printed here. listagem makes the
 * base, and group sections are then put around its detail and the title is set. The account
 * reports share faturado, which places sections by index; the later ones use grupo and rodape or
 * look sections up by name. A section therefore has to exist, under the name asked for, before
 * secao is called for it. Positions share one scale, on which the rightmost column ends at 10200.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The billed coupons of a range of accounts: per account a header on a new
// page, per group its line, the group's coupons, its "SUB TOTAL" and the
// account's "TOTAL". Both layouts share their sections' names and the
// coupon's five columns on the right.

namespace {

using namespace el;
using S = Secao::Tipo;
using A = Alinhamento;
constexpr int L = el::Linha;

// A "-" in each numeric column of the coupon, the value's too unless a sum
// takes its place.
QList<Controle> tracos(bool comValor)
{
    // Starts from the same column list as the detail, so a dash keeps the place of its column. The
    // emission date gets no dash, and the value column gets one only when `comValor` is true.
    QList<Coluna> r;
    for (const Coluna& c : ColunasDoCupom)
        if (c.campo != QLatin1String("Dt_Emissao") && (comValor || c.campo != QLatin1String("Vl_TotalLiquido")))
            r << c;
    return tracosSob(r);
}

// Works on its own copy and returns it, so it can wrap a section inside an initializer list.
// Without a second argument the section gets no page break.
Secao juntas(Secao s, int quebra = Secao::SemQuebra)
{
    s.manterJunto = true;
    s.quebra = quebra;
    return s;
}

// A caption and the sum of the coupons' values under it, with the dashes.
Secao somaDosCupons(const QString& nome, const QString& legenda)
{
    // The value column gets no dash because the sum is printed there, at 8450 and 1750 wide, up to
    // 10200. Both control names include `nome`, which keeps the sub-total's label and sum distinct
    // from the total's.
    QList<Controle> c = tracos(false);
    c << total(QStringLiteral("Lbl") + nome, legenda, 2000, 2400, 0)
      << somaEm(QStringLiteral("Soma") + nome, QStringLiteral("Vl_TotalLiquido"), 8450, 1750, Dinheiro, 0);
    return juntas(el::secao(S::RodapeGrupo, nome, L + 60, c));
}

// The account's customer, due date and number.
Secao cabecalhoDaConta(const QString& prefixo)
{
    // The captions and fields stand on one line, from 60 to 7970 + 2170 = 10140. Widening one of
    // them means moving those to its right.
    return juntas(el::secao(S::CabecalhoGrupo, prefixo + QStringLiteral("_Header"), L + 90,
                            faixaDoGrupo({rotulo("LblCliente", "CLIENTE:", 60, 30, 800),
                                          campo("Nm_Pessoa", 920, 30, 3000), campo("Cd_Cliente", 4000, 30, 800),
                                          rotulo("LblVencimento", "VENCIMENTO:", 4900, 30, 1200),
                                          campo("Dt_Vencimento", 6120, 30, 1050, A::Esquerda, "dd/MM/yyyy"),
                                          rotulo("LblConta", "CONTA:", 7250, 30, 700),
                                          campo("Cd_ContaAReceber", 7970, 30, 2170)})),
                  Secao::QuebraAntes);
}

// The account level, the group of coupons with its line and the coupons,
// under the group's own columns on the left; the sections' names begin
// with `prefixo`.
Layout faturado(const char* nome, const char* comando, const QString& prefixo, QList<Coluna> colunas,
                QList<Controle> linhaDoGrupo)
{
    // The caller's columns come before the coupon's, so they have to stay on the left; the callers
    // here end them at 4450 or less.
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false, colunas + ColunasDoCupom);
    // Holds `prefixo` by reference, which is enough because the lambda is used only during this
    // call.
    const auto nomeDe = [&prefixo](const char* sufixo) { return prefixo + QLatin1String(sufixo); };
    // In a fresh listagem the detail is the third section, index 2. From here on it is tracked by
    // this index through the insertions, so a section added before it elsewhere would shift the
    // whole structure.
    qsizetype detalhe = 2;
    l.secoes[detalhe].nome = nomeDe("_1_Detail");
    l.secoes[detalhe].manterJunto = true;
    // Print order, outermost first: an outer group header of no height, the account's header, then
    // the header of the group of coupons with dashes in all its numeric columns, as it shows no
    // sum.
    const QList<Secao> antes = {el::secao(S::CabecalhoGrupo, nomeDe("_Grouping_Header"), 0),
                                cabecalhoDaConta(prefixo),
                                juntas(el::secao(S::CabecalhoGrupo, nomeDe("_1_Grouping_Header"), L + 30,
                                                 linhaDoGrupo + tracos(true)))};
    // Inserting at the detail's index pushes the detail down one place, and the post-increment
    // follows it. The headers land at 2, 3 and 4, and `detalhe` ends at 5, where the detail now
    // is.
    for (const Secao& s : antes)
        l.secoes.insert(detalhe++, s);
    // The footers mirror the headers, innermost first, so each level closes before the one around
    // it.
    const QList<Secao> depois = {somaDosCupons(nomeDe("_1_Grouping_Footer"), QStringLiteral("SUB TOTAL")),
                                 somaDosCupons(nomeDe("_Footer"), QStringLiteral("TOTAL")),
                                 el::secao(S::RodapeGrupo, nomeDe("_Grouping_Footer"), 0)};
    // Here the increment comes first, so the footers go behind the detail, at 6, 7 and 8. A
    // post-increment would put the first one at 5, ahead of the detail.
    for (const Secao& s : depois)
        l.secoes.insert(++detalhe, s);
    // Appended after every other section, including those listagem had placed behind the detail.
    l.secoes << el::secao(S::RodapeRelatorio, QStringLiteral("ReportFooter"), 0);
    return l;
}

// The sections' names the card layout shares with the vehicle one.
const QString PorVeiculo = QStringLiteral("CupomFiscal3");

}  // namespace

Layout RelCupomFiscal3()
{
    // One caption spans the whole left side, and its column has no field: the vehicle's values
    // come from the group line in the last argument, not from the detail.
    Layout l = faturado("RelCupomFiscal3", "CupomFiscal3_Grouping", PorVeiculo, {{"DESCRIÇÃO", "", 0, 4400}},
                        {campo("Cd_Veiculo", 0, 0, 900), campo("Nm_Marca", 950, 0, 1300),
                         campo("Nm_Cor", 2300, 0, 900), campo("Nm_IdCliente", 3250, 0, 1200)});
    l.legenda = QStringLiteral("Cupons Fiscais Faturado");
    return l;
}

Layout RelCupomFiscal14()
{
    // The shared prefix gives the sections CupomFiscal3 names although the command is
    // CupomFiscal14_Grouping. The three captions have no field of their own and repeat the places
    // of the group line's three fields.
    Layout l = faturado("RelCupomFiscal14", "CupomFiscal14_Grouping", PorVeiculo,
                        {{"NOME", "", 0, 2500}, {"TIPO", "", 2550, 500, A::Direita}, {"CARTÃO", "", 3150, 1300}},
                        {campo("Nm_PessoaCartao", 0, 0, 2500), campo("Cd_TipoCartao", 2550, 0, 500, A::Direita),
                         campo("Cd_Cartao", 3150, 0, 1300)});
    // Uses the card column's place, 3150 and 1300 wide: the group line prints the card there, and
    // the coupons below it print this flag. Of the format's three texts only the first is filled
    // in.
    Controle aprovado = campo("Ic_Aprovado", 3150, 0, 1300);
    aprovado.formato = FormatoDeDado::booleano(QStringLiteral("APROVADO"), {}, {});
    // The literal has to match PorVeiculo followed by "_1_Detail", the name faturado gave the
    // detail. Changing the prefix alone would make this lookup miss it.
    l.secao(QStringLiteral("CupomFiscal3_1_Detail")).controles.prepend(aprovado);
    l.legenda = QStringLiteral("Cupons Fiscais Faturado (Agrupados por cartão)");
    return l;
}

// The identification first, then the vehicle without its colour.
Layout RelCupomFiscal4()
{
    // Has its own prefix, so its detail is called CupomFiscal4_1_Detail and not by the shared
    // name.
    Layout l = faturado("RelCupomFiscal4", "CupomFiscal4_Grouping", QStringLiteral("CupomFiscal4"),
                        {{"DESCRIÇÃO", "", 0, 4400}},
                        {campo("Nm_IdCliente", 0, 0, 1900), campo("Cd_Veiculo", 1950, 0, 1000),
                         campo("Nm_Marca", 3000, 0, 1450)});
    l.legenda = QStringLiteral("Cupons Fiscais Faturado");
    return l;
}

// The reports of one account.

namespace {

// Both credit reports use these three patterns, so a figure looks alike in each. A quantity shows
// at least one decimal and up to eight, a unit price exactly three and an item's total two.
const QString Quantia = QStringLiteral("###,##0.0#######");
const QString Unitario = QStringLiteral("###,###,###,##0.000");
const QString TotalDoItem = QStringLiteral("###,###,###,##0.00");

// A caption and these sums on one line.
QList<Controle> somasEm(const QString& sufixo, const QString& legenda, int x, int largura,
                        const QList<std::tuple<const char*, int, int, QString>>& somas)
{
    // The sums' names join the suffix and the column: Vl_Total gives SomaProdutoVl_Total in a
    // group and SomaTotalVl_Total in the report's footer. One list of sums can thus serve both
    // levels without a name clash.
    QList<Controle> r{total(QStringLiteral("Lbl") + sufixo, legenda, x, largura)};
    for (const auto& [coluna, xs, ls, padrao] : somas)
        r << somaEm(QStringLiteral("Soma") + sufixo + QLatin1String(coluna), QLatin1String(coluna), xs, ls, padrao);
    return r;
}

// Bold captions of a section, on one line at `y`.
QList<Controle> legendas(const QList<Coluna>& colunas, int y)
{
    // Position, width and alignment come from the very columns the detail prints, so a caption
    // stays over its values when a column is moved.
    QList<Controle> r;
    for (const Coluna& c : colunas)
        r << negrito(rotulo(QStringLiteral("Lbl") + c.campo, c.legenda, c.x, y, c.largura, c.alinhamento));
    return r;
}

// The detail (named after the inner level) of columns whose captions a
// group header carries.
Layout semLegendas(const char* nome, const char* linhas, const char* legenda, const QList<Coluna>& colunas)
{
    // Clears the captions in a copy, because the caller still needs the originals for legendas in
    // the group's header.
    QList<Coluna> campos = colunas;
    for (Coluna& c : campos)
        c.legenda.clear();
    const QString nivel = QLatin1String(linhas);
    Layout l = listagem(QLatin1String(nome), nivel + QStringLiteral("_Grouping"), false, campos);
    // The title arrives as UTF-8 bytes and may hold accents, hence fromUtf8; QLatin1String would
    // turn each accented letter into two characters. It suits the names above, which are plain
    // ASCII.
    l.legenda = QString::fromUtf8(legenda);
    // The detail starts out named after the command, such as CupomFiscal8_Grouping_Detail, and
    // becomes CupomFiscal8_Detail. Later lookups have to use the short name.
    l.secao(l.comando + QStringLiteral("_Detail")).nome = nivel + QStringLiteral("_Detail");
    return l;
}

}  // namespace

Layout RelCupomFiscal5()
{
    // VALOR has no field and spans 4200 to 10200; the three captions beginning with a bar divide
    // that span beneath it.
    Layout l = listagem(QStringLiteral("RelCupomFiscal5"), QStringLiteral("CupomFiscal5"), false,
                        {{"IMP.", "No_Impressora", 0, 600, A::Direita},
                         {"CUPOM", "No_CupomFiscal", 700, 1000, A::Direita, "000,000"},
                         {"DATA", "Dt_Emissao", 1800, 1200, A::Direita, "dd/MM/yyyy"},
                         {"VALOR", "", 4200, 6000, A::Centro},
                         {"|TOTAL", "Vl_TotalLiquido", 4200, 1900, A::Direita, Dinheiro},
                         {"|PRODUTOS", "Vl_TotProd", 6250, 1900, A::Direita, Dinheiro},
                         {"|SERVIÇOS", "Vl_TotSer", 8300, 1900, A::Direita, Dinheiro}});
    l.legenda = QStringLiteral("Cupons Fiscais Faturado (Somente serviços)");
    // Only the services are summed. The caption ends at 4200 + 3900 = 8100, short of the sum,
    // which has the place and width of its column at 8300.
    rodape(l, somasEm(QStringLiteral("Servicos"), QStringLiteral("TOTAL DE SERVIÇOS"), 4200, 3900,
                      {{"Vl_TotSer", 8300, 1900, Dinheiro}}));
    return l;
}

Layout RelItemCupomFiscal1()
{
    // Kept apart from the other columns because the same three also place the dashes in the
    // group's header and footer.
    const QList<Coluna> numeros = {{"QUANT.", "Qt_SomaDeUnidade", 5900, 1300, A::Direita, "###,###,##0.###"},
                                   {"VAL.UNIT.", "Vl_UnitVenda", 7300, 1300, A::Direita, "###,###,##0.00#"},
                                   {"VAL.TOTAL", "Vl_TotalItem", 8700, 1500, A::Direita, Dinheiro}};
    Layout l = listagem(QStringLiteral("RelItemCupomFiscal1"), QStringLiteral("ItemCupomFiscal1_Grouping"), false,
                        QList<Coluna>{{"GRUPO", "", 0, 1900},
                                      {"CÓDIGO", "Cd_Produto", 2000, 700, A::Direita},
                                      {"DESCRIÇÃO", "Nm_Produto", 2800, 3000}}
                            + numeros);
    l.legenda = QStringLiteral("Itens Adquiridos");
    // Gives dashes for the first `quantos` numeric columns, so the order of `numeros` matters: the
    // total has to stay last for a sum to take its place.
    const auto tracos = [&numeros](qsizetype quantos) {
        QList<Controle> r;
        for (const Coluna& c : numeros.mid(0, quantos))
            r << rotulo(QStringLiteral("Traco") + c.campo, QStringLiteral("-"), c.x, 30, c.largura, A::Direita);
        return r;
    };
    // The header has no sums and takes three dashes. The footer takes two, under quantity and unit
    // value, and puts the group's sum at 8700 in place of the third.
    grupo(l, QList<Controle>{negrito(campo(QStringLiteral("Nm_GrupoProduto"), 0, 30, 5800))} + tracos(3),
          tracos(2) + somasEm(QStringLiteral("Grupo"), QStringLiteral("SOMA"), 2800, 3000,
                              {{"Vl_TotalItem", 8700, 1500, Dinheiro}}));
    // Runs after grupo because the header and footer exist only from then on. The new names differ
    // in form: the header becomes Veiculo2_Grouping_Header, but the detail just Veiculo2_Detail.
    for (const auto& [de, para] : {std::pair{"_Header", "_Grouping_Header"}, std::pair{"_Detail", "_Detail"},
                                   std::pair{"_Footer", "_Grouping_Footer"}})
        l.secao(l.comando + QLatin1String(de)).nome = QStringLiteral("Veiculo2") + QLatin1String(para);
    rodape(l, somasEm(QStringLiteral("Total"), QStringLiteral("TOTAL"), 2800, 3000, {{"Vl_TotalItem", 8700, 1500, Dinheiro}}));
    return l;
}

// Each coupon's identification in two columns of labelled values, then its
// items under their own captions.
Layout RelCupomFiscal8()
{
    const QList<Coluna> itens = {{"PRODUTO/SERVIÇO", "Nm_Produto", 0, 4900},
                                 {"QUANTIDADE", "Qt_Unidade", 5000, 1600, A::Direita, Quantia},
                                 {"UNITÁRIO", "Vl_UnitVenda", 6700, 1600, A::Direita, Unitario},
                                 {"TOTAL", "Vl_Total", 8400, 1800, A::Direita, TotalDoItem}};
    Layout l = semLegendas("RelCupomFiscal8", "CupomFiscal8", "Espelho de cupom a crédito", itens);
    QList<Controle> cabecalho;
    // Puts a caption and its value in one cell of a grid two columns wide. Column 1 starts at
    // 5100, its value at 5100 + 1350 = 6450, and it ends at 10050. The parameter `campo` hides the
    // function of that name, hence el::campo.
    const auto par = [&cabecalho](const char* legenda, const char* campo, int coluna, int linha, const QString& padrao) {
        const int x = coluna * 5100, y = 30 + linha * Linha;
        cabecalho << rotulo(QStringLiteral("Lbl") + QLatin1String(campo), QString::fromUtf8(legenda), x, y, 1300)
                  << el::campo(QLatin1String(campo), x + 1350, y, 3600, A::Esquerda, padrao);
    };
    par("IMPRESSORA", "No_Impressora", 0, 0, {});
    par("CUPOM", "No_CupomFiscal", 1, 0, {});
    par("DATA", "Dt_Emissao", 0, 1, {});
    par("HORA", "Hr_Emissao", 1, 1, {});
    par("HODÔMETRO", "No_Km", 0, 2, QStringLiteral("0"));
    par("ID.CLIENTE", "Nm_IdCupom", 1, 2, QStringLiteral("0"));
    par("PLACA", "Cd_Veiculo", 0, 3, {});
    // The captions go 30 below the four rows of values, at 60 + 4 * Linha. They end at 60 + 5 *
    // Linha, so the height leaves 60 free above the first item; a fifth row needs both numbers
    // raised.
    grupo(l, cabecalho + legendas(itens, 60 + 4 * Linha),
          somasEm(QStringLiteral("Cupom"), QStringLiteral("TOTAL DO CUPOM"), 4900, 3400,
                  {{"Vl_Total", 8400, 1800, TotalDoItem}}),
          5 * Linha + 120);
    // Taken after grupo, which creates this header. The reference must not be kept across a later
    // insertion into the sections, which could move them.
    Secao& doCupom = l.secao(QStringLiteral("CupomFiscal8_Grouping_Header"));
    doCupom.manterJunto = true;
    // Each coupon starts on a new page, like a copy of its own.
    doCupom.quebra = Secao::QuebraAntes;
    return l;
}

Layout RelItemCupomFiscal4()
{
    Layout l = listagem(QStringLiteral("RelItemCupomFiscal4"), QStringLiteral("ItemCupomFiscal4_Grouping"), false,
                        {{"IMPR.", "No_Impressora", 0, 500, A::Centro},
                         {"CUPOM", "No_CupomFiscal", 550, 800, A::Direita},
                         {"EMISSÃO", "Dt_Emissao", 1400, 1100, A::Centro, "dd/MM/yyyy"},
                         {"ID. CLIENTE", "Nm_IdCliente", 2550, 1700},
                         {"PRODUTO", "Nm_Produto", 4300, 2500},
                         {"QTD UN", "Qt_Unidade", 6850, 1100, A::Direita, "###,##0.000"},
                         {"KM", "No_Km", 8000, 1000, A::Direita, "0"},
                         {"MÉDIA", "Qt_KmPorLitro", 9050, 1150, A::Direita, "#0.000"}});
    l.legenda = QStringLiteral("Media de consumo");
    // From here on the detail answers only to its new name, which is why the next line looks it up
    // differently.
    l.secao(QStringLiteral("ItemCupomFiscal4_Grouping_Detail")).nome = QStringLiteral("ItemCupomFiscal4_Detail");
    l.secao(QStringLiteral("ItemCupomFiscal4_Detail")).manterJunto = true;
    // The vehicle's plate and make stand once in the header's band and so are no columns of the
    // detail. The group's footer gets no controls, as nothing is summed.
    grupo(l, faixaDoGrupo({campo(QStringLiteral("Cd_Veiculo"), 60, 30, 1200), campo(QStringLiteral("Nm_Marca"), 1350, 30, 3000)}),
          {});
    return l;
}

// Per product its name over the captions of its sales.
Layout RelCupomFiscal9()
{
    const QList<Coluna> vendas = {{"IMP", "No_Impressora", 0, 400, A::Direita},
                                  {"CUPOM", "No_CupomFiscal", 450, 700, A::Direita},
                                  {"EMISSÃO", "Dt_Emissao", 1250, 1000},
                                  {"PLACA", "Cd_Veiculo", 2300, 900},
                                  {"HODÔMETRO", "No_Km", 3250, 1150, A::Direita, "0"},
                                  {"ID.CLIENTE", "Nm_IdCupom", 4500, 1000, A::Esquerda, "0"},
                                  {"QUANTIDADE", "Qt_Unidade", 5550, 1450, A::Direita, Quantia},
                                  {"UNITÁRIO", "Vl_UnitVenda", 7050, 1400, A::Direita, Unitario},
                                  {"TOTAL", "Vl_Total", 8500, 1700, A::Direita, TotalDoItem}};
    Layout l = semLegendas("RelCupomFiscal9", "CupomFiscal9", "Cupons a crédito - Agrupado por Produto", vendas);
    // Shared by the product's footer and the report's, so both sums stand under the same two
    // columns. Moving a column in `vendas` means changing its numbers here too.
    const QList<std::tuple<const char*, int, int, QString>> somas = {{"Qt_Unidade", 5550, 1450, Quantia},
                                                                      {"Vl_Total", 8500, 1700, TotalDoItem}};
    // The name is on the first line and the captions on the second, at 30 + Linha. They end at 30
    // + 2 * Linha, so the height leaves 60 free above the sales.
    grupo(l, QList<Controle>{negrito(campo(QStringLiteral("Nm_Produto"), 0, 30, 6000))} + legendas(vendas, 30 + Linha),
          somasEm(QStringLiteral("Produto"), QStringLiteral("SOMA DO PRODUTO"), 2300, 3200, somas), 2 * Linha + 90);
    rodape(l, somasEm(QStringLiteral("Total"), QStringLiteral("VALOR TOTAL"), 2300, 3200, somas));
    return l;
}
