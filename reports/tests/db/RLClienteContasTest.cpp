#include "RelatoriosNoBanco.h"

#include "BOCliente.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "FormatoBR.h"
#include "RLCliente.h"

#include <functional>

namespace {

using teste::dia;

const QString Dinheiro = QStringLiteral("###,###,##0.00");

// Two user companies. Customer 20 "AUTO LTDA" of both (payment form 2 in
// each), customer 21 "BETA SA" of company 1; the plate ABC1234 registered
// by company 1 as FIAT AZUL and by company 2 as VW PRETO; cards 11 (MARIA)
// and 12 (JOSE) of company 1.
// Receivables, with the days and interest a debt update stored:
// - company 1: 1 AUTO open (invoice 777), 2 BETA open guaranteed by AUTO,
//   4 AUTO settled with days and interest still stored, 5 BETA settled
//   guaranteed by AUTO;
// - company 2: 3 AUTO open of seven digits, 6 AUTO settled.
// Credit coupons of AUTO, billed on the 10th:
// - not invoiced, due 20/03: 101 (ABC1234 JOAO, on card 11 approved and on
//   card 12 not), 102 without vehicle nor card, 105 of company 2 on its
//   ABC1234; due 22/03: 103, a card sale (type 11) on card 12 not approved;
//   due 25/03 only 108, deleted; 106 a cash sale; 104 and 107 BETA's;
// - invoiced into receivable 500 due 30/03: 201 (ABC1234, card 11
//   approved) and 202 (no vehicle) on the 9th, 203 (ABC1234, card 12 not
//   approved) on the 10th.
class RLClienteContasTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{20, "AUTO LTDA"}, std::pair{21, "BETA SA"}})
            inserir(QStringLiteral("Pessoa"),
                    {{"Cd_Pessoa", QString::number(codigo)}, {"Nm_Pessoa", QStringLiteral("'%1'").arg(nome)}});
        for (const auto& [empresa, codigo] : {std::pair{1, 20}, std::pair{2, 20}, std::pair{1, 21}})
            inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"Cd_Cliente", QString::number(codigo)}, {"No_TipoPagamento", "2"}});
        for (const auto& [empresa, marca, cor] : {std::tuple{1, "FIAT", "AZUL"}, std::tuple{2, "VW", "PRETO"}})
            inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"Cd_Veiculo", "'ABC1234'"},
                                                {"Nm_Marca", QStringLiteral("'%1'").arg(marca)},
                                                {"Nm_Cor", QStringLiteral("'%1'").arg(cor)}});
        inserir(QStringLiteral("TipoCartao"), {{"Cd_TipoCartao", "1"}, {"Nm_TipoCartao", "'FROTA'"}});
        for (const auto& [codigo, nome] : {std::pair{11, "MARIA"}, std::pair{12, "JOSE"}})
            inserir(QStringLiteral("Cartao"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoCartao", "1"},
                                               {"Cd_Cartao", QString::number(codigo)}, {"Cd_Cliente", "20"},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(nome)}});
        contas();
        cupons();
    }

    void contas()
    {
        inserir(QStringLiteral("TipoContaAReceber"), {{"Cd_TipoContaAReceber", "2"}, {"Nm_ContaReceber", "'CHEQUE'"}});
        inserir(QStringLiteral("CarCob"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_CarCob", "2"}, {"Nm_CarCob", "'COBRANCA'"}});
        receber({1, 1, 20, 0, 1, 5, "100", "0", "5", "101.5"});
        receber({1, 2, 21, 20, 1, 8, "50", "0", "3", "50.75"});
        receber({2, 3, 20, 0, 2, 10, "1234567.89", "0", "10", "1240000"});
        receber({1, 4, 20, 0, 1, 2, "80", "80", "7", "80"});
        receber({1, 5, 21, 20, 1, 3, "60", "60", "0", "0"});
        receber({2, 6, 20, 0, 2, 4, "30", "30", "0", "0"});
        inserir(QStringLiteral("NotaSaida"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoNF", "1"}, {"No_Nota", "777"},
                                              {"Cd_ContaAReceber", "1"}});
    }

    struct Conta {
        int empresa, numero, devedor, avalista, tipo, vencimento;
        const char *debito, *pagamentos, *dias, *comJuros;
    };
    // Issued on the 1st; its balance is the debit less the payments; a
    // guarantor's receivable marked so by the last update.
    void receber(const Conta& c)
    {
        inserir(QStringLiteral("ContaAReceber"),
                {{"Cd_PessoaUsuaria", QString::number(c.empresa)}, {"Cd_ContaAReceber", QString::number(c.numero)},
                 {"Cd_Pessoa", QString::number(c.devedor)}, {"Cd_PessoaAvalista", QString::number(c.avalista)},
                 {"Cd_TipoContaAReceber", QString::number(c.tipo)}, {"Cd_CarCob", QString::number(c.empresa)},
                 {"Nm_IdDocumento", QStringLiteral("'DOC%1'").arg(c.numero)}, {"Dt_Emissao", dia(1)},
                 {"Dt_VencPro", dia(c.vencimento)}, {"Vl_Debito", QLatin1String(c.debito)},
                 {"Vl_Pagamentos", QLatin1String(c.pagamentos)},
                 {"Vl_Saldo", QStringLiteral("%1 - %2").arg(QLatin1String(c.debito), QLatin1String(c.pagamentos))},
                 {"Qt_DiasAtraso", QLatin1String(c.dias)}, {"Vl_ComJuros", QLatin1String(c.comJuros)},
                 {"Ic_Avalista", c.avalista == 20 ? "1" : "0"}});
    }

    void cupons()
    {
        const teste::Colunas comVeiculo{{"Cd_Veiculo", "'ABC1234'"}, {"Nm_IdCliente", "'JOAO'"}};
        credito(1, 101, 5, "100.5", comVeiculo + teste::Colunas{{"No_Km", "1500"}});
        credito(1, 102, 6, "1234567.89", {{"No_Km", "1550"}});
        credito(1, 103, 7, "10", comVeiculo + teste::Colunas{{"Tp_Venda", "11"}, {"Dt_Vencimento", dia(22)}});
        credito(1, 104, 7, "3", {{"Tp_Venda", "11"}, {"Cd_Cliente", "21"}});
        credito(2, 105, 8, "50", comVeiculo);
        credito(1, 106, 8, "9", {{"Tp_Venda", "1"}});
        credito(1, 107, 8, "9", {{"Cd_Cliente", "21"}});
        credito(1, 108, 8, "7", {{"Ic_Excluido", "1"}, {"Dt_Vencimento", dia(25)}});
        const teste::Colunas faturado{{"Fl_Fechada", "'S'"}, {"Cd_ContaAReceber", "500"}, {"Dt_Vencimento", dia(30)}};
        credito(1, 201, 9, "200", faturado + comVeiculo + teste::Colunas{{"No_Km", "1700"}});
        credito(1, 202, 9, "20", faturado);
        credito(1, 203, 10, "30", faturado + comVeiculo);
        vendaNoCartao(101, 5, 11, true);
        vendaNoCartao(101, 5, 12, false);
        vendaNoCartao(103, 7, 12, false);
        vendaNoCartao(104, 7, 12, false);
        vendaNoCartao(201, 9, 11, true);
        vendaNoCartao(203, 10, 12, false);
    }

    // A credit coupon (type 12) of AUTO, printer 1, not invoiced, billed
    // on the 10th and due on the 20th unless told.
    void credito(int empresa, int numero, int emissao, const char* valor, const teste::Colunas& outras)
    {
        teste::Colunas c{{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Impressora", "1"},
                         {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", dia(emissao)},
                         {"Dt_Movimento", dia(emissao)}, {"Vl_TotalLiquido", QLatin1String(valor)},
                         {"Dt_Fechamento", dia(10)}};
        for (const auto& [coluna, padrao] :
             {std::pair{"Cd_Cliente", "20"}, std::pair{"Tp_Venda", "12"}, std::pair{"Fl_Fechada", "'N'"}})
            if (std::none_of(outras.begin(), outras.end(), [&](const auto& o) { return o.first == coluna; }))
                c.append({QLatin1String(coluna), QLatin1String(padrao)});
        if (std::none_of(outras.begin(), outras.end(), [](const auto& o) { return o.first == "Dt_Vencimento"; }))
            c.append({QStringLiteral("Dt_Vencimento"), dia(20)});
        inserir(QStringLiteral("CupomFiscal"), c + outras);
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        if (IsSkipped())
            return;
        r.setObBOSistema(bo);
        cliente(20, "AUTO LTDA", 2);
    }

    // The customer as the screen holds him.
    void cliente(int32_t codigo, const QString& nome, uint8_t No_TipoPagamento)
    {
        VOCliente& vo = boCliente.ObVO();
        vo.setCd_Cliente(codigo);
        vo.Nm_Pessoa = nome;
        vo.No_TipoPagamento = No_TipoPagamento;
    }

    // The body of each page, after the last column caption.
    QList<QStringList> paginas(const char* ultimaLegenda) const
    {
        QList<QStringList> p;
        for (const Pagina& pagina : ultimo().paginas) {
            const QStringList t = pagina.textos();
            p << t.mid(t.indexOf(QString::fromUtf8(ultimaLegenda)) + 1);
        }
        return p;
    }

    // The database's own sum, written as the report writes money.
    QString soma(const char* sql)
    {
        return FormatoBR::numero(ler(QString::fromUtf8(sql), QStringLiteral("S")).paraDouble(), Dinheiro);
    }

    BOCliente boCliente;
    RLCliente r;
};

using Membro = std::function<void(RLCliente&, BOCliente&)>;

Membro semData(void (RLCliente::*m)(BOCliente&))
{
    return [m](RLCliente& r, BOCliente& c) { (r.*m)(c); };
}

// The receivables: the settled of which AUTO is the debtor, in both
// companies, without days or interest although stored; the open as debtor
// and as guarantor ("*"), with the invoice, the stored days and interest and
// the page footer that explains the mark.
TEST_F(RLClienteContasTest, ContasAReceber)
{
    struct Caso {
        const char* nome;
        Membro membro;
        const char* legenda;
        const char* titulo;
        QStringList corpo;
    };
    const Caso casos[] = {
        {"liquidadas", semData(&RLCliente::RelatorioContaAReceberLiquidada), "Contas a Receber Liquidada",
         "CONTAS A RECEBER LIQUIDADAS - AUTO LTDA(20)",
         {"CHEQUE", "6", "DOC6", "COBRANCA", "01/03/09", "04/03/09", "30,00", "30,00", "0,00", "TOTAL", "30,00",
          "30,00", "0,00", "FATURA", "4", "DOC4", "CARTEIRA", "01/03/09", "02/03/09", "80,00", "80,00", "0,00",
          "TOTAL", "80,00", "80,00", "0,00", "TOTAL GERAL", "110,00", "110,00", "0,00"}},
        {"pendentes",
         [](RLCliente& r, BOCliente& c) { r.RelatorioContaAReceberPendente(c, teste::data(15)); },
         "Contas a Receber Pendente", "CONTAS A RECEBER PENDENTE - AUTO LTDA(20)",
         {"CHEQUE", "", "3", "", "DOC3", "COBRANCA", "01/03/09", "10/03/09", "1.234.567,89", "0,00",
          "1.234.567,89", "10", "1.240.000,00", "TOTAL", "1.234.567,89", "0,00", "1.234.567,89", "1.240.000,00",
          "FATURA", "", "1", "777", "DOC1", "CARTEIRA", "01/03/09", "05/03/09", "100,00", "0,00", "100,00", "5",
          "101,50", "*", "2", "", "DOC2", "CARTEIRA", "01/03/09", "08/03/09", "50,00", "0,00", "50,00", "3", "50,75",
          "TOTAL", "150,00", "0,00", "150,00", "152,25", "TOTAL GERAL", "1.234.717,89", "0,00", "1.234.717,89",
          "1.240.152,25", "* CLIENTE AVALISTA DO DÉBITO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.membro(r, boCliente);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(c.legenda));
        conferir(ultimo(), c.titulo, "C/JUROS", c.corpo);
    }
}

// Every sum printed is the database's own over the same receivables.
TEST_F(RLClienteContasTest, TotaisDasContasSaoAsSomasDoBanco)
{
    r.RelatorioContaAReceberPendente(boCliente, teste::data(15));
    const QStringList geral = ultimo().paginas[0].textos(QStringLiteral("SomaTotalVl_ComJuros"))
                              + ultimo().paginas[0].textos(QStringLiteral("SomaTotalVl_Saldo"));
    EXPECT_EQ(geral, (QStringList{soma("SELECT SUM(Vl_ComJuros) AS S FROM ContaAReceber WHERE Vl_Saldo > 0"
                                       " AND (Cd_Pessoa = 20 OR Cd_PessoaAvalista = 20)"),
                                  soma("SELECT SUM(Vl_Saldo) AS S FROM ContaAReceber WHERE Vl_Saldo > 0"
                                       " AND (Cd_Pessoa = 20 OR Cd_PessoaAvalista = 20)")}));
    EXPECT_EQ(ultimo().paginas[0].textos(QStringLiteral("SomaGrupoVl_ComJuros")),
              (QStringList{soma("SELECT SUM(Vl_ComJuros) AS S FROM ContaAReceber WHERE Vl_Saldo > 0"
                                " AND Cd_TipoContaAReceber = 2 AND (Cd_Pessoa = 20 OR Cd_PessoaAvalista = 20)"),
                           soma("SELECT SUM(Vl_ComJuros) AS S FROM ContaAReceber WHERE Vl_Saldo > 0"
                                " AND Cd_TipoContaAReceber = 1 AND (Cd_Pessoa = 20 OR Cd_PessoaAvalista = 20)")}));
    r.RelatorioContaAReceberLiquidada(boCliente);
    EXPECT_EQ(ultimo().paginas[0].textos(QStringLiteral("SomaTotalVl_Debito")),
              QStringList{soma("SELECT SUM(Vl_Debito) AS S FROM ContaAReceber WHERE Vl_Saldo = 0 AND Cd_Pessoa = 20")});
}

// The update date heads the pending report as given, whatever update ran.
TEST_F(RLClienteContasTest, DataDaAtualizacaoNoCabecalho)
{
    for (const auto& [dia, texto] : {std::pair{15, "VALORES ATUALIZADO ATÉ: 15/03/2009"},
                                     std::pair{2, "VALORES ATUALIZADO ATÉ: 02/03/2009"}}) {
        r.RelatorioContaAReceberPendente(boCliente, teste::data(dia));
        EXPECT_EQ(ultimo().paginas[0].textos(QStringLiteral("Ds_Atualizacao")), QStringList{QString::fromUtf8(texto)});
        EXPECT_TRUE(paginas("C/JUROS")[0].contains(QStringLiteral("101,50")));
    }
}

// A group line's dashes under the five coupon columns.
const QStringList Tracos{"-", "-", "-", "-", "-"};

QStringList subTotal(const char* valor, const char* rotulo = "SUB TOTAL")
{
    return {"-", "-", "-", "-", QString::fromUtf8(rotulo), QString::fromUtf8(valor)};
}

// A coupon line of printer 1; of the card layouts after its approval.
QStringList linhaDoCupom(const char* numero, const char* data, const char* km, const char* valor,
                         const char* aprovacao = nullptr)
{
    QStringList r;
    if (aprovacao != nullptr)
        r << QString::fromUtf8(aprovacao);
    return r + QStringList{"1", QString::fromUtf8(numero), QString::fromUtf8(data), QString::fromUtf8(km),
                           QString::fromUtf8(valor)};
}

// Per block a page; per vehicle (of the coupon's own company) or per card
// its line, its coupons and its "SUB TOTAL"; the block's "TOTAL". A coupon
// without vehicle or card sale in an empty group, one on two cards under
// each; the not-approved report holds card sales of type 11 only; a block whose only coupon is deleted,
// cash sales and other customers' coupons nowhere.
TEST_F(RLClienteContasTest, CuponsACredito)
{
    const QStringList semVeiculo = QStringList{"", "", "", ""} + Tracos;
    const QStringList semCartao = QStringList{"", "", ""} + Tracos;
    const QStringList fiat = QStringList{"ABC1234", "FIAT", "AZUL", "JOAO"} + Tracos;
    const QStringList vw = QStringList{"ABC1234", "VW", "PRETO", "JOAO"} + Tracos;
    const QStringList maria = QStringList{"MARIA", "1", "11"} + Tracos;
    const QStringList jose = QStringList{"JOSE", "1", "12"} + Tracos;
    const QStringList vence20{"VENCIMENTO:", "20/03/2009"};
    const QStringList vence22{"VENCIMENTO:", "22/03/2009"};
    const QStringList conta500{"VENCIMENTO:", "30/03/2009", "CONTA:", "500"};
    const QStringList de103 = jose + linhaDoCupom("000.103", "07/03/2009", "", "10,00", "NÃO APROVADO")
                              + subTotal("10,00") + subTotal("10,00", "TOTAL");
    struct Caso {
        const char* nome;
        void (RLCliente::*membro)(BOCliente&);
        const char* legenda;
        const char* titulo;
        QList<QStringList> paginas;
    };
    const Caso casos[] = {
        {"não faturado por placa", &RLCliente::RelatorioCuponsACreditoNaoFaturado,
         "Cupons Fiscais Pendente (Agrupado por placa)", "CUPONS A CRÉDITO NÃO FATURADO - AUTO LTDA(20) - CARTEIRA",
         {vence20 + fiat + linhaDoCupom("000.101", "05/03/2009", "1500", "100,50") + subTotal("100,50") + semVeiculo
              + linhaDoCupom("000.102", "06/03/2009", "1550", "1.234.567,89") + subTotal("1.234.567,89") + vw
              + linhaDoCupom("000.105", "08/03/2009", "", "50,00") + subTotal("50,00")
              + subTotal("1.234.718,39", "TOTAL"),
          vence22 + fiat + linhaDoCupom("000.103", "07/03/2009", "", "10,00") + subTotal("10,00")
              + subTotal("10,00", "TOTAL")}},
        {"não faturado por cartão", &RLCliente::RelatorioCuponsACreditoNaoFaturadoCartao,
         "Cupons Fiscais Pendente (Agrupados por cartão)",
         "CUPONS A CRÉDITO NÃO FATURADO - AUTO LTDA(20) - AGRUPADO POR CARTÃO - CARTEIRA",
         {vence20 + maria + linhaDoCupom("000.101", "05/03/2009", "1500", "100,50", "APROVADO") + subTotal("100,50")
              + jose + linhaDoCupom("000.101", "05/03/2009", "1500", "100,50", "NÃO APROVADO") + subTotal("100,50")
              + semCartao + linhaDoCupom("000.102", "06/03/2009", "1550", "1.234.567,89", "")
              + linhaDoCupom("000.105", "08/03/2009", "", "50,00", "") + subTotal("1.234.617,89")
              + subTotal("1.234.818,89", "TOTAL"),
          vence22 + de103}},
        {"não aprovados", &RLCliente::RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado,
         "Cupons Fiscais Pendente não aprovados (Agrupados por cartão)",
         "CUPONS A CRÉDITO NÃO FATURADO - AUTO LTDA(20) - AGRUPADO POR CARTÃO (NÃO APROVADO) - CARTEIRA",
         {vence22 + de103}},
        {"faturado por placa", &RLCliente::RelatorioCuponsACreditoFaturado, "Cupons Fiscais Faturado",
         "CUPONS A CRÉDITO FATURADO - AUTO LTDA - 20(20) - CARTEIRA",
         {conta500 + fiat + linhaDoCupom("000.201", "09/03/2009", "1700", "200,00") + subTotal("200,00") + semVeiculo
          + linhaDoCupom("000.202", "09/03/2009", "", "20,00") + subTotal("20,00") + fiat
          + linhaDoCupom("000.203", "10/03/2009", "", "30,00") + subTotal("30,00") + subTotal("250,00", "TOTAL")}},
        {"faturado por cartão", &RLCliente::RelatorioCuponsACreditoFaturadoCartao,
         "Cupons Fiscais Faturado (Agrupados por cartão)",
         "CUPONS A CRÉDITO FATURADO - AUTO LTDA - 20(20) AGRUPADO POR CARTÃO - CARTEIRA",
         {conta500 + maria + linhaDoCupom("000.201", "09/03/2009", "1700", "200,00", "APROVADO") + subTotal("200,00")
          + semCartao + linhaDoCupom("000.202", "09/03/2009", "", "20,00", "") + subTotal("20,00") + jose
          + linhaDoCupom("000.203", "10/03/2009", "", "30,00", "") + subTotal("30,00") + subTotal("250,00", "TOTAL")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        (r.*c.membro)(boCliente);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(c.legenda));
        EXPECT_EQ(paginas("VALOR"), c.paginas);
        for (const Pagina& p : ultimo().paginas)
            EXPECT_EQ(p.textos("Nm_Relatorio"), QStringList{QString::fromUtf8(c.titulo)});
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        EXPECT_EQ(cortados(ultimo()), QStringList{});
    }
}

// Each block's "TOTAL" is the database's own sum of the customer's credit
// coupons of that due date, whatever their company.
TEST_F(RLClienteContasTest, TotaisDosCuponsSaoAsSomasDoBanco)
{
    r.RelatorioCuponsACreditoNaoFaturado(boCliente);
    QStringList totais;
    for (const Pagina& p : ultimo().paginas)
        totais << p.textos(QStringLiteral("SomaCupomFiscal1_Footer"));
    EXPECT_EQ(totais, (QStringList{soma("SELECT SUM(Vl_TotalLiquido) AS S FROM CupomFiscal WHERE Cd_Cliente = 20"
                                        " AND Fl_Fechada = 'N' AND Tp_Venda BETWEEN 10 AND 19"
                                        " AND Dt_Vencimento = '2009-03-20 00:00:00'"),
                                   soma("SELECT SUM(Vl_TotalLiquido) AS S FROM CupomFiscal WHERE Cd_Cliente = 20"
                                        " AND Fl_Fechada = 'N' AND Tp_Venda BETWEEN 10 AND 19"
                                        " AND Dt_Vencimento = '2009-03-22 00:00:00'")}));
}

// The payment form closes the five coupon titles: 2 the portfolio, 3 the
// bank, any other code nothing; the name loses its outer blanks there.
TEST_F(RLClienteContasTest, FormaDePagamentoNoTitulo)
{
    const std::pair<uint8_t, const char*> casos[] = {
        {0, ""}, {1, ""}, {2, " - CARTEIRA"}, {3, " - BANCÁRIA"}, {4, ""}};
    const std::pair<void (RLCliente::*)(BOCliente&), const char*> membros[] = {
        {&RLCliente::RelatorioCuponsACreditoNaoFaturado, "CUPONS A CRÉDITO NÃO FATURADO - AUTO LTDA(20)"},
        {&RLCliente::RelatorioCuponsACreditoNaoFaturadoCartao,
         "CUPONS A CRÉDITO NÃO FATURADO - AUTO LTDA(20) - AGRUPADO POR CARTÃO"},
        {&RLCliente::RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado,
         "CUPONS A CRÉDITO NÃO FATURADO - AUTO LTDA(20) - AGRUPADO POR CARTÃO (NÃO APROVADO)"},
        {&RLCliente::RelatorioCuponsACreditoFaturado, "CUPONS A CRÉDITO FATURADO - AUTO LTDA - 20(20)"},
        {&RLCliente::RelatorioCuponsACreditoFaturadoCartao,
         "CUPONS A CRÉDITO FATURADO - AUTO LTDA - 20(20) AGRUPADO POR CARTÃO"},
    };
    for (const auto& [forma, sufixo] : casos) {
        cliente(20, QStringLiteral("  AUTO LTDA "), forma);
        for (const auto& [membro, titulo] : membros) {
            SCOPED_TRACE(std::string(titulo) + " " + std::to_string(forma));
            (r.*membro)(boCliente);
            EXPECT_EQ(ultimo().paginas[0].textos(QStringLiteral("Nm_Relatorio")),
                      QStringList{QString::fromUtf8(titulo) + QString::fromUtf8(sufixo)});
        }
    }
    // The receivables keep the name as stored and add no suffix.
    r.RelatorioContaAReceberLiquidada(boCliente);
    EXPECT_EQ(ultimo().paginas[0].textos(QStringLiteral("Nm_Relatorio")),
              QStringList{"CONTAS A RECEBER LIQUIDADAS -   AUTO LTDA (20)"});
}

// A customer without rows: each report opens with its headings and raises
// nothing.
TEST_F(RLClienteContasTest, ClienteSemLinhas)
{
    cliente(99, QStringLiteral("NINGUEM"), 2);
    const std::pair<Membro, const char*> membros[] = {
        {semData(&RLCliente::RelatorioContaAReceberLiquidada), "C/JUROS"},
        {[](RLCliente& r, BOCliente& c) { r.RelatorioContaAReceberPendente(c, teste::data(15)); }, "C/JUROS"},
        {semData(&RLCliente::RelatorioCuponsACreditoFaturado), "VALOR"},
        {semData(&RLCliente::RelatorioCuponsACreditoFaturadoCartao), "VALOR"},
        {semData(&RLCliente::RelatorioCuponsACreditoNaoFaturado), "VALOR"},
        {semData(&RLCliente::RelatorioCuponsACreditoNaoFaturadoCartao), "VALOR"},
        {semData(&RLCliente::RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado), "VALOR"},
        {semData(&RLCliente::RelatorioProdutoComPrecoDiferenciado), "DIFERENCIADO"},
    };
    for (const auto& [membro, ultimaLegenda] : membros) {
        const size_t antes = visualizador.documentos.size();
        membro(r, boCliente);
        ASSERT_EQ(visualizador.documentos.size(), antes + 1);
        ASSERT_EQ(ultimo().paginas.size(), 1);
        EXPECT_TRUE(ultimo().paginas[0].textos().contains(QString::fromUtf8(ultimaLegenda)));
        EXPECT_TRUE(ultimo().paginas[0].textos("Nm_Relatorio").join(QString()).contains(QStringLiteral("NINGUEM")));
    }
}

// Products 1 (DIESEL, 5,00) and 2 (GASOLINA, 6,00) of company 1, product 3
// only of company 2. AUTO's conditions in company 1: GASOLINA fixed at
// 5,50, DIESEL 10 % off with a special price stored before the list price
// changed; one on product 3, which company 1 lacks; one in company 2.
class RLClientePrecoDiferenciadoTest : public RLClienteContasTest {
protected:
    void dados() override
    {
        RLClienteContasTest::dados();
        for (const auto& [empresa, codigo, nome, preco] :
             {std::tuple{1, 1, "DIESEL", "5"}, std::tuple{1, 2, "GASOLINA", "6"}, std::tuple{2, 3, "ALCOOL", "4"},
              std::tuple{2, 1, "DIESEL S10", "7"}})
            inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"Cd_Produto", QString::number(codigo)},
                                                {"Nm_Produto", QStringLiteral("'%1'").arg(nome)},
                                                {"Vl_Preco", QLatin1String(preco)}});
        // The condition without its product as an older database may hold it.
        semReferencias([this] {
            for (const auto& [empresa, produto, tipo, alteracao, preco] :
                 {std::tuple{1, 2, 30, "5.5", "5.5"}, std::tuple{1, 1, 11, "10", "4.05"},
                  std::tuple{1, 3, 12, "1", "3"}, std::tuple{2, 1, 22, "1", "8"}})
                inserir(QStringLiteral("CondEspecialPreco"),
                        {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Cliente", "20"},
                         {"Cd_Produto", QString::number(produto)}, {"Tp_Condicao", QString::number(tipo)},
                         {"Vl_Alteracao", QLatin1String(alteracao)}, {"Vl_Preco", QLatin1String(preco)}});
        });
    }
};

// Company 1's conditions by product name, the list price of now beside the
// stored special price; " (" before the code; the codes explained below.
TEST_F(RLClientePrecoDiferenciadoTest, ProdutosComPrecoDiferenciado)
{
    cliente(20, QStringLiteral(" AUTO LTDA "), 2);
    r.RelatorioProdutoComPrecoDiferenciado(boCliente);
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Preço Diferenciado"));
    conferir(ultimo(), "PRODUTOS COM PREÇO DIFERENCIADO - AUTO LTDA (20)", "DIFERENCIADO",
             {"1", "DIESEL", "5,00", "11", "10,00", "4,05", "2", "GASOLINA", "6,00", "30", "5,50", "5,50",
              "11 desconto percentual - 12 desconto valor - 21 acréscimo percentual - 22 acréscimo valor - 30 preço "
              "fixo"});
}

// A refused command leaves no preview and the member in the source.
TEST_F(RLClienteContasTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("DROP TABLE CarCob"));
    const Erro e = teste::erroDe([&] { r.RelatorioContaAReceberPendente(boCliente, teste::data(15)); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLCliente.RelatorioContaAReceberPendente, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

// Printed and read back, every block in order, a 60-character name and a
// seven-digit amount inside their columns.
TEST_F(RLClientePrecoDiferenciadoTest, PaginasNoPdf)
{
    const QString nome = QStringLiteral("TRANSPORTADORA DE CARGAS E COMBUSTIVEIS DO INTERIOR PAULISTA");
    ASSERT_EQ(nome.size(), 60);
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = '%1' WHERE Cd_Pessoa = 20").arg(nome));
    cliente(20, nome, 3);
    const std::pair<Membro, QStringList> casos[] = {
        {semData(&RLCliente::RelatorioContaAReceberLiquidada),
         {"CONTAS A RECEBER LIQUIDADAS", "NÚMERO", "C/JUROS", "CHEQUE", "DOC6", "TOTAL", "FATURA", "80,00",
          "TOTAL GERAL", "110,00"}},
        {[](RLCliente& r, BOCliente& c) { r.RelatorioContaAReceberPendente(c, teste::data(15)); },
         {"CONTAS A RECEBER PENDENTE", "VALORES ATUALIZADO ATÉ: 15/03/2009", "NF.Nº", "CHEQUE", "1.234.567,89",
          "1.240.000,00", "FATURA", "777", "TOTAL GERAL", "1.240.152,25", "* CLIENTE AVALISTA DO DÉBITO"}},
        {semData(&RLCliente::RelatorioCuponsACreditoNaoFaturado),
         {"CUPONS A CRÉDITO NÃO FATURADO", "BANCÁRIA", "DESCRIÇÃO", "HODOMETRO", "VENCIMENTO:", "20/03/2009",
          "ABC1234", "000.101", "1.234.567,89", "SUB TOTAL", "1.234.718,39"}},
        {semData(&RLCliente::RelatorioCuponsACreditoFaturado),
         {"CUPONS A CRÉDITO FATURADO", "CONTA:", "500", "000.201", "SUB TOTAL", "TOTAL", "250,00"}},
        {semData(&RLCliente::RelatorioCuponsACreditoNaoFaturadoCartao),
         {"AGRUPADO POR CARTÃO", "NOME", "TIPO", "CARTÃO", "MARIA", "APROVADO", "JOSE", "NÃO APROVADO"}},
        {semData(&RLCliente::RelatorioCuponsACreditoFaturadoCartao),
         {"AGRUPADO POR CARTÃO", "CONTA:", "MARIA", "APROVADO", "250,00"}},
        {semData(&RLCliente::RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado),
         {"(NÃO APROVADO)", "JOSE", "NÃO APROVADO", "10,00"}},
        {semData(&RLCliente::RelatorioProdutoComPrecoDiferenciado),
         {"PRODUTOS COM PREÇO DIFERENCIADO", "CODIGO", "DESCRIÇÃO PRODUTO", "TABELA", "DIFERENCIADO", "DIESEL",
          "4,05", "GASOLINA", "30 preço fixo"}},
    };
    for (const auto& [membro, blocos] : casos) {
        membro(r, boCliente);
        SCOPED_TRACE(ultimo().legenda.toStdString());
        const QString texto = textoDoPdf(ultimo()).simplified();
        qsizetype desde = 0;
        for (const QString& bloco : blocos) {
            const qsizetype achado = texto.indexOf(bloco, desde);
            EXPECT_GE(achado, 0) << bloco.toStdString() << " depois de " << texto.mid(desde, 80).toStdString();
            if (achado >= 0)
                desde = achado + bloco.size();
        }
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        EXPECT_EQ(cortados(ultimo()), QStringList{});
    }
}

}  // namespace
