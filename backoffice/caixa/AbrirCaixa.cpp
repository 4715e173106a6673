/*
 * Lists the employee's open shifts when the form loads and again at each activation, with an entry
 * for a new shift at the end. The item data of each entry carries the decision: a positive value
 * is the code of an existing shift, while NovoCaixa asks for a new one. Saving opens the
 * connection, turns that value into a BOCaixa held by ModuleVarnelo, by query or by insert, then
 * unloads the form and closes the connection. The handlers run inside HandlerFailure::guardar,
 * whose false result marks a failed body.
 */
#include "AbrirCaixa.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "ComboBox.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erros.h"
#include "FacadeForm.h"
#include "FiltroDeTeclas.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "ModuleVarnelo.h"
#include "Relogio.h"
#include "VOCaixa.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

namespace {

const char* const Nome = "AbrirCaixa";
constexpr int32_t AcessoNegado = ErroNumero::hr(0x8004026E);
constexpr int32_t Estouro = 6;  // the run time's Overflow
// Negative, so it can't be mistaken for a shift code, which the save handler accepts only above
// zero.
constexpr int NovoCaixa = -1;

BOSistema& sistema() { return EditingContext::ObBOSistema(); }
int32_t empresa() { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); }

}  // namespace

AbrirCaixa::AbrirCaixa(QWidget* pai) : Formulario(pai)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Abrir Caixa"));
    setWindowFlags(Qt::Tool);
    // The controls must exist before the ligar calls below, which find them by name. Positions are
    // in twips: the combo spans 120 to 4620, and so do the two buttons with their gap of 120,
    // which leaves a margin of 120 in the width of 4740.
    construirControles({
        {"lblCd_Caixa", TipoControle::Label, QStringLiteral("Caixa"), -1, {120, 120, 4500, 255}},
        {"Cd_Caixa", TipoControle::ComboBox, {}, 0, {120, 360, 4500, 315}},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 1,
         {120, 900, 2190, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 2,
         {2430, 900, 2190, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(4740, 1440);
    setKeyPreview(true);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &AbrirCaixa::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &AbrirCaixa::cmdFecharSemGravar_Click);
    // The signal covers the whole application, so the filter keeps only changes that leave or
    // enter this form.
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            FacadeForm::RealcaFoco(*this);
    });
}

AbrirCaixa::~AbrirCaixa() = default;

ComboBox& AbrirCaixa::Cd_Caixa() const { return *controle<ComboBox>("Cd_Caixa"); }

// The access flag is tested before the list is built, so a refused user causes no query. The throw
// ends inside guardar and reaches the caller as false.
bool AbrirCaixa::Form_Load()
{
    return HandlerFailure::guardar(Nome, "Form_Load", [&] {
        if (EditingContext::ObBOUsuario().ObVO().FlMFecCai_I == 0)
            throw Erro(AcessoNegado, Erros::RetornaDescricaoErro(AcessoNegado),
                       QLatin1String(Nome) + QStringLiteral(".Form_Load, "));
        montarLista();
        Cd_Caixa().setListIndex(0);
    });
}

void AbrirCaixa::changeEvent(QEvent* e)
{
    Formulario::changeEvent(e);
    // Qt sends ActivationChange on losing activation too; isActiveWindow lets only the gain
    // through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Every activation lists the shifts again, the user's choice dropped.
void AbrirCaixa::Form_Activate()
{
    if (!HandlerFailure::guardar(Nome, "Form_Activate", [&] { montarLista(); }))
        Unload();
}

// The employee's open shifts of today in the user company, then "NOVO CAIXA".
void AbrirCaixa::montarLista()
{
    const QString condicao =
        QStringLiteral("Where  Cd_Funcionario = %1\r       And Cd_Situacao = 1\r       And Dt_Abertura = %2\r"
                       "       And Cd_PessoaUsuaria = %3\r")
            .arg(EditingContext::ObBOUsuario().ObVO().Cd_Funcionario())
            .arg(DialetoSql::date(Data::semHora(Relogio::atual().agora())))
            .arg(empresa());
    ComboBox& lista = Cd_Caixa();
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), lista, condicao, 0);
    // Counted before "NOVO CAIXA" is added; afterwards the count could not be zero.
    const bool semTurnos = lista.ListCount() == 0;
    lista.AddItem(QStringLiteral("NOVO CAIXA"));
    lista.setItemData(lista.NewIndex(), NovoCaixa);
    // Added alone, the entry is not a choice.
    if (semTurnos)
        lista.setCurrentIndex(-1);
}

