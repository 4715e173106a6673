#include "RelatoriosNoBanco.h"

#include "Erro.h"
#include "ErroLancado.h"
#include "RLFaturamento.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using teste::dia;

// Customers 20 "AUTO LTDA" and 21 "BETA SA"; the vehicle ABC1234 (FIAT,
// AZUL); cards 11 (MARIA) and 12 (JOSE) of type 1. Billed credit coupons
// of printer 1, each an edge case:
// - account 500 (AUTO LTDA, due 20/03): 101 on the 5th with the vehicle
//   and identification JOAO, paid on both cards (12 not approved); 102 on
//   the 6th without a vehicle nor card; 103 on the 7th as 101 but of
//   another credit sale type, on card 11; 104 marked deleted;
// - account 501 (BETA SA, due 25/03): 105, and 106 not billed;
// - account 502: only a sale that is not on credit; 503 past the range.
class RLFaturamentoTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        for (const auto& [codigo, nome] : {std::pair{20, "AUTO LTDA"}, std::pair{21, "BETA SA"}}) {
            inserir(QStringLiteral("Pessoa"),
                    {{"Cd_Pessoa", QString::number(codigo)}, {"Nm_Pessoa", QStringLiteral("'%1'").arg(nome)}});
            inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", QString::number(codigo)},
                                                {"No_TipoPagamento", "12"}});
        }
        inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Veiculo", "'ABC1234'"},
                                            {"Nm_Marca", "'FIAT'"}, {"Nm_Cor", "'AZUL'"}});
        inserir(QStringLiteral("TipoCartao"), {{"Cd_TipoCartao", "1"}, {"Nm_TipoCartao", "'FROTA'"}});
        for (const auto& [codigo, nome] : {std::pair{11, "MARIA"}, std::pair{12, "JOSE"}})
            inserir(QStringLiteral("Cartao"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoCartao", "1"},
                                               {"Cd_Cartao", QString::number(codigo)}, {"Cd_Cliente", "20"},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(nome)}});
        faturado(101, 5, 20, 500, "100.5", {{"Cd_Veiculo", "'ABC1234'"}, {"Nm_IdCliente", "'JOAO'"}, {"No_Km", "1500"}});
        faturado(102, 6, 20, 500, "1234.56", {{"No_Km", "1550"}});
        faturado(103, 7, 20, 500, "10",
                 {{"Cd_Veiculo", "'ABC1234'"}, {"Nm_IdCliente", "'JOAO'"}, {"No_Km", "1600"}, {"Tp_Venda", "13"}});
        faturado(104, 7, 20, 500, "7", {{"Ic_Excluido", "1"}});
        faturado(105, 8, 21, 501, "50", {{"Dt_Vencimento", dia(25)}});
        faturado(106, 8, 21, 501, "9", {{"Fl_Fechada", "'N'"}});
        faturado(107, 8, 21, 502, "9", {{"Tp_Venda", "1"}});
        faturado(108, 8, 21, 503, "9");
        vendaNoCartao(101, 5, 11, true);
        vendaNoCartao(101, 5, 12, false);
        vendaNoCartao(103, 7, 11, true);
    }

    // A coupon billed into `conta` on the 10th, due on the 20th, of sale
    // type 12 unless told.
    void faturado(int numero, int emissao, int cliente, int conta, const char* valor, teste::Colunas outras = {})
    {
        teste::Colunas c{{"Cd_Cliente", QString::number(cliente)}, {"Vl_TotalLiquido", QLatin1String(valor)},
                         {"Cd_ContaAReceber", QString::number(conta)}, {"Dt_Fechamento", dia(10)}};
        for (const auto& [coluna, padrao] : {std::pair{"Tp_Venda", QStringLiteral("12")},
                                             std::pair{"Fl_Fechada", QStringLiteral("'S'")},
                                             std::pair{"Dt_Vencimento", dia(20)}})
            if (std::none_of(outras.begin(), outras.end(), [&](const auto& o) { return o.first == coluna; }))
                c.append({QLatin1String(coluna), padrao});
        cupom(1, numero, dia(emissao), c + outras);
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    // The body of each page, after the last column caption.
    QList<QStringList> paginas(const char* ultimaLegenda) const
    {
        QList<QStringList> r;
        for (const Pagina& p : ultimo().paginas) {
            const QStringList t = p.textos();
            r << t.mid(t.indexOf(QString::fromUtf8(ultimaLegenda)) + 1);
        }
        return r;
    }

    RLFaturamento r;
};

