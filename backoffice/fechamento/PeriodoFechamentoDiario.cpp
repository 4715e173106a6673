/*
 * Collects the first and last day to close and the choice to ignore the sequence check, then hides
 * and leaves the outcome in its controls. Two hidden option buttons act as flags, one for a cancel
 * and one for an inverted period. Loading puts today in both pickers, so an opener's own dates
 * must be set after it. CmdOk_Click has three ways out: stay open on a refused date, or hide with
 * or without the validation flag.
 */
#include "PeriodoFechamentoDiario.h"

#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "DTPicker.h"
#include "Erro.h"
#include "ModuleVarnelo.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "ShapeFoco.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int Enter = 13;
constexpr int Escape = 27;

}  // namespace

PeriodoFechamentoDiario::PeriodoFechamentoDiario(QWidget* pai) : CancellingDialog(pai)
{
    setObjectName(QStringLiteral("PeriodoFechamentoDiario"));
    setWindowTitle(QStringLiteral("Período Fechamento Diário"));
    construirControles({
        {"LblInicio", TipoControle::Label, QStringLiteral("Inicio"), -1, {240, 180, 700, 255}},
        {"Dt_Inicial", TipoControle::DTPicker, {}, 0, {1000, 120, 1600, 315}},
        {"LblFinal", TipoControle::Label, QStringLiteral("Final"), -1, {240, 600, 700, 255}},
        {"Dt_Final", TipoControle::DTPicker, {}, 1, {1000, 540, 1600, 315}},
        {"Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida", TipoControle::CheckBox,
         QStringLiteral("Ignorar erro sequencia encerrantes"), 2, {240, 1020, 3300, 255}},
        {"CmdOk", TipoControle::CommandButton, QStringLiteral("&Ok"), 3, {480, 1440, 1215, 375}},
        {"CmdCancela", TipoControle::CommandButton, QStringLiteral("&Cancela"), 4, {1980, 1440, 1215, 375}},
        {"Fl_Cancelado", TipoControle::OptionButton, QStringLiteral("Cancelado"), -1, {240, 1920, 1300, 255}},
        {"Ic_ErroValidacao", TipoControle::OptionButton, QStringLiteral("Cancelado"), -1, {1980, 1920, 1300, 255}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(3780, 1980);
    setKeyPreview(true);
    m_inicial = controle<DTPicker>("Dt_Inicial");
    m_final = controle<DTPicker>("Dt_Final");
    m_ignorar = controle<CheckBox>("Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida");
    m_cancelado = controle<OptionButton>("Fl_Cancelado");
    m_erroValidacao = controle<OptionButton>("Ic_ErroValidacao");
    m_foco = controle<ShapeFoco>("ShapeFoco");
    // They carry the outcome to the opener; nobody clicks them.
    m_cancelado->hide();
    m_erroValidacao->hide();
    for (DTPicker* data : {m_inicial, m_final})
        data->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    ligar(controle<QPushButton>("CmdOk"), &QPushButton::clicked, "CmdOk_Click", [this] { CmdOk_Click(); });
    ligar(controle<QPushButton>("CmdCancela"), &QPushButton::clicked, "CmdCancela_Click",
          [this] { CmdCancela_Click(); });
    // Connected to the application, not to one control, so the highlight follows focus across all
    // the dialog's controls; changes that touch none of them are ignored.
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            RealcaFoco();
    });
}

bool PeriodoFechamentoDiario::Form_Load()
{
    // Midnight, so that the two pickers start equal and an untouched dialog passes the order check
    // as a period of one day.
    const QDateTime hoje(Relogio::atual().agora().date(), QTime(0, 0));
    m_inicial->setValue(hoje);
    m_final->setValue(hoje);
    return true;
}

void PeriodoFechamentoDiario::CmdOk_Click()
{
    // A date not accepted keeps the dialog open with both flags as they were. The final date is
    // not asked when the initial one is already refused.
    if (!m_inicial->dataAceita() || !m_final->dataAceita())
        return;
    // Equal dates are a valid period of one day. From 01/03 to 28/02 is refused with the message.
    if (m_final->Value() < m_inicial->Value()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Data final nao pode ser menor que a inicial."),
                                       QStringLiteral("Erro na data"), vbOKOnly, vbExclamation);
        // No return here: an inverted period also hides the dialog with the cancel flag off, so
        // the opener must look at this flag before it uses the dates.
        m_erroValidacao->setValue(true);
    }
    m_cancelado->setValue(false);
    hide();
}

void PeriodoFechamentoDiario::CmdCancela_Click()
{
    marcarCancelado();
    hide();
}

void PeriodoFechamentoDiario::marcarCancelado()
{
    m_cancelado->setValue(true);
}

// Keys typed into a picker reach the form once, here: the picker's own
// key release is not handled again.
void PeriodoFechamentoDiario::Form_KeyPress(int& KeyAscii)
{
    // Other keys go on unchanged; only Enter and Escape serve as navigation.
    if (KeyAscii != Enter && KeyAscii != Escape)
        return;
    const bool adiante = KeyAscii == Enter;
    // Zero consumes the key before the focus moves, so Enter and Escape get no further meaning.
    // Enter goes to the next control, Escape to the previous one.
    KeyAscii = 0;
    semPropagarFalha([&] { focusNextPrevChild(adiante); });
}

void PeriodoFechamentoDiario::RealcaFoco()
{
    m_foco->realcar(QApplication::focusWidget(), ModuleVarnelo::CorRealceFoco());
}
