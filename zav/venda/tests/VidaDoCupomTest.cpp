#include "TelaDeVendaNoBanco.h"

#include "BOECF.h"
#include "EstadoECF.h"
#include "VOECF.h"
#include "VOCupomFiscal.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa PerguntaDeCancelamento{QStringLiteral("Tem certeza que deseja cancelar esse cupom?"),
                                   QStringLiteral("Cancelar cupom"), vbYesNo, vbQuestion, vbDefaultButton2};

class VidaDoCupomTest : public TelaDeVendaNoBanco {
protected:
    // A credit sale by requisition to customer 5, its coupon open with
    // one item of the value.
    void abrirVendaACredito(int reais)
    {
        ASSERT_TRUE(abrirTela());
        identificarCliente(5);
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
        venderItem(1, reais);
    }
    Variant doCupom(const QString& coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2").arg(coluna).arg(numero));
    }

    int32_t numero = 0;
};

// The first coupon of a day opens it on the printer; the conclusion closes
// the coupon with its text and keeps the printer's grand total in the
// coupon and in the printer's record.
TEST_F(VidaDoCupomTest, VendaACreditoDaAberturaAConclusao)
{
    ASSERT_TRUE(ecf.estado().movimento.isNull());
    abrirVendaACredito(35);
    const QStringList funcoes = ecf.funcoesChamadas();
    EXPECT_LT(funcoes.indexOf(QStringLiteral("RelatorioTipo60Mestre")), funcoes.indexOf(QStringLiteral("AbreCupomMFD")));
    EXPECT_EQ(ecf.estado().movimento, QDate(2024, 3, 5));

    ASSERT_TRUE(tela->ConcluirVenda());
    const EstadoECF e = ecf.estado();
    EXPECT_FALSE(e.cupomAberto());
    EXPECT_EQ(e.gt, 3500);
    EXPECT_TRUE(bobina().contains(QStringLiteral("A CRÉDITO")));
    EXPECT_TRUE(bobina().contains(QStringLiteral("TRANSPORTES ALFA")));
    EXPECT_EQ(doCupom(QStringLiteral("Vl_GTotal")).paraCurrency(), Currency::deInteiro(35));
    EXPECT_EQ(doCupom(QStringLiteral("Vl_TotalLiquido")).paraCurrency(), Currency::deInteiro(35));
    EXPECT_TRUE(doCupom(QStringLiteral("Ic_CupomConcluido")).paraBoolean());
    EXPECT_EQ(doCupom(QStringLiteral("Cd_Cfop")).paraString(), QStringLiteral("-"));
    EXPECT_EQ(doCupom(QStringLiteral("Tp_ImpNf")).paraLong(), 0);
    Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
    tela->ObBOECF().Consultar(false);
    Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(tela->ObBOECF().ObVO().Vl_GTotal(), Currency::deInteiro(35));
    // The screen is ready for the next sale.
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().No_CupomFiscal, 0);
    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 0);
    EXPECT_TRUE(tela->isEnabled());
}

// The printer that does not finish the coupon is asked again as long as the
// cashier says so; No leaves the coupon open on the printer and, as the
// printer holds it, open in the database, the screen usable.
TEST_F(VidaDoCupomTest, ImpressoraQueNaoTerminaOCupomEPerguntada)
{
    const Caixa naoResponde{QStringLiteral("Impressora nao responde, tente novamente?"),
                            QStringLiteral("Impressora nao responde"), vbYesNo, vbQuestion, vbDefaultButton2};
    abrirVendaACredito(35);
    ecf.injetarCodigo(QStringLiteral("TerminaFechamentoCupom"), 0, 2);
    caixas.esperar(naoResponde, vbYes);
    caixas.esperar(naoResponde, vbYes);
    EXPECT_TRUE(tela->ConcluirVenda());
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(doCupom(QStringLiteral("Vl_GTotal")).paraCurrency(), Currency::deInteiro(35));
}

