#include "TelaDeVendaNoBanco.h"

#include "BOECF.h"
#include "ComboBox.h"
#include "DialetoSql.h"
#include "EstadoECF.h"
#include "GerenciadorCartaoSimulado.h"
#include "OptionButton.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "DigitacaoNoFoco.h"
#include "VOVendaCartaoPorCupomFiscal.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using G = GerenciadorCartaoSimulado::Gerenciador;

const Caixa ConcluirPendente{QStringLiteral("Venda não autorizada, apesar disso deseja concluir como venda a crédito?"),
                             QStringLiteral("Venda não autorizada, concluir?"), vbYesNo, vbQuestion, vbDefaultButton2};

Caixa outraForma(const QString& texto)
{
    return {texto, QStringLiteral("Utilizar outra forma de pagamento?"), vbYesNo, vbQuestion, vbDefaultButton2};
}
const QString SemPendencias =
    QStringLiteral("Venda não autorizada, não é permitido pendencias. O cliente dispõe de outra forma de pagamento?");

// Card 12 of type FROTA, of customer 5, authorised by the file exchange
// with the card system, the simulated one answering on the fake clock. A
// credit sale by that card holds one item of 35,00 when it is concluded.
class ConclusaoComCartaoConvenioTest : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        cadastrarCartao12(0);
        executarNoBanco(
            {QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento, Qt_De1, Qt_A1, "
                            "Qt_Fechamento1, Qt_Pagamento1, Qt_DiasPrazo) VALUES (1, 4, 2, 1, 31, 5, 10, 0)")});
        iniciarModulo();
        relogio.aoCeder = [this] { gerenciador.atender(); };
    }
    void TearDown() override
    {
        relogio.aoCeder = nullptr;
        TelaDeVendaNoBanco::TearDown();
    }

    // The card system answering `codigo`, the type allowing that many
    // pendencies; the card's earlier sales all approved.
    void venderComOCartao(const char* codigo, int permitidas)
    {
        gerenciador.programarConvenio(QLatin1String(codigo));
        executarNoBanco({QStringLiteral("UPDATE TipoCartao SET Qt_PendenciasPermitidas = %1").arg(permitidas),
                         QStringLiteral("UPDATE VendaCartaoPorCupomFiscal SET Ic_Aprovado = 1")});
        ASSERT_NO_FATAL_FAILURE(abrirVendaComOCartao12());
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
        // The card sale as the item step fills it before the item's sale.
        const VOCupomFiscal& cupom = tela->mObBOCupomFiscal().ObVO();
        VOVendaCartaoPorCupomFiscal& venda = tela->mObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal().ObVO();
        venda.Cd_PessoaUsuaria = 1;
        venda.No_CupomFiscal = cupom.No_CupomFiscal;
        venda.No_Impressora = cupom.No_Impressora;
        venda.setDt_Emissao(cupom.Dt_Emissao());
        venda.Cd_TipoCartao = 1;
        venda.Cd_Cartao = 12;
        venderItem(1, 35);
        // As the item step keeps it.
        tela->ObBOECF().AtualizarValorGT(Currency::deUnidades(ecf.estado().gt * (Currency::Escala / 100)));
    }
    // Another station's sale on the card, stored meanwhile and waiting.
    void pendenciaDeOutraEstacao(int cupom)
    {
        const QString dia = DialetoSql::date(Data::civil(QDate(2024, 3, 5)));
        executarNoBanco({QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, Tp_Venda, Cd_Cliente, Vl_TotalLiquido, Fl_Fechada) VALUES (1, 2, "
                                        "%1, %2, 11, 5, 10, 'N')")
                             .arg(cupom)
                             .arg(dia),
                         QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                        "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) VALUES "
                                        "(1, 2, %1, %2, 1, 12, 0)")
                             .arg(cupom)
                             .arg(dia)});
    }

    Variant doCupom(const char* coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2")
                              .arg(QLatin1String(coluna))
                              .arg(numero));
    }
    Variant daVendaCartao(const char* coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM VendaCartaoPorCupomFiscal WHERE No_CupomFiscal = %2")
                              .arg(QLatin1String(coluna))
                              .arg(numero));
    }
    // The card's sales waiting for the card system, as the pendency count
    // reads them.
    int64_t pendenciasDoCartao()
    {
        return lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM VendaCartaoPorCupomFiscal V INNER JOIN CupomFiscal C ON "
                                         "C.Cd_PessoaUsuaria = V.Cd_PessoaUsuaria AND C.No_Impressora = "
                                         "V.No_Impressora AND C.No_CupomFiscal = V.No_CupomFiscal AND C.Dt_Emissao = "
                                         "V.Dt_Emissao WHERE V.Cd_Cartao = 12 AND V.Ic_Aprovado = 0 AND C.FL_Fechada "
                                         "= 'N' AND C.Tp_Venda = 11 AND C.No_CupomFiscal = %1")
                              .arg(numero))
            .paraLong();
    }

    GerenciadorCartaoSimulado gerenciador{driveC};
    int32_t numero = 0;
};

