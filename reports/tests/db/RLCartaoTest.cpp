#include "RelatoriosNoBanco.h"

#include "BOCartao.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "RLCartao.h"

namespace {

using teste::dia;

// Card 1234 (JOSE) of type 1. Customer 20 AUTO LTDA of company 1, which
// company 2 also has; 21 a person without a customer row. Credit coupons of
// company 1 sold on the card, each an edge case: 1 billed into 500 (due
// 20/03) approved; 2 the same not approved; 3 not billed, its approval
// unknown; 4 of customer 21; 5 a cash sale; 6 deleted; 7 on another card;
// and company 2's coupon 1 on its card 1234.
class RLCartaoTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{20, "AUTO LTDA"}, std::pair{21, "SEM CADASTRO"}})
            inserir(QStringLiteral("Pessoa"),
                    {{"Cd_Pessoa", QString::number(codigo)}, {"Nm_Pessoa", QStringLiteral("'%1'").arg(nome)}});
        for (const char* empresa : {"1", "2"})
            inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", QLatin1String(empresa)}, {"Cd_Cliente", "20"}});
        inserir(QStringLiteral("TipoCartao"), {{"Cd_TipoCartao", "1"}, {"Nm_TipoCartao", "'FROTA'"}});
        for (const auto& [empresa, codigo] : {std::pair{"1", "1234"}, std::pair{"1", "999"}, std::pair{"2", "1234"}})
            inserir(QStringLiteral("Cartao"), {{"Cd_PessoaUsuaria", QLatin1String(empresa)}, {"Cd_TipoCartao", "1"},
                                               {"Cd_Cartao", QLatin1String(codigo)}, {"Cd_Cliente", "20"},
                                               {"Nm_Pessoa", "'JOSE'"}});
        vendido(1, 1, 5, "100", "1", {{"Cd_ContaAReceber", "500"}, {"Dt_Vencimento", dia(20)}});
        vendido(1, 2, 6, "50", "0", {{"Cd_ContaAReceber", "500"}, {"Dt_Vencimento", dia(20)}});
        vendido(1, 3, 7, "30", "NULL");
        vendido(1, 4, 7, "40", "1", {{"Cd_Cliente", "21"}});
        vendido(1, 5, 7, "60", "1", {{"Tp_Venda", "1"}});
        vendido(1, 6, 7, "70", "1", {{"Ic_Excluido", "1"}});
        vendido(1, 7, 7, "80", "1", {}, 999);
        vendido(2, 1, 5, "90", "1");
    }

    // A credit sale of customer 20 on the card, unless told.
    void vendido(int empresa, int numero, int emissao, const char* valor, const char* aprovado,
                 teste::Colunas outras = {}, int cartao = 1234)
    {
        const QString e = QString::number(empresa);
        teste::Colunas c{{"Cd_PessoaUsuaria", e}, {"No_Impressora", "1"}, {"No_CupomFiscal", QString::number(numero)},
                         {"Dt_Emissao", dia(emissao)}, {"Dt_Movimento", dia(emissao)},
                         {"Vl_TotalLiquido", QLatin1String(valor)}};
        for (const auto& [coluna, padrao] : {std::pair{"Tp_Venda", "12"}, std::pair{"Cd_Cliente", "20"}})
            if (std::none_of(outras.begin(), outras.end(), [&](const auto& o) { return o.first == coluna; }))
                c.append({QLatin1String(coluna), QLatin1String(padrao)});
        inserir(QStringLiteral("CupomFiscal"), c + outras);
        inserir(QStringLiteral("VendaCartaoPorCupomFiscal"),
                {{"Cd_PessoaUsuaria", e}, {"No_Impressora", "1"}, {"No_CupomFiscal", QString::number(numero)},
                 {"Dt_Emissao", dia(emissao)}, {"Cd_TipoCartao", "1"}, {"Cd_Cartao", QString::number(cartao)},
                 {"Ic_Aprovado", QLatin1String(aprovado)}});
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
        cartao.ObVO().Cd_Cartao = 1234;
        cartao.ObVO().Nm_Pessoa = QStringLiteral("JOSE");
    }

    BOCartao cartao;
    RLCartao r;
};

// The coupons not yet billed first; per group its heading, the coupons
// with their approval (unknown "???", refused "NÃO" and counted) and the
// total; another customer's, cash, deleted, other cards' and the other
// company's coupons nowhere, a customer code both companies use once.
TEST_F(RLCartaoTest, CuponsDoCartao)
{
    r.RelatorioCuponsACredito(cartao);
    conferir(ultimo(), "CUPONS A CRÉDITO CARTÃO:1234-JOSE", "VALOR",
             {"CLIENTE:", "AUTO LTDA", "20", "VENCIMENTO:", "", "CONTA:", "",
              "1", "000.003", "07/03/2009", "???", "30,00", "TOTAL", "30,00", "-", "-", "-", "-",
              "CLIENTE:", "AUTO LTDA", "20", "VENCIMENTO:", "20/03/2009", "CONTA:", "500",
              "1", "000.001", "05/03/2009", "SIM", "100,00", "1", "000.002", "06/03/2009", "NÃO", "50,00",
              "TOTAL", "150,00", "-", "-", "-", "-"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Cupons Fiscais (Cartão)"));
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS S FROM CupomFiscal WHERE Cd_PessoaUsuaria = 1"
                                        " AND No_CupomFiscal IN (1, 2, 3)"),
                         QStringLiteral("S"))
                         .paraDouble(),
                     180.0);
    conferirPdf(ultimo(), {"CUPONS A CRÉDITO CARTÃO:1234-JOSE", "AUTORIZADO", "VENCIMENTO:", "NÃO", "???", "150,00"});
}

// A refused command leaves no preview and names the member in the source.
TEST_F(RLCartaoTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("DROP TABLE VendaCartaoPorCupomFiscal"));
    const Erro e = teste::erroDe([&] { r.RelatorioCuponsACredito(cartao); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLCartao.RelatorioCuponsACredito, "))) << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
