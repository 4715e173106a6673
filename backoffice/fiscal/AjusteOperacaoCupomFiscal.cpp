/*
 * Lets the user change the sale condition and some identification fields of one coupon and saves
 * them in a transaction. Form_Load prepares the business objects, the rights and the lists; the
 * search button fills the screen through the base class; the save reads the coupon again, lays the
 * screen's fields over it and hands it to Ajustar. Ic_Cancelado carries the outcome to the opener,
 * and the form manager's state decides whether the tabs are enabled.
 */
#include "AjusteOperacaoCupomFiscal.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "EscolhaNaBuscaDaTela.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erros.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "MainWindowEditing.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Variant.h"
#include "cihGerenciamentoFormulario.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

const char* const Nome = "AjusteOperacaoCupomFiscal";
const char* const Framework = "EdicaoDeFormularios";
constexpr int32_t AcessoNegado = ErroNumero::hr(0x8004026E);
// Errors numbered up to here are the application's own: their description
// is their source too.
using enum cihGerenciamentoFormulario::Andamento;

// Builds the "screen.member" label that goes with connections and errors, for instance
// "AjusteOperacaoCupomFiscal.cmdGravarFechar_Click".
QString rotulo(const char* membro)
{
    return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(membro);
}

[[noreturn]] void negarAcesso(const char* membro)
{
    throw Erro(AcessoNegado, Erros::RetornaDescricaoErro(AcessoNegado), rotulo(membro) + QStringLiteral(", "));
}

BOSistema& sistema() { return EditingContext::ObBOSistema(); }

}  // namespace

AjusteOperacaoCupomFiscal::AjusteOperacaoCupomFiscal(QWidget* pai) : CouponScreenBase(Nome, pai, SemCopiaDoAndamento)
{
    construirControles({
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 33,
         {5040, 6480, 2250, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 34,
         {7410, 6480, 2250, 375}},
    });
    definirTamanhoTwips(9780, 7020);
    // Its controls stand where the table puts them: the screen does not shrink.
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Ajuste Operação Cupom Fiscal"));
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &AjusteOperacaoCupomFiscal::cmdBuscarDadosPersistidos_Click);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &AjusteOperacaoCupomFiscal::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &AjusteOperacaoCupomFiscal::cmdFecharSemGravar_Click);
    // tabBarClicked also fires for a click on the tab already in front, which currentChanged would
    // not report.
    ligar(&SSTab1(), &QTabWidget::tabBarClicked, "SSTab1_Click", &AjusteOperacaoCupomFiscal::SSTab1_Click);
    // The handler takes the key by reference, so the "?" needs a variable of its own here.
    ligarBuscaPelaInterrogacao(controle<QWidget>("Cd_Cliente"), [this](QWidget&) {
        int KeyAscii = '?';
        Cd_Cliente_KeyPress(KeyAscii);
    });
}

AjusteOperacaoCupomFiscal::~AjusteOperacaoCupomFiscal() = default;

// Any failure but the refusal is passed over and the next step runs.
bool AjusteOperacaoCupomFiscal::Form_Load()
{
    semPropagarFalha([&] { criarObjetosDeNegocio(); });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        // When reading the rights fails, direitos keeps its default-constructed value and still
        // goes through definirDireitos, which decides whether the load goes on.
        direitos = DireitosDeEdicao::doUsuario("FlMCupomFiscal_C", "FlMCupomFiscal_I", "FlMCupomFiscal_A", nullptr);
    });
    if (!definirDireitos(direitos))
        return false;
    instalarFiltroDeTeclas();
    semPropagarFalha([&] { CarregarCondicoesDeVenda(); });
    semPropagarFalha([&] {
        const QDateTime hoje = Data::semHora(Relogio::atual().agora());
        controle<DTPicker>("Dt_Emissao")->setValue(hoje);
        controle<DTPicker>("Dt_Vencimento")->setValue(hoje);
    });
    // The company may permit none of the conditions; the list is then empty and has no entry 0 to
    // select.
    if (Tp_Venda().ListCount() > 0)
        Tp_Venda().setListIndex(0);
    SSTab1().setTabEnabled(0, false);
    SSTab1().setTabEnabled(1, false);
    selecionarGuiaGeral();
    FacadeForm::LimparFormulario(*this);
    // Comes after the tabs were disabled and the form cleared: the state handler enables both tabs
    // for a state other than Ocioso.
    ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
    return true;
}