using Membro = void (RLFaturamento::*)(const int32_t&, const int32_t&, const QString&, const bool&);

struct DoMembro {
    const char* nome;
    Membro membro;
    const char* legenda;
    QList<QStringList> comCabecalho;  // the pages of accounts 500 to 502
};

const QStringList Conta500{"CLIENTE:", "AUTO LTDA", "20", "VENCIMENTO:", "20/03/2009", "CONTA:", "500"};
const QStringList Conta501{"CLIENTE:", "BETA SA", "21", "VENCIMENTO:", "25/03/2009", "CONTA:", "501"};
const QStringList Tracos{"-", "-", "-", "-"};

QStringList subTotal(const char* valor, const char* rotulo = "SUB TOTAL")
{
    return {"-", "-", "-", rotulo, valor};
}

// Per account a page; per vehicle and identification, or per card, its
// line, its coupons and its sum; the account's total; deleted, unbilled,
// cash and out-of-range coupons nowhere.
const DoMembro Membros[] = {
    {"por veículo", &RLFaturamento::RelatorioCuponsACreditoFaturado, "Cupons Fiscais Faturado",
     {Conta500 + QStringList{"ABC1234", "FIAT", "AZUL", "JOAO"} + Tracos
          + QStringList{"1", "000.101", "05/03/2009", "1500", "100,50", "1", "000.103", "07/03/2009", "1600", "10,00"}
          + subTotal("110,50") + QStringList{"", "", "", ""} + Tracos
          + QStringList{"1", "000.102", "06/03/2009", "1550", "1.234,56"} + subTotal("1.234,56")
          + subTotal("1.345,06", "TOTAL"),
      Conta501 + QStringList{"", "", "", ""} + Tracos + QStringList{"1", "000.105", "08/03/2009", "", "50,00"}
          + subTotal("50,00") + subTotal("50,00", "TOTAL")}},
    // a coupon on two cards under each; one without a card under none
    {"por cartão", &RLFaturamento::RelatorioCuponsACreditoFaturadoCartao,
     "Cupons Fiscais Faturado (Agrupados por cartão)",
     {Conta500 + QStringList{"MARIA", "1", "11"} + Tracos
          + QStringList{"APROVADO", "1", "000.101", "05/03/2009", "1500", "100,50",
                        "APROVADO", "1", "000.103", "07/03/2009", "1600", "10,00"}
          + subTotal("110,50") + QStringList{"JOSE", "1", "12"} + Tracos
          + QStringList{"", "1", "000.101", "05/03/2009", "1500", "100,50"} + subTotal("100,50")
          + QStringList{"", "", ""} + Tracos + QStringList{"", "1", "000.102", "06/03/2009", "1550", "1.234,56"}
          + subTotal("1.234,56") + subTotal("1.445,56", "TOTAL"),
      Conta501 + QStringList{"", "", ""} + Tracos + QStringList{"", "1", "000.105", "08/03/2009", "", "50,00"}
          + subTotal("50,00") + subTotal("50,00", "TOTAL")}},
};

TEST_F(RLFaturamentoTest, ContasDoIntervaloComESemCabecalho)
{
    for (const DoMembro& m : Membros)
        for (const bool cabecalho : {true, false}) {
            SCOPED_TRACE(std::string(m.nome) + (cabecalho ? " com cabeçalho" : " sem cabeçalho"));
            (r.*m.membro)(500, 502, QStringLiteral("FATURAMENTO"), cabecalho);
            EXPECT_EQ(ultimo().legenda, QString::fromUtf8(m.legenda));
            // The hidden header takes its page break with it: one page.
            QList<QStringList> esperado = m.comCabecalho;
            if (!cabecalho)
                esperado = {esperado[0].mid(Conta500.size()) + esperado[1].mid(Conta501.size())};
            EXPECT_EQ(paginas("VALOR"), esperado);
            for (const Pagina& p : ultimo().paginas)
                EXPECT_EQ(p.textos("Nm_Relatorio"), QStringList{"CUPONS A CRÉDITO FATURADO - FATURAMENTO"});
            EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
            EXPECT_EQ(cortados(ultimo()), QStringList{});
        }
}

