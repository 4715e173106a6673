#include "ElementosDeLayout.h"
#include "Layouts.h"

#include <algorithm>

// One customer's listings: his receivables per type with their totals, his
// credit coupons per block (due date, or invoice) and vehicle or card, and
// his special prices. Their titles hold the customer's name, so the title
// has two lines.

namespace {

using namespace el;
using S = Secao::Tipo;
using A = Alinhamento;
constexpr int L = el::Linha;

const QString Dia = QStringLiteral("dd/MM/yy");

Secao juntas(Secao s, int quebra = Secao::SemQuebra)
{
    s.manterJunto = true;
    s.quebra = quebra;
    return s;
}

// ---- receivables ----

// A caption and the sums of these columns, each under its own.
QList<Controle> somas(const QString& sufixo, const QString& legenda, int x, const QList<Coluna>& somadas)
{
    QList<Controle> r{total(QStringLiteral("Lbl") + sufixo, legenda, x, 1500)};
    for (const Coluna& c : somadas)
        r << somaEm(QStringLiteral("Soma") + sufixo + c.campo, c.campo, c.x, c.largura, Dinheiro);
    return r;
}

// Per receivable type its name, its receivables and its "TOTAL"; the
// report's "TOTAL GERAL" of the same columns.
Layout contas(const char* nome, const char* comando, const char* legenda, const QList<Coluna>& colunas,
              const QList<Coluna>& somadas, int xDoTotal)
{
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false, colunas);
    l.legenda = QString::fromUtf8(legenda);
    tituloEmDuasLinhas(l);
    grupo(l, faixaDoGrupo({campo(QStringLiteral("Nm_ContaReceber"), 60, 30, 6000)}),
          somas(QStringLiteral("Grupo"), QStringLiteral("TOTAL"), xDoTotal, somadas));
    for (Secao& s : l.secoes)
        if (s.tipo == S::CabecalhoGrupo || s.tipo == S::Detalhe || s.tipo == S::RodapeGrupo)
            s.manterJunto = true;
    rodape(l, somas(QStringLiteral("Total"), QStringLiteral("TOTAL GERAL"), xDoTotal, somadas));
    return l;
}

Coluna dinheiro(const char* legenda, const char* campo, int x, int largura)
{
    return {QString::fromUtf8(legenda), QLatin1String(campo), x, largura, A::Direita, Dinheiro};
}

// ---- credit coupons ----

// The dashes of the lines around the coupons, under the date too.
QList<Controle> tracos(bool comValor)
{
    return tracosSob(ColunasDoCupom.mid(0, comValor ? ColunasDoCupom.size() : ColunasDoCupom.size() - 1));
}

// How a layout groups the coupons of a block and what its lines add.
enum class Agrupamento { PorVeiculo, PorCartao, PorCartaoFaturado };

// A caption and the sum of the coupons' values under it, with the dashes;
// under the card's name in the card layouts.
Secao somaDosCupons(const QString& nome, const QString& legenda, Agrupamento a)
{
    QList<Controle> c = tracos(false);
    c << (a == Agrupamento::PorVeiculo ? total(QStringLiteral("Lbl") + nome, legenda, 2000, 2400, 0)
                                       : negrito(rotulo(QStringLiteral("Lbl") + nome, legenda, 0, 0, 2500)))
      << somaEm(QStringLiteral("Soma") + nome, QStringLiteral("Vl_TotalLiquido"), 8450, 1750, Dinheiro, 0);
    return juntas(el::secao(S::RodapeGrupo, nome, L + 60, c));
}

// The block's due date and, of the invoiced coupons, its receivable below.
Secao cabecalhoDoBloco(const QString& nome, bool faturados)
{
    QList<Controle> c{rotulo(QStringLiteral("LblVencimento"), QStringLiteral("VENCIMENTO:"), 60, 30, 1200),
                      campo(QStringLiteral("Dt_Vencimento"), 1300, 30, 1200, A::Esquerda, QStringLiteral("dd/MM/yyyy"))};
    if (faturados)
        c << rotulo(QStringLiteral("LblConta"), QStringLiteral("CONTA:"), 60, 30 + L, 1200)
          << campo(QStringLiteral("Cd_ContaAReceber"), 1300, 30 + L, 1200);
    QList<Controle> faixa = faixaDoGrupo(c);
    faixa.front().altura = (faturados ? 2 : 1) * L + 30;
    return juntas(el::secao(S::CabecalhoGrupo, nome, (faturados ? 2 : 1) * L + 90, faixa), Secao::QuebraAntes);
}

QList<Coluna> aEsquerda(Agrupamento a)
{
    if (a == Agrupamento::PorVeiculo)
        return {{"DESCRIÇÃO", "", 0, 4400}};
    return {{"NOME", "", 0, 2500}, {"TIPO", "", 2550, 500, A::Direita}, {"CARTÃO", "", 3150, 1300}};
}