void AbrirCaixa::cmdGravarFechar_Click()
{
    const QString rotulo = QLatin1String(Nome) + QStringLiteral(".cmdGravarFechar_Click");
    HandlerFailure::guardar(Nome, "cmdGravarFechar_Click", [&] {
        sistema().AbrirConexao(rotulo);
        const int escolhido = ErroEdicao::itemDataEscolhido(Cd_Caixa(), {});
        // Item data 57, for instance, queries shift 57, and -1 goes to novoCaixa. The company and
        // shift code are set before Consultar because they tell it which shift to read.
        if (escolhido > 0) {
            ModuleVarnelo::setObBOCaixa(std::make_unique<BOCaixa>());
            BOCaixa& caixa = *ModuleVarnelo::ObBOCaixa();
            caixa.setObBOSistema(&sistema());
            caixa.ObVO().Cd_PessoaUsuaria = empresa();
            caixa.ObVO().Cd_Caixa = escolhido;
            caixa.Consultar(false);
        } else if (escolhido == NovoCaixa) {
            novoCaixa();
        }
        Unload();
    });
    // Placed outside guardar so that it also runs when the body failed. It uses the same label as
    // AbrirConexao and touches nothing of the form, which may be unloaded by now.
    semPropagarFalha([&] { sistema().FecharConexao(rotulo); });
}

// The employee's next sequence of the day, read just before the insert.
void AbrirCaixa::novoCaixa()
{
    ModuleVarnelo::setObBOCaixa(std::make_unique<BOCaixa>());
    BOCaixa& caixa = *ModuleVarnelo::ObBOCaixa();
    caixa.setObBOSistema(&sistema());
    VOCaixa& vo = caixa.ObVO();
    // One clock reading serves both date and time, so a shift opened around midnight can't get the
    // date of one day and the time of the other.
    const QDateTime agora = Relogio::atual().agora();
    vo.Cd_PessoaUsuaria = empresa();
    vo.setCd_Funcionario(EditingContext::ObBOUsuario().ObBOFuncionario().ObVO().Cd_Funcionario());
    vo.Dt_Abertura = Data::semHora(agora);
    vo.Hr_Abertura = FormatoBR::data(agora, QStringLiteral("hh:nn:ss"));
    const int32_t seguinte = caixa.ConsultarUltimoSequencial(vo.Cd_PessoaUsuaria, vo.Cd_Funcionario()) + 1;
    // No_Sequencial holds one byte. A last sequence of 254 gives 255, which is stored; 255 gives
    // 256, which the cast would turn into 0, so it is refused before the insert.
    if (seguinte > 255)
        throw Erro(Estouro, QStringLiteral("Estouro"), QLatin1String(Nome));
    vo.No_Sequencial = static_cast<uint8_t>(seguinte);
    caixa.Incluir();
}

void AbrirCaixa::cmdFecharSemGravar_Click()
{
    Unload();
}

void AbrirCaixa::Form_KeyPress(int& KeyAscii)
{
    // The key is replaced by what the filter returns, and the callback lets the filter move the
    // focus, forward when true.
    KeyAscii = FiltroDeTeclas::doLogin(KeyAscii, QApplication::focusWidget(),
                                       [this](bool frente) { focusNextPrevChild(frente); });
}

void AbrirCaixa::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    controle<QWidget>("Cd_Caixa")->setFocus();
}