// The main window's toolbar is the MDI screens'; this modal one leaves it alone.
void AjusteOperacaoCupomFiscal::mObcihGerenciamentoFormulario_MudouAndamento()
{
    const bool ocioso = ObcihGerenciamentoFormulario()->No_Andamento() == Ocioso;
    if (ocioso) {
        // Pending events run before the tab is chosen, so the first tab is selected after whatever
        // they did.
        Relogio::atual().cederInterface();
        selecionarGuiaGeral();
    }
    SSTab1().setTabEnabled(0, !ocioso);
    SSTab1().setTabEnabled(1, !ocioso);
}

void AjusteOperacaoCupomFiscal::Form_Activate()
{
    HandlerFailure::guardar(Nome, "Form_Activate", [&] {
        const MainWindowEditing* edicao = EditingContext::edicao();
        FacadeForm::DefinirTabStopNosFixa(*this, edicao && edicao->PassarPorTravarDestravar());
        controle<QWidget>("No_Impressora")->setFocus();
    });
}

void AjusteOperacaoCupomFiscal::CarregarCondicoesDeVenda()
{
    HandlerFailure::guardar(Nome, "CarregarCondicoesDeVenda", [&] {
        const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
        // The rule carregarCondicoes asks for each condition: a flag of the company's record
        // answers for these five, and another type is refused.
        carregarCondicoes([&](Tp_VendaEnum tipo) {
            switch (tipo) {
            case Tp_VendaACreditoCartao: return empresa.Fl_PerTpVenda11;
            case Tp_VendaACreditoPlaca: return empresa.Fl_PerTpVenda12;
            case Tp_VendaACreditoRequisicao: return empresa.Fl_PerTpVenda13;
            case Tp_VendaAcertadaComEmissaoNF: return empresa.Fl_PerTpVenda22;
            case Tp_VendaAcertadaSemEmissaoNF: return empresa.Fl_PerTpVenda21;
            }
            return false;
        });
    });
}