QList<Controle> linhaDoGrupo(Agrupamento a)
{
    if (a == Agrupamento::PorVeiculo)
        return {campo(QStringLiteral("Cd_Veiculo"), 0, 0, 900), campo(QStringLiteral("Nm_Marca"), 950, 0, 1300),
                campo(QStringLiteral("Nm_Cor"), 2300, 0, 900), campo(QStringLiteral("Nm_IdCliente"), 3250, 0, 1200)};
    return {campo(QStringLiteral("Nm_PessoaCartao"), 0, 0, 2500),
            campo(QStringLiteral("Cd_TipoCartao"), 2550, 0, 500, A::Direita),
            campo(QStringLiteral("Cd_Cartao"), 3150, 0, 1300)};
}

// The approval of the coupon's card sale: of the pending coupons "APROVADO"
// or "NÃO APROVADO" under the type and card, of the invoiced ones only
// "APROVADO", under the card.
std::optional<Controle> aprovacao(Agrupamento a)
{
    if (a == Agrupamento::PorVeiculo)
        return std::nullopt;
    const bool faturado = a == Agrupamento::PorCartaoFaturado;
    Controle c = faturado ? campo(QStringLiteral("Ic_Aprovado"), 3150, 0, 1300)
                          : campo(QStringLiteral("Ic_Aprovado"), 2550, 0, 1900, A::Direita);
    c.formato = FormatoDeDado::booleano(QStringLiteral("APROVADO"), faturado ? QString() : QStringLiteral("NÃO APROVADO"),
                                        {});
    return c;
}

// The top level prints nothing; per block its header on a new page, per
// vehicle or card its line, its coupons and its "SUB TOTAL"; the block's
// "TOTAL". No grand total.
Layout cupons(const char* nome, const char* legenda, bool faturados, Agrupamento a)
{
    const QString bloco = QLatin1String(nome).mid(3);
    const auto nomeDe = [&bloco](const char* sufixo) { return bloco + QLatin1String(sufixo); };
    Layout l = listagem(QLatin1String(nome), nomeDe("_Grouping"), false, aEsquerda(a) + ColunasDoCupom);
    l.legenda = QString::fromUtf8(legenda);
    tituloEmDuasLinhas(l);
    qsizetype detalhe = 2;
    Secao& cupom = l.secoes[detalhe];
    cupom.nome = nomeDe("_1_Detail");
    cupom.manterJunto = true;
    if (const auto c = aprovacao(a))
        cupom.controles.prepend(*c);
    const QList<Secao> antes = {el::secao(S::CabecalhoGrupo, nomeDe("_Grouping_Header"), 0),
                                cabecalhoDoBloco(nomeDe("_Header"), faturados),
                                juntas(el::secao(S::CabecalhoGrupo, nomeDe("_1_Grouping_Header"), L + 30,
                                                 linhaDoGrupo(a) + tracos(true)))};
    for (const Secao& s : antes)
        l.secoes.insert(detalhe++, s);
    const QList<Secao> depois = {somaDosCupons(nomeDe("_1_Grouping_Footer"), QStringLiteral("SUB TOTAL"), a),
                                 somaDosCupons(nomeDe("_Footer"), QStringLiteral("TOTAL"), a),
                                 el::secao(S::RodapeGrupo, nomeDe("_Grouping_Footer"), 0)};
    for (const Secao& s : depois)
        l.secoes.insert(++detalhe, s);
    l.secoes << el::secao(S::RodapeRelatorio, QStringLiteral("ReportFooter"), 0);
    return l;
}

}  // namespace

Layout RelContaAReceber2()
{
    // "DIAS" and "C/JUROS" are captions over no field.
    return contas("RelContaAReceber2", "ContaAReceber2_Grouping", "Contas a Receber Liquidada",
                  {{"NÚMERO", "Cd_ContaAReceber", 0, 720, A::Direita},
                   {"DOCUMENTO", "Nm_IdDocumento", 850, 1250},
                   {"CARTEIRA", "Nm_CarCob", 2150, 1200},
                   {"EMISSÃO", "Dt_Emissao", 3400, 750, A::Centro, Dia},
                   {"VENCIMENTO", "Dt_VencPro", 4200, 1100, A::Centro, Dia},
                   dinheiro("DÉBITO", "Vl_Debito", 5350, 1100),
                   dinheiro("PAGAM.", "Vl_Pagamentos", 6500, 1100),
                   dinheiro("SALDO", "Vl_Saldo", 7650, 1100),
                   {"DIAS", "", 8800, 450, A::Direita},
                   {"C/JUROS", "", 9300, 900, A::Direita}},
                  {dinheiro("", "Vl_Debito", 5350, 1100), dinheiro("", "Vl_Pagamentos", 6500, 1100),
                   dinheiro("", "Vl_Saldo", 7650, 1100)},
                  3800);
}