// Paper running out is warned of at the credit line and again at a
// closing the printer did not carry out: the coupon is not taken for
// finished but asked about, and the Yes closes it once, the grand total
// stored with the printer's, the roll changed after the sale.
TEST_F(VidaDoCupomTest, PoucoPapelEFechamentoNaoExecutadoEPerguntado)
{
    abrirVendaACredito(35);
    ecf.definirPapel(EstadoPapelECF::Pouco);
    ecf.injetarCodigo(QStringLiteral("TerminaFechamentoCupom"), -1);
    caixas.esperar({QStringLiteral("Impressora nao responde, tente novamente?"), QStringLiteral("Impressora nao responde"),
                    vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    caixas.esperar({QStringLiteral("Troque a bobina e clique em 'Sim'."), QStringLiteral("Substituicao de bobina"),
                    vbYesNo, vbInformation, vbDefaultButton2},
                   vbYes);
    EXPECT_TRUE(tela->ConcluirVenda());
    EXPECT_EQ(caixas.pendentes(), 0u);
    const EstadoECF e = ecf.estado();
    EXPECT_FALSE(e.cupomAberto());
    EXPECT_EQ(e.gt, 3500);
    EXPECT_EQ(e.cupom.pagamentos.size(), 1u);
    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("TerminaFechamentoCupom")), 2);
    EXPECT_TRUE(doCupom(QStringLiteral("Ic_CupomConcluido")).paraBoolean());
    EXPECT_EQ(doCupom(QStringLiteral("Vl_GTotal")).paraCurrency(), Currency::deInteiro(35));
    EXPECT_EQ(tela->AndamentoCupom(), 0);
}

TEST_F(VidaDoCupomTest, NaoAoTerminarDeixaOCupomAbertoNaImpressoraENoBanco)
{
    abrirVendaACredito(35);
    ecf.injetarCodigo(QStringLiteral("TerminaFechamentoCupom"), 0);
    caixas.esperar({QStringLiteral("Impressora nao responde, tente novamente?"), QStringLiteral("Impressora nao responde"),
                    vbYesNo, vbQuestion, vbDefaultButton2},
                   vbNo);
    EXPECT_FALSE(tela->ConcluirVenda());
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_FALSE(doCupom(QStringLiteral("Ic_CupomConcluido")).paraBoolean());
    EXPECT_EQ(doCupom(QStringLiteral("Cd_Cfop")).paraString(), QStringLiteral("N"));
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_FALSE(controle<QWidget>("cmdTerminarCupom").isHidden());
}

TEST_F(VidaDoCupomTest, TotalDivergenteDaImpressoraOfereceOCancelamento)
{
    abrirVendaACredito(35);
    tela->mObBOImpressora().VenderItemPP(2, Currency::deInteiro(1), Currency::deTextoSql(QStringLiteral("0.01")),
                                         QStringLiteral("BRINDE"), QStringLiteral("FF"));
    caixas.esperar({QStringLiteral("O valor total do cupom nao confere:\r\rValor banco de dados:35,00\rValor "
                                   "impressora:35,01\r\ro cupom e será cancelado, se o problema persistir solicite "
                                   "orientacao ao suporte técnico."),
                    QStringLiteral("Divergencia no valor total do cupom"), vbOKOnly, vbCritical},
                   vbOK);
    caixas.esperar(PerguntaDeCancelamento, vbNo);
    EXPECT_FALSE(tela->ConcluirVenda());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_TRUE(ecf.estado().cupomAberto());
}

// Yes cancels the coupon on the printer and removes it from the database;
// a printer that does not cancel leaves both as they were.
TEST_F(VidaDoCupomTest, CancelamentoNaImpressoraENoBanco)
{
    abrirVendaACredito(20);
    const int canceladosAntes = ecf.estado().cancelados;
    caixas.esperar(PerguntaDeCancelamento, vbYes);
    controle<QPushButton>("cmdCancelarVenda").click();
    EXPECT_EQ(ecf.estado().cancelados, canceladosAntes + 1);
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), -1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")).paraLong(), 0);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(tela->isEnabled());
}

TEST_F(VidaDoCupomTest, ImpressoraDesligadaNoCancelamentoNadaSePerde)
{
    abrirVendaACredito(20);
    ecf.definirLigada(false);
    caixas.esperar(PerguntaDeCancelamento, vbYes);
    caixas.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    controle<QPushButton>("cmdCancelarVenda").click();
    ecf.definirLigada(true);
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), 0);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")).paraLong(), 1);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(tela->isEnabled());
}