void AjusteOperacaoCupomFiscal::cmdBuscarDadosPersistidos_Click()
{
    // Only a failure gets here. A search that finds no coupon does not, because the result of
    // buscarCupom is dropped inside the lambda.
    if (!HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click", [&] { buscarCupom(); }))
        ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
}

// The screen stays open with the user's entries after a failure; only a
// failure inside the transaction closes the connection in the report.
void AjusteOperacaoCupomFiscal::cmdGravarFechar_Click()
{
    // Declared outside the try so that the catch can tell a failure inside the transaction from
    // one before or after it.
    bool emTransacao = false;
    try {
        // The refusal is thrown inside the try, so it is reported by the same catch and leaves the
        // screen open.
        if (!ObcihGerenciamentoFormulario()->Ic_PermitirAlteracao)
            negarAcesso("cmdGravarFechar_Click");
        // A date the picker did not accept stops the save before anything is read or written; the
        // screen stays open for correction.
        if (!controle<DTPicker>("Dt_Vencimento")->dataAceita() || !controle<DTPicker>("Dt_Fechamento")->dataAceita()) {
            ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
            return;
        }
        VOSistema& vo = sistema().ObVO();
        ConexaoAberta leitura(vo, rotulo("cmdGravarFechar_Click"));
        // The stored coupon is read in full first, so the members that copiarCamposDaTela does not
        // touch keep their database values instead of what the screen's search left in the object.
        ObBOCupomFiscal().Consultar(false);
        leitura.fechar();
        copiarCamposDaTela();
        ConexaoAberta conexao(vo, rotulo("cmdGravarFechar_Click"));
        // Declared after the connection, so on an exception it is destroyed first, while the
        // connection object still exists.
        TransacaoAberta transacao(vo, rotulo("cmdGravarFechar_Click"));
        emTransacao = true;
        // The fields are copied over the coupon as stored: another
        // computer's change since the search would be written over.
        conferirAntesDeGravar(face());
        ObBOCupomFiscal().Ajustar();
        transacao.gravar();
        // Cleared as soon as the commit returns: a failure while closing the connection is then
        // reported as outside the transaction.
        emTransacao = false;
        conexao.fechar();
    } catch (...) {
        HandlerFailure::relatar(Erro::atual(), Framework, "cmdGravarFechar_Click", {true, emTransacao});
        ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
        return;
    }
    Ic_Cancelado = false;
    // hide() and not close(): closing would go through closeEvent, which sets Ic_Cancelado to true
    // and would turn a finished save into a cancelled one.
    hide();
}

void AjusteOperacaoCupomFiscal::copiarCamposDaTela()
{
    VOCupomFiscal& cupom = ObBOCupomFiscal().ObVO();
    // Takes the number the text starts with: "12abc" gives customer 12 and an empty field gives 0.
    cupom.setCd_Cliente(valorNumerico(controle<TextBox>("Cd_Cliente")->Text()));
    cupom.Dt_Vencimento = controle<DTPicker>("Dt_Vencimento")->Value();
    cupom.Cd_Veiculo = controle<TextBox>("Cd_Veiculo")->Text();
    const Variant km(controle<TextBox>("No_Km")->Text());
    // Text that is not a number is stored as 0 instead of failing the save.
    cupom.No_Km = km.ehNumerico() ? km.paraLong() : 0;
    // The list's item data holds the enum value that carregarCondicoes stored there, so the
    // position in the list does not matter.
    cupom.Tp_Venda = static_cast<Tp_VendaEnum>(ErroEdicao::itemDataEscolhido(Tp_Venda(), {}));
    cupom.Dt_Fechamento = controle<DTPicker>("Dt_Fechamento")->Value();
    cupom.Tp_ImpNf = static_cast<Tp_ImpNfEnum>(ErroEdicao::itemDataEscolhido(*controle<ComboBox>("Tp_ImpNf"), {}));
    cupom.Nm_IdCliente = controle<TextBox>("Nm_IdCliente")->Text();
    cupom.Id_CampoExtraCF = controle<TextBox>("Id_CampoExtraCF")->Text();
}

void AjusteOperacaoCupomFiscal::cmdFecharSemGravar_Click()
{
    Ic_Cancelado = true;
    hide();
}

// A close by the frame writes nothing: it counts as "&Fechar sem gravar", so
// the shift is not recomputed as if the coupon had been adjusted.
void AjusteOperacaoCupomFiscal::closeEvent(QCloseEvent* e)
{
    // Set before the base class handles the event, so the flag is already right if that handling
    // hides the window.
    Ic_Cancelado = true;
    CouponScreenBase::closeEvent(e);
}

void AjusteOperacaoCupomFiscal::antesDeConcluir()
{
    controle<OptionButton>("Ic_CupomConcluido")->setValue(true);
    if (!ObcihGerenciamentoFormulario())
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
}

void AjusteOperacaoCupomFiscal::Cd_Cliente_KeyPress(int& KeyAscii)
{
    buscarCodigoNoCampo(KeyAscii, *this, *controle<TextBox>("Cd_Cliente"), {.tabela = QStringLiteral("Pessoa")});
}

void AjusteOperacaoCupomFiscal::SSTab1_Click()
{
    Relogio::atual().cederInterface();
}


// Enter and Esc in the due date move the focus as the form's keys do.
bool AjusteOperacaoCupomFiscal::teclaDoSeletorDeData(QWidget& seletor, int KeyCode)
{
    const bool enterOuEsc = KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter || KeyCode == Qt::Key_Escape;
    if (enterOuEsc && seletor.objectName() == QLatin1String("Dt_Vencimento")) {
        // Form_KeyPress works with character codes, not Qt keys: Esc becomes 27, and both Enter
        // keys become 13. The base version is skipped for this picker; the other pickers still
        // reach it.
        int KeyAscii = KeyCode == Qt::Key_Escape ? 27 : 13;
        Form_KeyPress(KeyAscii);
        return true;
    }
    return CouponScreenBase::teclaDoSeletorDeData(seletor, KeyCode);
}