Layout RelContaAReceber1()
{
    const QList<Coluna> somadas = {dinheiro("DÉBITO", "Vl_Debito", 5420, 1050),
                                   dinheiro("PAGAM.", "Vl_Pagamentos", 6500, 1050),
                                   dinheiro("SALDO", "Vl_Saldo", 7580, 1050),
                                   dinheiro("C/JUROS", "Vl_ComJuros", 9130, 1070)};
    Layout l = contas("RelContaAReceber1", "ContaAReceber1_Grouping", "Contas a Receber Pendente",
                      {{"", "Ic_Avalista", 0, 150, A::Centro},
                       {"NÚMERO", "Cd_ContaAReceber", 150, 720, A::Direita},
                       {"NF.Nº", "No_Nota", 900, 550, A::Direita},
                       {"DOCUM.", "Nm_IdDocumento", 1530, 900},
                       {"CARTEIRA", "Nm_CarCob", 2470, 960},
                       {"EMISSÃO", "Dt_Emissao", 3450, 780, A::Centro, Dia},
                       {"VENCIMENTO", "Dt_VencPro", 4300, 1090, A::Centro, Dia},
                       somadas[0],
                       somadas[1],
                       somadas[2],
                       {"DIAS", "Qt_DiasAtraso", 8650, 450, A::Direita},
                       somadas[3]},
                      somadas, 3900);
    l.controle(QStringLiteral("Ic_Avalista")).formato = FormatoDeDado::booleano(QStringLiteral("*"), {}, {});
    // At the left of the date line, read with it.
    Secao& pagina = l.secao(QStringLiteral("PageHeader"));
    const auto data = std::find_if(pagina.controles.begin(), pagina.controles.end(),
                                   [](const Controle& c) { return c.nome == QLatin1String("LblData"); });
    pagina.controles.insert(data + 1, rotulo(QStringLiteral("Ds_Atualizacao"), {}, 0, data->y, 6100));
    Secao& rodapeDaPagina = l.secao(QStringLiteral("PageFooter"));
    rodapeDaPagina.altura = L + 60;
    rodapeDaPagina.controles << rotulo(QStringLiteral("LblAvalista"), QStringLiteral("* CLIENTE AVALISTA DO DÉBITO"),
                                       0, 60, 10200, A::Centro);
    return l;
}

Layout RelCupomFiscal1()
{
    return cupons("RelCupomFiscal1", "Cupons Fiscais Pendente (Agrupado por placa)", false, Agrupamento::PorVeiculo);
}

Layout RelCupomFiscal2()
{
    return cupons("RelCupomFiscal2", "Cupons Fiscais Faturado", true, Agrupamento::PorVeiculo);
}

Layout RelCupomFiscal12()
{
    return cupons("RelCupomFiscal12", "Cupons Fiscais Pendente (Agrupados por cartão)", false, Agrupamento::PorCartao);
}

Layout RelCupomFiscal13()
{
    return cupons("RelCupomFiscal13", "Cupons Fiscais Faturado (Agrupados por cartão)", true,
                  Agrupamento::PorCartaoFaturado);
}

Layout RelCupomFiscal17()
{
    return cupons("RelCupomFiscal17", "Cupons Fiscais Pendente não aprovados (Agrupados por cartão)", false,
                  Agrupamento::PorCartao);
}

// The title on the date's line, at its left; the conditions' codes
// explained at the foot of every page.
Layout RelCondEspecialPreco2()
{
    const QString Preco = QStringLiteral("###,###,###,##0.00#");
    Layout l = listagem(QStringLiteral("RelCondEspecialPreco2"), QStringLiteral("CondEspecialPreco2"), false,
                        {{"CODIGO", "Cd_Produto", 0, 800, A::Direita, QStringLiteral("0")},
                         {"DESCRIÇÃO PRODUTO", "Nm_Produto", 900, 4100},
                         {"PREÇO|TABELA", "Vl_PrecoTabela", 5050, 1300, A::Direita, Preco},
                         {"COND.", "Tp_Condicao", 6400, 700, A::Centro, QStringLiteral("0")},
                         {"ALTERAÇÃO", "Vl_Alteracao", 7150, 1300, A::Direita, Preco},
                         {"PREÇO|DIFERENCIADO", "Vl_PrecoDiferenciado", 8500, 1700, A::Direita, Preco}});
    l.legenda = QStringLiteral("Preço Diferenciado");
    Secao& pagina = l.secao(QStringLiteral("PageHeader"));
    Controle& titulo = pagina.controle(QStringLiteral("Nm_Relatorio"));
    titulo.largura = 6100;
    titulo.altura = 2 * L;
    pagina.controle(QStringLiteral("LblData")).y = titulo.y;
    Secao& rodapeDaPagina = l.secao(QStringLiteral("PageFooter"));
    rodapeDaPagina.altura = L + 60;
    rodapeDaPagina.controles << rotulo(QStringLiteral("LblCondicoes"),
                                       QStringLiteral("11 desconto percentual - 12 desconto valor - 21 acréscimo "
                                                      "percentual - 22 acréscimo valor - 30 preço fixo"),
                                       0, 60, 10200, A::Centro);
    return l;
}