// The customers and the vehicle also registered in another company (with
// another make): each coupon once, with this company's rows.
TEST_F(RLFaturamentoTest, ClienteEVeiculoDeOutraEmpresaNaoRepetem)
{
    inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "2"}, {"Nm_Pessoa", "'OUTRO POSTO'"}});
    inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
    for (const int codigo : {20, 21})
        inserir(QStringLiteral("Cliente"),
                {{"Cd_PessoaUsuaria", "2"}, {"Cd_Cliente", QString::number(codigo)}, {"No_TipoPagamento", "12"}});
    inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Veiculo", "'ABC1234'"},
                                        {"Nm_Marca", "'FORD'"}, {"Nm_Cor", "'PRETO'"}});
    for (const DoMembro& m : Membros) {
        SCOPED_TRACE(m.nome);
        (r.*m.membro)(500, 502, QStringLiteral("FATURAMENTO"), true);
        EXPECT_EQ(paginas("VALOR"), m.comCabecalho);
    }
}

// The customers also of another company, where they pay another way: each
// account of the range comes once in every grouping, its coupons as when
// they are customers of one company only.
TEST_F(RLFaturamentoTest, ClienteDeDuasEmpresasComOutroPagamentoUmaContaSoUmaVez)
{
    inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "2"}, {"Nm_Pessoa", "'OUTRO POSTO'"}});
    inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
    for (const auto& [codigo, pagamento] : {std::pair{20, "2"}, std::pair{21, "3"}})
        inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Cliente", QString::number(codigo)},
                                            {"No_TipoPagamento", QLatin1String(pagamento)}});
    const std::pair<const char*, std::function<void()>> agrupamentos[] = {
        {"por veículo", [&] { r.RelatorioCuponsACreditoFaturado(500, 502, QStringLiteral("FATURAMENTO"), true); }},
        {"por cartão", [&] { r.RelatorioCuponsACreditoFaturadoCartao(500, 502, QStringLiteral("FATURAMENTO"), true); }},
        {"por identificação",
         [&] {
             r.RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(500, 502, false, QStringLiteral("FATURAMENTO"), true);
         }},
    };
    for (const auto& [nome, imprimir] : agrupamentos) {
        SCOPED_TRACE(nome);
        imprimir();
        QStringList contas;
        for (const Pagina& p : ultimo().paginas) {
            const QStringList t = p.textos();
            for (qsizetype i = t.indexOf(QStringLiteral("CONTA:")); i >= 0; i = t.indexOf(QStringLiteral("CONTA:"), i + 1))
                contas << t.value(i + 1);
        }
        EXPECT_EQ(contas, (QStringList{"500", "501"}));
    }
    for (const DoMembro& m : Membros) {
        SCOPED_TRACE(m.nome);
        (r.*m.membro)(500, 502, QStringLiteral("FATURAMENTO"), true);
        EXPECT_EQ(paginas("VALOR"), m.comCabecalho);
    }
}

// Only the empty complement drops the " - "; one account when both ends are
// the same; a range without billed accounts still opens its preview.
TEST_F(RLFaturamentoTest, TituloEIntervalo)
{
    struct Caso {
        int32_t de, ate;
        const char* complemento;
        const char* titulo;
        QStringList contas;
    };
    const Caso casos[] = {
        {501, 501, "", "CUPONS A CRÉDITO FATURADO", {"BETA SA"}},
        {501, 501, " ", "CUPONS A CRÉDITO FATURADO -  ", {"BETA SA"}},
        {500, 501, "REIMPRESSÃO", "CUPONS A CRÉDITO FATURADO - REIMPRESSÃO", {"AUTO LTDA", "BETA SA"}},
        {502, 500, "FATURAMENTO", "CUPONS A CRÉDITO FATURADO - FATURAMENTO", {}},
    };
    for (const DoMembro& m : Membros)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(m.nome) + " " + c.complemento + QString::number(c.de).toStdString());
            const size_t antes = visualizador.documentos.size();
            (r.*m.membro)(c.de, c.ate, QString::fromUtf8(c.complemento), true);
            ASSERT_EQ(visualizador.documentos.size(), antes + 1);
            QStringList titulos, contas;
            for (const Pagina& p : ultimo().paginas) {
                titulos << p.textos("Nm_Relatorio");
                contas << p.textos("Nm_Pessoa");
            }
            EXPECT_EQ(titulos.front(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(contas, c.contas);
        }
}

