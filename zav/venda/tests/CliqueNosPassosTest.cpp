#include "ItensNoBanco.h"

#include "DigitacaoNoFoco.h"
#include "TabbedPages.h"

#include <QTabBar>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// How the screen was left when the cashier clicks on the step tabs.
enum class Antes { TelaLivre, CupomPago, CupomCancelado };

// The sale screen shown on a settled sale, the cashier at the keyboard and
// the mouse: the motor oil (15,90) sold by keys, paid in cash by keys or
// the coupon cancelled by Alt+L.
class PassosNaTela : public ItensNoBanco {
protected:
    void SetUp() override
    {
        ItensNoBanco::SetUp();
        if (IsSkipped())
            return;
        executarNoBanco({QStringLiteral("UPDATE TipoRecebimento SET Fl_AceitarValorPositivo = 1, "
                                        "Fl_AceitarDuplicidade = 1 WHERE Cd_TipoRecebimento = 5")});
    }
    TabbedPages& passos() const { return controle<TabbedPages>("SSTabPassos"); }
    QTabBar& abas() const { return *passos().tabBar(); }

    void mostrarLivre()
    {
        ASSERT_TRUE(abrirTela());
        mostrarTela();
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
    }
    // An access key typed where the focus is; its button clicks itself a
    // moment later.
    static void teclaDeAcesso(Qt::Key tecla)
    {
        DigitacaoNoFoco::teclar(tecla, Qt::AltModifier);
        QTest::qWait(150);
    }
    void clicarNaAba(int aba)
    {
        QTest::mouseClick(&abas(), Qt::LeftButton, {}, abas().tabRect(aba).center());
        QCoreApplication::processEvents();
    }
    // The page shown is the raised tab's, the one page in sight, and the
    // focus is on no other page.
    void conferirAPagina(int aba) const
    {
        EXPECT_EQ(abas().currentIndex(), aba);
        EXPECT_EQ(passos().currentWidget(), &passos().pagina(aba));
        for (int i = 0; i < passos().count(); ++i) {
            EXPECT_EQ(passos().pagina(i).isVisible(), i == aba) << "page " << i;
            const bool focoNela = passos().pagina(i).isAncestorOf(QApplication::focusWidget());
            EXPECT_TRUE(i == aba || !focoNela) << "focus on " << DigitacaoNoFoco::nomeDoFoco().toStdString();
        }
    }
    // A click into the plate's field, on the first step.
    void focarOVeiculo()
    {
        clicarNaAba(0);
        QTest::mouseClick(&controle<QWidget>("Cd_Veiculo"), Qt::LeftButton);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Veiculo"));
    }
    // "&Vender": the coupon open on the item step.
    void abrirOCupom()
    {
        ASSERT_NO_FATAL_FAILURE(teclaDeAcesso(Qt::Key_V));
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        ASSERT_NO_FATAL_FAILURE(conferirAPagina(3));
    }
    // "&Vender", "PRODUTO" as the nature, a click on "Quant.", then the oil
    // by its code and Enter on ">".
    void venderOOleo()
    {
        ASSERT_NO_FATAL_FAILURE(abrirOCupom());
        if (DigitacaoNoFoco::nomeDoFoco() == QLatin1String("Tp_NaturezaProduto")) {
            while (texto("Tp_NaturezaProduto") != QLatin1String("PRODUTO"))
                DigitacaoNoFoco::teclar(Qt::Key_Down);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }
        QTest::mouseClick(&controle<QWidget>("Qt_Unidade"), Qt::LeftButton);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
        DigitacaoNoFoco::digitar(QStringLiteral("1"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_CodBarras"));
        DigitacaoNoFoco::teclar(Qt::Key_Tab);
        DigitacaoNoFoco::digitar(QString::number(Oleo));
        for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    }
    // "&Receber", "DINHEIRO" by the arrows, the value, Enter to ">" and Enter.
    void pagarEmDinheiro()
    {
        ASSERT_NO_FATAL_FAILURE(teclaDeAcesso(Qt::Key_R));
        ASSERT_NO_FATAL_FAILURE(conferirAPagina(4));
        ASSERT_NO_FATAL_FAILURE(escolherDinheiro());
        DigitacaoNoFoco::digitar(QStringLiteral("15,90"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(4)"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(tela->AndamentoCupom(), 0);
    }
    static void escolherDinheiro()
    {
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_TipoRecebimento"));
        auto* tipo = qobject_cast<ComboBox*>(QApplication::focusWidget());
        for (int i = 0; i < 20 && tipo->Text() != QLatin1String("DINHEIRO"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Down);
        ASSERT_EQ(tipo->Text(), QStringLiteral("DINHEIRO"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Recebimento"));
    }
    void cancelarOCupom()
    {
        caixas.esperar({QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), QStringLiteral("Cancelar cupom"),
                        vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
        ASSERT_NO_FATAL_FAILURE(teclaDeAcesso(Qt::Key_L));
        ASSERT_EQ(tela->AndamentoCupom(), 0);
        ASSERT_EQ(caixas.pendentes(), 0u);
    }
    int recebimentos() { return contar(QStringLiteral("SELECT COUNT(*) FROM Recebimento")); }
};

class CliqueNosPassos : public PassosNaTela, public ::testing::WithParamInterface<Antes> {};

// Whatever the screen was left by, a click on each step tab, from a field
// of the first step, shows that tab's page alone, the focus on the tabs;
// the payment page shown so takes no payment, refused in words; "&Vender"
// from there opens the item step, and the sale then sold and paid by keys
// concludes on the printer's next coupon number, none spent on the way.
TEST_P(CliqueNosPassos, CadaAbaMostraSoASuaPaginaEAProximaVendaConclui)
{
    ASSERT_NO_FATAL_FAILURE(mostrarLivre());
    if (GetParam() != Antes::TelaLivre) {
        ASSERT_NO_FATAL_FAILURE(venderOOleo());
    }
    if (GetParam() == Antes::CupomPago) {
        ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro());
    }
    if (GetParam() == Antes::CupomCancelado) {
        ASSERT_NO_FATAL_FAILURE(cancelarOCupom());
    }
    const EstadoECF antes = ecf.estado();
    const int cupons = coupons(QStringLiteral("1 = 1"));
    const int pagos = recebimentos();

    for (int aba = passos().count() - 1; aba >= 0; --aba) {
        SCOPED_TRACE(aba);
        ASSERT_NO_FATAL_FAILURE(focarOVeiculo());
        clicarNaAba(aba);
        ASSERT_NO_FATAL_FAILURE(conferirAPagina(aba));
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), abas().objectName());
    }
    // The payment page in sight takes neither a click nor a key.
    clicarNaAba(4);
    for (const char* campo : {"Cd_TipoRecebimento", "Vl_Recebimento"}) {
        QTest::mouseClick(&controle<QWidget>(campo), Qt::LeftButton);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), abas().objectName()) << campo;
        DigitacaoNoFoco::digitar(QStringLiteral("10"));
    }
    EXPECT_EQ(texto("Vl_Recebimento"), QString());
    EXPECT_EQ(recebimentos(), pagos);
    EXPECT_EQ(tela->AndamentoCupom(), 0);

    ASSERT_NO_FATAL_FAILURE(venderOOleo());
    ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro());
    const EstadoECF depois = ecf.estado();
    EXPECT_EQ(depois.cancelados, antes.cancelados);
    if (!antes.movimento.isNull()) {
        EXPECT_EQ(depois.coo, antes.coo + 1);
    }
    EXPECT_EQ(coupons(QStringLiteral("1 = 1")), cupons + 1);
    EXPECT_EQ(coupons(QStringLiteral("Ic_CupomConcluido = 1 AND Ic_Excluido = 0 AND No_CupomFiscal = %1").arg(depois.coo)), 1);
    EXPECT_EQ(recebimentos(), pagos + 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The keys that turn the tabs, struck in a field of the first step, bring
// the next or the last page, the raised tab's, the focus on no other page,
// also where a sale starts on the seller's step; "&Vender" from there opens
// the item step, and the sale concludes (a seller's commission needs
// registers beyond this station's).
class TeclasQueViramAsAbas : public PassosNaTela, public ::testing::WithParamInterface<bool> {};

TEST_P(TeclasQueViramAsAbas, MostramAPaginaDaAba)
{
    if (GetParam()) {
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET No_TipoTelaInicialDeVendas = %1, "
                                        "Ic_EmpresaPagaComissao = 1")
                             .arg(int(TipoTelaInicialIdentificarVendedor))});
        ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    }
    ASSERT_NO_FATAL_FAILURE(mostrarLivre());
    const struct {
        Qt::KeyboardModifiers modificadores;
        int aba;
    } casos[] = {{Qt::ControlModifier, 1}, {Qt::ControlModifier | Qt::ShiftModifier, 4}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.aba);
        ASSERT_NO_FATAL_FAILURE(focarOVeiculo());
        DigitacaoNoFoco::teclar(Qt::Key_Tab, caso.modificadores);
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(conferirAPagina(caso.aba));
    }
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(abrirOCupom());
        return;
    }
    ASSERT_NO_FATAL_FAILURE(venderOOleo());
    ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro());
    EXPECT_EQ(coupons(QStringLiteral("Ic_CupomConcluido = 1 AND No_CupomFiscal = %1").arg(ecf.estado().coo)), 1);
}

INSTANTIATE_TEST_SUITE_P(, TeclasQueViramAsAbas, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "VendedorPrimeiro" : "TipoPrimeiro");
                         });

std::string nomeDoCaso(const ::testing::TestParamInfo<Antes>& info)
{
    static const char* const nomes[] = {"TelaLivre", "CupomPago", "CupomCancelado"};
    return nomes[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, CliqueNosPassos,
                         ::testing::Values(Antes::TelaLivre, Antes::CupomPago, Antes::CupomCancelado), nomeDoCaso);

}  // namespace