// The cancel button enabled while the opening still lets events run: a
// click then does not cancel the coupon being opened under the opening's
// feet, which goes on and stores its row.
TEST_F(VidaDoCupomTest, CancelarDuranteAAberturaNaoInterrompe)
{
    ASSERT_TRUE(abrirTela());
    identificarCliente(5);
    auto& cancelar = controle<QPushButton>("cmdCancelarVenda");
    int cliques = 0;
    relogio.aoCeder = [&] {
        if (cancelar.isEnabled() && cliques == 0) {
            ++cliques;
            cancelar.click();
        }
    };
    controle<QPushButton>("cmdVenderItens").click();
    relogio.aoCeder = nullptr;
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(ecf.estado().cupomAberto());
    numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), 0);
}

// Events run while a lookup opens its connection: a cancellation clicked
// then replaces the coupon object the lookup is still reading into, which
// must outlive the lookup.
TEST_F(VidaDoCupomTest, CancelamentoDuranteUmaConsultaDaIdentificacao)
{
    abrirVendaACredito(20);
    auto& cancelar = controle<QPushButton>("cmdCancelarVenda");
    int cliques = 0;
    relogio.aoCeder = [&] {
        if (cliques == 0 && tela->AndamentoCupom() == 1) {
            ++cliques;
            caixas.esperar(PerguntaDeCancelamento, vbYes);
            cancelar.click();
        }
    };
    controle<QLineEdit>("Cd_Cliente").setText(QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    relogio.aoCeder = nullptr;
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), -1);
}

TEST_F(VidaDoCupomTest, NaoNaConfirmacaoNadaMuda)
{
    abrirVendaACredito(20);
    caixas.esperar(PerguntaDeCancelamento, vbNo);
    controle<QPushButton>("cmdCancelarVenda").click();
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), 0);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
}

// The printer cancelled the day's last coupon on its own (another program
// on its library): the next opening removes it from the database and
// writes the two records of the operation log.
TEST_F(VidaDoCupomTest, CupomCanceladoPelaImpressoraSaiDoBancoNaProximaAbertura)
{
    abrirVendaACredito(35);
    ASSERT_TRUE(tela->ConcluirVenda());
    const int32_t concluido = numero;
    {
        SimuladorECF outroPrograma(ecf.pasta(), driveC);
        ASSERT_EQ(outroPrograma.AbrePortaSerial(), 1);
        ASSERT_EQ(outroPrograma.CancelaCupom(), 1);
    }
    identificarCliente(5);
    controle<QPushButton>("cmdVenderItens").click();
    ASSERT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Ic_Excluido FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(concluido))
                  .paraLong(),
              -1);
    const QString operacoes = logDe(QStringLiteral("ZAV_Operacao.log"));
    const QString sufixo = QStringLiteral(" cancelamento do último cupom fiscal somente BD - Cupom:%1 - Impressora:1")
                               .arg(concluido);
    EXPECT_EQ(operacoes.count(QStringLiteral("Erro...............:0-Iniciado") + sufixo), 1) << operacoes.toStdString();
    EXPECT_EQ(operacoes.count(QStringLiteral("Erro...............:0-Concluído") + sufixo), 1);
    EXPECT_EQ(operacoes.count(QStringLiteral("Fonte..............:CupomFiscal\r\n")), 2);
}

// A concluded coupon that the printer did not cancel stays.
TEST_F(VidaDoCupomTest, CupomConcluidoNaoCanceladoFicaNoBanco)
{
    abrirVendaACredito(35);
    ASSERT_TRUE(tela->ConcluirVenda());
    const int32_t concluido = numero;
    identificarCliente(5);
    controle<QPushButton>("cmdVenderItens").click();
    ASSERT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Ic_Excluido FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(concluido))
                  .paraLong(),
              0);
    EXPECT_TRUE(logDe(QStringLiteral("ZAV_Operacao.log")).isEmpty());
}

}  // namespace