// By identification and vehicle: asked to change page, each group ends its
// page, so an account's "TOTAL" stands alone at a page's top; the hidden
// header takes its page break with it. The account of two sale types comes
// once; its total is the database's own sum of its live billed coupons.
TEST_F(RLFaturamentoTest, AgrupadosPorIdentificacao)
{
    const QStringList joao = QStringList{"JOAO", "ABC1234", "FIAT"} + Tracos
                             + QStringList{"1", "000.101", "05/03/2009", "1500", "100,50",
                                           "1", "000.103", "07/03/2009", "1600", "10,00"}
                             + subTotal("110,50");
    const QStringList semVeiculo = QStringList{"", "", ""} + Tracos
                                   + QStringList{"1", "000.102", "06/03/2009", "1550", "1.234,56"}
                                   + subTotal("1.234,56");
    const QStringList daConta501 = QStringList{"", "", ""} + Tracos
                                   + QStringList{"1", "000.105", "08/03/2009", "", "50,00"} + subTotal("50,00");
    const QStringList total500 = subTotal("1.345,06", "TOTAL");
    const QStringList total501 = subTotal("50,00", "TOTAL");
    struct Caso {
        bool mudarPagina, cabecalho;
        QList<QStringList> paginas;
    };
    const Caso casos[] = {
        {false, true, {Conta500 + joao + semVeiculo + total500, Conta501 + daConta501 + total501}},
        {false, false, {joao + semVeiculo + total500 + daConta501 + total501}},
        {true, true, {Conta500 + joao, semVeiculo, total500, Conta501 + daConta501, total501}},
        {true, false, {joao, semVeiculo, total500 + daConta501, total501}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mudarPagina ? "muda" : "não muda") + (c.cabecalho ? " com" : " sem"));
        r.RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(500, 502, c.mudarPagina, QStringLiteral("FATURAMENTO"),
                                                           c.cabecalho);
        EXPECT_EQ(ultimo().legenda, QStringLiteral("Cupons Fiscais Faturado"));
        EXPECT_EQ(paginas("VALOR"), c.paginas);
        for (const Pagina& p : ultimo().paginas)
            EXPECT_EQ(p.textos("Nm_Relatorio"), QStringList{"CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE) - FATURAMENTO"});
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        EXPECT_EQ(cortados(ultimo()), QStringList{});
    }
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS S FROM CupomFiscal WHERE Cd_ContaAReceber = 500"
                                        " AND Fl_Fechada = 'S' AND Tp_Venda BETWEEN 10 AND 19 AND Ic_Excluido = 0"),
                         QStringLiteral("S"))
                         .paraDouble(),
                     1345.06);
}

// The title of the grouping by identification: only the empty complement
// drops the " - ".
TEST_F(RLFaturamentoTest, TituloAgrupadosPorIdentificacao)
{
    const std::pair<const char*, const char*> casos[] = {
        {"", "CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE)"},
        {"  ", "CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE) -   "},
        {"REIMPRESSÃO", "CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE) - REIMPRESSÃO"},
    };
    for (const auto& [complemento, titulo] : casos) {
        r.RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(501, 501, false, QString::fromUtf8(complemento), true);
        EXPECT_EQ(ultimo().paginas.front().textos("Nm_Relatorio"), QStringList{QString::fromUtf8(titulo)});
    }
}

// Printed: captions, title, an account, a coupon line and the totals.
TEST_F(RLFaturamentoTest, AgrupadosPorIdentificacaoNoPdf)
{
    r.RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(500, 501, false, QStringLiteral("FATURAMENTO"), true);
    conferirPdf(ultimo(), {"CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE) - FATURAMENTO", "DESCRIÇÃO", "HODOMETRO",
                           "AUTO LTDA", "JOAO", "000.101", "SUB TOTAL", "1.345,06"});
}

// A refused command leaves no preview and names the member in the source.
TEST_F(RLFaturamentoTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("DROP TABLE VendaCartaoPorCupomFiscal"));
    const Erro e = teste::erroDe(
        [&] { r.RelatorioCuponsACreditoFaturadoCartao(500, 502, QStringLiteral("FATURAMENTO"), true); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLFaturamento.RelatorioCuponsACreditoFaturadoCartao, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
