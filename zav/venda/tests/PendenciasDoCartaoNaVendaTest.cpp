#include "TelaDeVendaNoBanco.h"

#include "ComboBox.h"
#include "DialetoSql.h"
#include "GerenciadorCartaoSimulado.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using G = GerenciadorCartaoSimulado::Gerenciador;

// Card 12 of type FROTA, of customer 5, authorised by the file exchange,
// has two sales still waiting for the card system: coupons 800 and 801.
// The card system is the simulated one, answering on the fake clock.
class PendenciasDoCartaoNaVendaTest : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        const QString dia = DialetoSql::date(Data::civil(QDate(2024, 3, 4)));
        cadastrarCartao12(3);
        for (int cupom : {800, 801})
            executarNoBanco(
                {QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Tp_Venda, Cd_Cliente, Vl_TotalLiquido, Fl_Fechada) VALUES (1, 1, %1, %2, 11, 5, 10, "
                                "'N')")
                     .arg(cupom)
                     .arg(dia),
                 QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) VALUES (1, 1, "
                                "%1, %2, 1, 12, 0)")
                     .arg(cupom)
                     .arg(dia)});
        iniciarModulo();
        Vexo::ObBOSistema().ObVO().Qt_SegundosEsperaGerenciadorCartao = 10;
        // The card system approves the first request it gets and refuses the next.
        relogio.aoCeder = [this] {
            gerenciador.programarConvenio(gerenciador.solicitacoes(G::Convenio).empty() ? QStringLiteral("00")
                                                                                        : QStringLiteral("05"));
            gerenciador.atender();
        };
    }
    void TearDown() override
    {
        relogio.aoCeder = nullptr;
        TelaDeVendaNoBanco::TearDown();
    }

    // The screen on the card sale of card 12.
    void venderComOCartao(int permitidas)
    {
        executarNoBanco({QStringLiteral("UPDATE TipoCartao SET Qt_PendenciasPermitidas = %1").arg(permitidas)});
        abrirVendaComOCartao12();
    }
    bool aprovado(int cupom)
    {
        return lerDoBanco(QStringLiteral("SELECT Ic_Aprovado FROM VendaCartaoPorCupomFiscal WHERE No_CupomFiscal = %1")
                              .arg(cupom))
            .paraBoolean();
    }
    static Caixa pergunta(int pendentes = 2)
    {
        return {QStringLiteral("Existem %1 pendencias para esse cartão, você gostaria de tentar obter autorização "
                               "para essas vendas?")
                    .arg(pendentes),
                QStringLiteral("Resolver pendencias?"), vbYesNo, vbQuestion};
    }

    GerenciadorCartaoSimulado gerenciador{driveC};
};

// Declined, the sale goes on while the pendencies are fewer than the type
// allows. Tried, the first is approved and kept, the second refused, and
// the two pendencies read are still counted against the allowance.
TEST_F(PendenciasDoCartaoNaVendaTest, DecisaoPelasPendenciasPermitidas)
{
    const struct {
        int permitidas;
        bool liberada;
    } casos[] = {{3, true}, {2, false}, {0, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.permitidas);
        venderComOCartao(caso.permitidas);
        caixas.esperar(pergunta(), vbNo);
        EXPECT_EQ(tela->SolucaoPendenciasCartaoConvenio(), caso.liberada);
        EXPECT_TRUE(gerenciador.solicitacoes(G::Convenio).empty());
    }
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.permitidas);
        executarNoBanco({QStringLiteral("UPDATE VendaCartaoPorCupomFiscal SET Ic_Aprovado = 0")});
        gerenciador = GerenciadorCartaoSimulado{driveC};
        venderComOCartao(caso.permitidas);
        caixas.esperar(pergunta(), vbYes);
        caixas.esperar({QStringLiteral("Pendencia aprovada, o sistema vai iniciar o processamento da próxima."),
                        QStringLiteral("Pendencia aprovada"), vbOKOnly, vbInformation},
                       vbOK);
        EXPECT_EQ(tela->SolucaoPendenciasCartaoConvenio(), caso.liberada);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(gerenciador.solicitacoes(G::Convenio).size(), 2u);
        EXPECT_TRUE(aprovado(800));
        EXPECT_FALSE(aprovado(801));
    }
}

// More pendencies than a 16-bit count holds: asked with their number and
// weighed whole against the allowance.
TEST_F(PendenciasDoCartaoNaVendaTest, PendenciasAlemDe32767)
{
    const QString dia = DialetoSql::date(Data::civil(QDate(2024, 3, 4)));
    const QString numeros = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1001 UNION ALL SELECT i + 1 FROM n "
                                           "WHERE i < 33766) ");
    executarNoBanco({numeros + QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                              "No_CupomFiscal, Dt_Emissao, Tp_Venda, Cd_Cliente, Vl_TotalLiquido, "
                                              "Fl_Fechada) SELECT 1, 1, i, %1, 11, 5, 10, 'N' FROM n")
                                   .arg(dia),
                     // The card sales' check of their coupon then goes through its
                     // key, not through a scan planned for a table of two rows.
                     QStringLiteral("ANALYZE CupomFiscal"),
                     numeros + QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, "
                                              "No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, "
                                              "Ic_Aprovado) SELECT 1, 1, i, %1, 1, 12, 0 FROM n")
                                   .arg(dia)});
    const struct {
        int permitidas;
        bool liberada;
    } casos[] = {{32769, true}, {32768, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.permitidas);
        venderComOCartao(caso.permitidas);
        caixas.esperar(pergunta(32768), vbNo);
        EXPECT_EQ(tela->SolucaoPendenciasCartaoConvenio(), caso.liberada);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

// A request that cannot be written is reported, and the sale goes back to
// its condition step, refused.
TEST_F(PendenciasDoCartaoNaVendaTest, FalhaVoltaAoTipoDaVenda)
{
    QFile bloqueio(driveC + QStringLiteral("/DADOS"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    venderComOCartao(3);
    tela->show();
    QApplication::setActiveWindow(tela.get());
    caixas.esperar(pergunta(), vbYes);
    caixas.esperar({QStringLiteral("Erro na geração do arquivo de solicitação (Não foi possível criar a pasta %1)")
                        .arg(driveC + QStringLiteral("/DADOS/SISTEMAS")),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(tela->SolucaoPendenciasCartaoConvenio());
    EXPECT_EQ(caixas.pendentes(), 0u);
    for (int passo : {0, 1, 2})
        EXPECT_TRUE(controle<QWidget>(qPrintable(QStringLiteral("PicturePassos(%1)").arg(passo))).isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &controle<QWidget>("Tp_Venda"));
    EXPECT_FALSE(aprovado(800));
}

// Refused, no coupon opens: the card number goes and the sale stays
// without a coupon.
TEST_F(PendenciasDoCartaoNaVendaTest, RecusaNaoAbreOCupom)
{
    venderComOCartao(2);
    caixas.esperar(pergunta(), vbNo);
    caixas.esperar({QStringLiteral("É necessário resolver as pendencias para continuar"), QStringLiteral("Vexo - ZAV"),
                    vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(tela->AbrirCupom());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(controle<QLineEdit>("Cd_Cartao").text(), QString());
    EXPECT_EQ(coupons(QStringLiteral("No_CupomFiscal NOT IN (800, 801)")), 0);
}

}  // namespace