// Approved by the card system: the sale is concluded on the printer and
// stored approved, with the day of the approval, and leaves the card no
// pendency; the request named the coupon's total.
TEST_F(ConclusaoComCartaoConvenioTest, AprovadaConcluiSemPendencia)
{
    venderComOCartao("00", 0);

    ASSERT_TRUE(tela->ConcluirVenda());

    EXPECT_EQ(caixas.pendentes(), 0u);
    const auto pedidos = gerenciador.solicitacoes(G::Convenio);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].mid(19, 7) + pedidos[0].mid(27, 2), QStringLiteral("000003500")) << pedidos[0].toStdString();
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_TRUE(doCupom("Ic_CupomConcluido").paraBoolean());
    EXPECT_TRUE(daVendaCartao("Ic_Aprovado").paraBoolean());
    EXPECT_EQ(daVendaCartao("Dt_Aprovacao").paraData().date(), QDate(2024, 3, 5));
    EXPECT_EQ(daVendaCartao("Cd_TipoCartao").paraLong(), 1);
    EXPECT_EQ(pendenciasDoCartao(), 0);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
}

// Refused by the card system: beyond the pendencies the type allows the
// cashier may only take another payment; within them the sale may still be
// concluded as a pendency. A No leaves the coupon open as it was, on the
// printer and in the database; a Yes to another payment turns the sale to
// a settled one on its payment step.
TEST_F(ConclusaoComCartaoConvenioTest, RecusadaOfereceOutraFormaDePagamento)
{
    const QString comAnterior = QStringLiteral("Venda não autorizada, não é permitido deixar esse valor pendente porque "
                                               "já existe 1 pendencia(s) anterior(es). O cliente dispõe de outra forma "
                                               "de pagamento?");
    const QString outra = QStringLiteral("O cliente dispõe de outra forma de pagamento?");
    const struct {
        const char* caso;
        int permitidas;
        bool anterior;
        std::vector<std::pair<Caixa, RespostaMsgBox>> perguntas;
        bool concluida;
        bool outraForma;
    } casos[] = {
        {"nenhuma permitida, outra forma", 0, false, {{outraForma(SemPendencias), vbYes}}, false, true},
        {"nenhuma permitida, sem outra forma", 0, false, {{outraForma(SemPendencias), vbNo}}, false, false},
        {"uma anterior e uma permitida", 1, true, {{outraForma(comAnterior), vbYes}}, false, true},
        {"permitida, concluida pendente", 1, false, {{ConcluirPendente, vbYes}}, true, false},
        {"permitida, outra forma", 1, false, {{ConcluirPendente, vbNo}, {outraForma(outra), vbYes}}, false, true},
        {"permitida, nada", 1, false, {{ConcluirPendente, vbNo}, {outraForma(outra), vbNo}}, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        venderComOCartao("05", caso.permitidas);
        if (caso.anterior)
            pendenciaDeOutraEstacao(800);
        for (const auto& [caixa, resposta] : caso.perguntas)
            caixas.esperar(caixa, resposta);

        EXPECT_EQ(tela->ConcluirVenda(), caso.concluida);

        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(gerenciador.solicitacoes(G::Convenio).size(), 1u);
        EXPECT_EQ(ecf.estado().cupomAberto(), !caso.concluida);
        EXPECT_EQ(doCupom("Ic_CupomConcluido").paraBoolean(), caso.concluida);
        EXPECT_FALSE(daVendaCartao("Ic_Aprovado").paraBoolean());
        EXPECT_EQ(pendenciasDoCartao(), 1) << "a venda, como a deixa o item";
        if (caso.outraForma) {
            EXPECT_EQ(controle<ComboBox>("Tp_Venda").currentText(), QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
            EXPECT_EQ(controle<QLineEdit>("Cd_Cliente").text(), QStringLiteral("0"));
            EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 4);
        }
        if (!caso.concluida) {
            EXPECT_EQ(tela->AndamentoCupom(), 1);
            EXPECT_TRUE(tela->isEnabled());
            EXPECT_FALSE(tela->mObBOCupomFiscal().ObVO().Ic_CupomConcluido);
            ASSERT_EQ(ecf.CancelaCupom(), 1);
        }
        gerenciador = GerenciadorCartaoSimulado{driveC};
    }
}

// Refused with no pendency allowed, concluded by "Co&ncluir" from the
// keyboard and turned to another payment: the cashier types on in the
// payment step's first field, the receipt type.
TEST_F(ConclusaoComCartaoConvenioTest, OutraFormaDePagamentoFocaOTipoDeRecebimento)
{
    venderComOCartao("05", 0);
    caixas.esperar(outraForma(SemPendencias), vbYes);

    // The access key presses the button a moment later, as a click shows.
    teste::DigitacaoNoFoco::teclar(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caixas.pendentes() == 0u; }, 1000));
    QCoreApplication::processEvents();

    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 4);
    EXPECT_EQ(teste::DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_TipoRecebimento");
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    ASSERT_EQ(ecf.CancelaCupom(), 1);
}

}  // namespace
