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

// The coupon's columns, and where the dashes of a group line go.
const QList<Coluna> DoCupom = {{"IMP.", "No_Impressora", 4500, 500, A::Direita},
                               {"CUPOM", "No_CupomFiscal", 5050, 900, A::Direita, "000,000"},
                               {"DATA", "Dt_Emissao", 6000, 1100, A::Direita, "dd/MM/yyyy"},
                               {"HODOMETRO", "No_Km", 7150, 1250, A::Direita, "0"},
                               {"VALOR", "Vl_TotalLiquido", 8450, 1750, A::Direita, Dinheiro}};

// A "-" in each numeric column of the coupon, the value's too unless a sum
// takes its place.
QList<Controle> tracos(bool comValor)
{
    QList<Controle> r;
    for (const Coluna& c : DoCupom)
        if (c.campo != QLatin1String("Dt_Emissao") && (comValor || c.campo != QLatin1String("Vl_TotalLiquido")))
            r << rotulo(QStringLiteral("Traco") + c.campo, QStringLiteral("-"), c.x, 0, c.largura, A::Direita);
    return r;
}

Secao juntas(Secao s, int quebra = Secao::SemQuebra)
{
    s.manterJunto = true;
    s.quebra = quebra;
    return s;
}

// A caption and the sum of the coupons' values under it, with the dashes.
Secao somaDosCupons(const QString& nome, const QString& legenda)
{
    QList<Controle> c = tracos(false);
    c << total(QStringLiteral("Lbl") + nome, legenda, 2000, 2400, 0)
      << somaEm(QStringLiteral("Soma") + nome, QStringLiteral("Vl_TotalLiquido"), 8450, 1750, Dinheiro, 0);
    return juntas(el::secao(S::RodapeGrupo, nome, L + 60, c));
}

// The account's customer, due date and number.
Secao cabecalhoDaConta(const QString& prefixo)
{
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
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false, colunas + DoCupom);
    const auto nomeDe = [&prefixo](const char* sufixo) { return prefixo + QLatin1String(sufixo); };
    qsizetype detalhe = 2;
    l.secoes[detalhe].nome = nomeDe("_1_Detail");
    l.secoes[detalhe].manterJunto = true;
    const QList<Secao> antes = {el::secao(S::CabecalhoGrupo, nomeDe("_Grouping_Header"), 0),
                                cabecalhoDaConta(prefixo),
                                juntas(el::secao(S::CabecalhoGrupo, nomeDe("_1_Grouping_Header"), L + 30,
                                                 linhaDoGrupo + tracos(true)))};
    for (const Secao& s : antes)
        l.secoes.insert(detalhe++, s);
    const QList<Secao> depois = {somaDosCupons(nomeDe("_1_Grouping_Footer"), QStringLiteral("SUB TOTAL")),
                                 somaDosCupons(nomeDe("_Footer"), QStringLiteral("TOTAL")),
                                 el::secao(S::RodapeGrupo, nomeDe("_Grouping_Footer"), 0)};
    for (const Secao& s : depois)
        l.secoes.insert(++detalhe, s);
    l.secoes << el::secao(S::RodapeRelatorio, QStringLiteral("ReportFooter"), 0);
    return l;
}

// The sections' names the card layout shares with the vehicle one.
const QString PorVeiculo = QStringLiteral("CupomFiscal3");

}  // namespace

Layout RelCupomFiscal3()
{
    Layout l = faturado("RelCupomFiscal3", "CupomFiscal3_Grouping", PorVeiculo, {{"DESCRIÇÃO", "", 0, 4400}},
                        {campo("Cd_Veiculo", 0, 0, 900), campo("Nm_Marca", 950, 0, 1300),
                         campo("Nm_Cor", 2300, 0, 900), campo("Nm_IdCliente", 3250, 0, 1200)});
    l.legenda = QStringLiteral("Cupons Fiscais Faturado");
    return l;
}

Layout RelCupomFiscal14()
{
    Layout l = faturado("RelCupomFiscal14", "CupomFiscal14_Grouping", PorVeiculo,
                        {{"NOME", "", 0, 2500}, {"TIPO", "", 2550, 500, A::Direita}, {"CARTÃO", "", 3150, 1300}},
                        {campo("Nm_PessoaCartao", 0, 0, 2500), campo("Cd_TipoCartao", 2550, 0, 500, A::Direita),
                         campo("Cd_Cartao", 3150, 0, 1300)});
    Controle aprovado = campo("Ic_Aprovado", 3150, 0, 1300);
    aprovado.formato = FormatoDeDado::booleano(QStringLiteral("APROVADO"), {}, {});
    l.secao(QStringLiteral("CupomFiscal3_1_Detail")).controles.prepend(aprovado);
    l.legenda = QStringLiteral("Cupons Fiscais Faturado (Agrupados por cartão)");
    return l;
}

// The identification first, then the vehicle without its colour.
Layout RelCupomFiscal4()
{
    Layout l = faturado("RelCupomFiscal4", "CupomFiscal4_Grouping", QStringLiteral("CupomFiscal4"),
                        {{"DESCRIÇÃO", "", 0, 4400}},
                        {campo("Nm_IdCliente", 0, 0, 1900), campo("Cd_Veiculo", 1950, 0, 1000),
                         campo("Nm_Marca", 3000, 0, 1450)});
    l.legenda = QStringLiteral("Cupons Fiscais Faturado");
    return l;
}
