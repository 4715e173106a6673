/*
 * Runs the payment step of a sale: field changes go into the current receipt record, the receipt
 * type decides what is proposed and enabled, and each payment is recorded. ReceberVenda checks the
 * entries and hands over to the card object or to ReceberNaoTEF, which stores the row, asks the
 * printer for the payment line and then commits or cancels. Receipt, type and coupon live in the
 * screen's sale object, shared by the steps. m_recebendo keeps a second receipt from starting
 * during one, and m_passagem hides a focus change that is only passing through.
 */
#include "PagamentoDaVenda.h"

#include "BOCaixa.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "BOSistema.h"
#include "BOTipoRecebimento.h"
#include "CaixaMensagem.h"
#include "CartaoDaVenda.h"
#include "ChequeDaVenda.h"
#include "BOConsultaCheque.h"
#include "TabbedPages.h"
#include "VOConsultaCheque.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "FormularioDoPontoDeVenda.h"
#include "GravadorDeLogDeErros.h"
#include "ImpressoraFiscal.h"
#include "MaskEdBox.h"
#include "Relogio.h"
#include "TextBox.h"
#include "VOCaixa.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"
#include "Variant.h"
#include "Vexo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Index of the payment page in SSTabPassos and of its panel in painelDoPasso. The button name
// cmdConcluir(4) carries the same number as text and has to follow it.
constexpr int PaginaDoPagamento = 4;
// This failure and the next are those the type's lookup may raise without stopping
// Cd_TipoRecebimento_Change.
constexpr int32_t SemTipo = ErroNumero::hr(0x80040201);
constexpr int32_t TipoInvalido = ErroNumero::hr(0x80040661);
constexpr int32_t BobinaAcabando = ErroNumero::hr(0x80040600);
// A number pattern for FormatoBR, not an amount: the due and the paid totals are both written with
// it.
const char* const ValorDevido = "0.00";

QString rotulo(const char* rotina)
{
    return QStringLiteral("CupomFiscal.%1").arg(QLatin1String(rotina));
}

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

// A focus change the cashier made inside the program; the window losing
// the activation or a list's pop-up does not move the focus off a field.
bool focoDoCaixa(const QEvent* evento)
{
    // The cast is valid only for focus events, so eventFilter tests the event's type before it
    // calls this.
    const auto razao = static_cast<const QFocusEvent*>(evento)->reason();
    return razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason;
}

// The number the text begins with; 0 when it begins with none.
int16_t numeroInicial(const QString& texto)
{
    // "0123-4" gives 123, "A12" gives 0, and "40000" raises Overflow because it passes the 32767
    // that the bank and branch fields can hold.
    qsizetype fim = 0;
    while (fim < texto.size() && texto[fim].isDigit())
        ++fim;
    const int valor = texto.left(fim).toInt();
    if (valor > std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return int16_t(valor);
}

// The percentage of the net total, in double precision, to the cent with
// ties to even.
Currency descontoSobre(const Currency& percentual, const Currency& liquido)
{
    // 2.5 % of 80.10 is 2.0025, which becomes 2.00. The question to the cashier and the stored
    // discount both use this function, so the amount confirmed is the amount applied.
    return Currency::deDouble(percentual.paraDouble() / 100 * liquido.paraDouble(), 2);
}

}  // namespace

// The working values of one non-card receipt.
struct PagamentoDaVenda::Recebimento {
    // Carried into the error text of a failed receipt.
    uint8_t tentativa = 0;
    bool sucesso = false;
    // Tells fecharRecebimento whether there is a transaction to commit or cancel; it stays false
    // during automatic settlement and when the receipt stops before the database.
    bool transacaoIniciada = false;
    // The printer accepted the line and then warned that its roll is ending.
    std::optional<Erro> aviso;
};

PagamentoDaVenda::PagamentoDaVenda(CupomFiscal& tela, ChequeDaVenda& cheque)
    : m_tela(tela)
    , m_cheque(cheque)
    , m_cartao(std::make_unique<CartaoDaVenda>(tela, *this))
    , m_pedirTexto([&tela](const QString& pergunta, const QString& titulo, const QString& proposto) {
        // A cancelled dialog returns an empty text, just as an emptied box does; perguntarDesconto
        // does not tell them apart.
        return QInputDialog::getText(&tela, titulo, pergunta, QLineEdit::Normal, proposto);
    })
{
    m_tela.campo<QLineEdit>("Vl_Recebimento").setAlignment(Qt::AlignRight);
    m_tela.campo<QLineEdit>("Nm_IdDocumentoRec").setAlignment(Qt::AlignRight);
    // Comes last, so that a handler never runs before the members it uses are set.
    ligarEventos();
}

// Defined here, where CartaoDaVenda is a complete type, as destroying m_cartao needs it.
PagamentoDaVenda::~PagamentoDaVenda() = default;

QString PagamentoDaVenda::texto(const char* nome) const
{
    // The two special controls are tried first because they give their content through Text().
    // Whatever remains is cast to QLineEdit without a check, so the name must belong to one.
    const QWidget& c = m_tela.campo<QWidget>(nome);
    if (const auto* lista = qobject_cast<const ComboBox*>(&c))
        return lista->Text();
    if (const auto* mascara = qobject_cast<const MaskEdBox*>(&c))
        return mascara->Text();
    return static_cast<const QLineEdit&>(c).text();
}

void PagamentoDaVenda::setTexto(const char* nome, const QString& valor)
{
    // A text that really changes fires textChanged, so the handlers connected in ligarEventos run
    // inside this call and update the record as if the cashier had typed it.
    m_tela.campo<QLineEdit>(nome).setText(valor);
}

void PagamentoDaVenda::mostrarPagina()
{
    m_tela.campo<TabbedPages>("SSTabPassos").mostrarPagina(PaginaDoPagamento);
}

void PagamentoDaVenda::comunicar()
{
    m_tela.ComunicarComCliente(uint8_t(m_tela.campo<TabbedPages>("SSTabPassos").currentIndex()));
}

QString PagamentoDaVenda::hoje() const
{
    return FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yy"));
}

// What is still due on the coupon; negative once more was received.
QString PagamentoDaVenda::valorDevido() const
{
    // A net total of 100.00 with 30.00 paid gives 70.00 due; with 110.00 paid it gives -10.00. The
    // paid amount is read from the screen's box, so that box must be current.
    const Currency pago = Variant(texto("Vl_PagoCupom")).paraCurrency();
    return FormatoBR::numero(m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido - pago, QLatin1String(ValorDevido));
}

void PagamentoDaVenda::ligarEventos()
{
    // Wraps a handler so that its failure ends in the screen's trap under the routine's name and
    // does not escape through Qt's signal delivery.
    const auto protegido = [this](const char* rotina, auto corpo) {
        return [this, rotina, corpo] { m_tela.protegerRotina(rotina, corpo); };
    };
    connect(&m_tela.campo<ComboBox>("Cd_TipoRecebimento"), &ComboBox::Click, this,
            protegido("Cd_TipoRecebimento_Click", [this] { Cd_TipoRecebimento_Change(); }));
    connect(&m_tela.campo<QLineEdit>("Dt_Recebimento"), &QLineEdit::textChanged, this,
            protegido("Dt_Recebimento_Change", [this] { Dt_Recebimento_Change(); }));
    connect(&m_tela.campo<QLineEdit>("Nm_IdDocumentoRec"), &QLineEdit::textChanged, this,
            protegido("Nm_IdDocumentoRec_Change", [this] { Nm_IdDocumentoRec_Change(); }));
    connect(&m_tela.campo<QLineEdit>("Tp_Operacao"), &QLineEdit::textChanged, this,
            protegido("Tp_Operacao", [this] { Tp_Operacao_Change(); }));
    connect(&m_tela.campo<QLineEdit>("Vl_Recebimento"), &QLineEdit::textChanged, this,
            protegido("Vl_Recebimento_Change", [this] { Vl_Recebimento_Change(); }));
    connect(&m_tela.campo<QPushButton>("cmdReceberVenda"), &QPushButton::clicked, this,
            protegido("cmdReceberVenda_Click", [this] { cmdReceberVenda_Click(); }));
    // Connected without the wrapper because this handler catches its own failures.
    connect(&m_tela.campo<QLineEdit>("Tx_Desconto"), &QLineEdit::textChanged, this, [this] { Tx_Desconto_Change(); });
    // Focus and key handling depend on these filters. Tp_Operacao is followed by its text alone.
    for (const char* nome :
         {"Cd_TipoRecebimento", "Dt_Recebimento", "Nm_IdDocumentoRec", "Vl_Recebimento", "Tx_Desconto"})
        m_tela.campo<QWidget>(nome).installEventFilter(this);
}

bool PagamentoDaVenda::eventFilter(QObject* alvo, QEvent* evento)
{
    // While the screen is still loading, focus moves and keys must not start any payment logic.
    if (!m_tela.Carregado())
        return false;
    const QString nome = alvo->objectName();
    const bool entrou = evento->type() == QEvent::FocusIn && focoDoCaixa(evento);
    const bool saiu = evento->type() == QEvent::FocusOut && focoDoCaixa(evento);
    if (evento->type() == QEvent::KeyPress) {
        const QString tecla = static_cast<QKeyEvent*>(evento)->text();
        if (nome == QLatin1String("Vl_Recebimento") || nome == QLatin1String("Tx_Desconto")) {
            // Both fields share the refusal of the minus sign and differ in routine name and
            // message.
            const bool valor = nome == QLatin1String("Vl_Recebimento");
            // Starts as accepted, so if the message itself fails inside the trap the key still
            // goes through.
            bool aceita = true;
            m_tela.protegerRotina(valor ? "Vl_Recebimento_KeyPress" : "Tx_Desconto_KeyPress", [&] {
                aceita = semSinalDeMenos(tecla, valor ? QStringLiteral("Nao e permitido recebimento negativo")
                                                      : QStringLiteral("Nao e permitido desconto negativo"));
            });
            // True consumes the key, and this is the one place where the filter does so.
            return !aceita;
        }
        if (nome == QLatin1String("Cd_TipoRecebimento") && !tecla.isEmpty()) {
            // The first key after the list took the focus drops it open.
            auto& lista = m_tela.campo<ComboBox>("Cd_TipoRecebimento");
            // The empty tag means no key was pressed since the list was entered;
            // Cd_TipoRecebimento_GotFocus empties it again at the next entry. Without the tag
            // every key would call the pop-up again.
            if (lista.Tag().isEmpty()) {
                lista.setTag(QStringLiteral("Expandido"));
                static_cast<QComboBox&>(lista).showPopup();
            }
        }
        return false;
    }
    // The field the focus passes through while the list routes it is never
    // entered nor left.
    if ((entrou || saiu) && alvo != m_passagem)
        focoDoCampo(nome, entrou);
    return false;
}

// Reached from the event filter and also from encaminharFoco, which reports late the entry into a
// field the filter had ignored. The date and discount fields have no trap here because they deal
// with their own failures.
void PagamentoDaVenda::focoDoCampo(const QString& nome, bool entrou)
{
    if (nome == QLatin1String("Cd_TipoRecebimento"))
        m_tela.protegerRotina(entrou ? "Cd_TipoRecebimento_GotFocus" : "Cd_TipoRecebimento_LostFocus",
                              [&] { entrou ? Cd_TipoRecebimento_GotFocus() : Cd_TipoRecebimento_LostFocus(); });
    else if (nome == QLatin1String("Dt_Recebimento"))
        Dt_Recebimento_Foco();
    else if (nome == QLatin1String("Vl_Recebimento"))
        m_tela.protegerRotina(entrou ? "Vl_Recebimento_GotFocus" : "Vl_Recebimento_LostFocus",
                              [&] { entrou ? Vl_Recebimento_GotFocus() : Vl_Recebimento_LostFocus(); });
    else if (nome == QLatin1String("Tx_Desconto"))
        Tx_Desconto_Foco(entrou);
    else if (entrou && nome == QLatin1String("Nm_IdDocumentoRec"))
        m_tela.protegerRotina("Nm_IdDocumentoRec_GotFocus", [this] { mostrarPagina(); });
}

// ---- Receipt type, date and document ----

void PagamentoDaVenda::Cd_TipoRecebimento_Change()
{
    // Runs when a list entry is clicked and again each time the list gets the focus, so the fields
    // match the type even if it was not changed.
    ConexaoAberta conexao(sistema().ObVO(), rotulo("Cd_TipoRecebimento_Change"));
    try {
        const auto& lista = m_tela.campo<ComboBox>("Cd_TipoRecebimento");
        BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
        // With nothing selected the record keeps the type code it already had, and that one is
        // looked up.
        if (lista.ListIndex() >= 0)
            recebimento.ObVO().setCd_TipoRecebimento(uint8_t(lista.ItemData(lista.ListIndex())));
        BOTipoRecebimento& tipo = recebimento.ObBOTipoRecebimento();
        // Resets the type before the lookup: if a tolerated failure leaves it unread, the flags of
        // the previous type must not decide which fields are enabled.
        tipo.ObVO().Default();
        tipo.ObVO().Cd_TipoRecebimento = recebimento.ObVO().Cd_TipoRecebimento();
        try {
            tipo.Consultar(false, false);
        } catch (...) {
            // For these three numbers the fields are still adjusted, from the reset type; any
            // other failure skips the adjustment.
            const int32_t numero = Erro::atual().numero();
            if (numero != 381 && numero != SemTipo && numero != TipoInvalido)
                throw;
        }
        ajustarCamposDoTipo();
    } catch (...) {
        // A type mismatch is dropped without a message. Either way the code goes on to comunicar
        // and to closing the connection.
        if (Erro::atual().numero() != ErroNumero::TipoIncompativel)
            m_tela.tratarErro("Cd_TipoRecebimento_Change");
    }
    comunicar();
    conexao.fechar();
}

// The value and date proposed and the fields the loaded type asks for.
void PagamentoDaVenda::ajustarCamposDoTipo()
{
    const VOTipoRecebimento& tipo = m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOTipoRecebimento().ObVO();
    auto& data = m_tela.campo<QWidget>("Dt_Recebimento");
    auto& valor = m_tela.campo<QWidget>("Vl_Recebimento");
    // The electronic types, two for cards and one for cheques, are treated alike: the date is
    // closed and the value is fixed at what is due.
    const bool cartao = tipo.Fl_eTefCRT || tipo.Fl_eTecBanCRT || tipo.Fl_eTecBanCHQ;
    data.setEnabled(!cartao && (tipo.Fl_AceitarDataPassada || tipo.Fl_AceitarDataFutura));
    // A type with Fl_DisParaSuprimento also gets the due amount proposed, but its value field
    // stays open for editing. Other types start with an empty value.
    setTexto("Vl_Recebimento", cartao || tipo.Fl_DisParaSuprimento ? valorDevido() : QString());
    valor.setEnabled(!cartao);
    auto& cmc7 = m_tela.campo<QWidget>("Cd_Cmc7Rec");
    // A line left from an earlier cheque must not stay behind in a field the cashier can no longer
    // edit.
    if (!tipo.Fl_DigCmc7)
        setTexto("Cd_Cmc7Rec", QString());
    cmc7.setEnabled(tipo.Fl_DigCmc7);
    m_tela.campo<QWidget>("Nm_IdDocumentoRec").setEnabled(tipo.Fl_DigNumero);
    // Where a future date is accepted the field is left empty for the cashier to choose; if it is
    // passed without a date, Dt_Recebimento_Foco puts today there.
    setTexto("Dt_Recebimento", tipo.Fl_AceitarDataFutura ? QString() : hoje());
}

// The list spreads over the CMC7 and number fields while it has the focus.
void PagamentoDaVenda::Cd_TipoRecebimento_GotFocus()
{
    for (const char* nome : {"LblCd_Cmc7Rec", "Cd_Cmc7Rec", "LblNm_IdDocumentoRec", "Nm_IdDocumentoRec"})
        m_tela.campo<QWidget>(nome).hide();
    auto& lista = m_tela.campo<ComboBox>("Cd_TipoRecebimento");
    const QRect cmc7 = m_tela.campo<QWidget>("Cd_Cmc7Rec").geometry();
    // With the CMC7 field at x 300 and 111 wide, its right edge is 410; a list at x 10 becomes 400
    // wide. A hidden widget still has its geometry, so hiding it first does no harm.
    lista.resize(cmc7.right() - lista.x(), lista.height());
    mostrarPagina();
    m_tela.RealcarFoco();
    Cd_TipoRecebimento_Change();
    // Emptied last, so that the next key typed in the list opens it.
    lista.setTag(QString());
}

void PagamentoDaVenda::Cd_TipoRecebimento_LostFocus()
{
    // Undoes what the entry did: the covered fields come back and the list shrinks to its label's
    // width. This must precede the routing, since a hidden field cannot take the focus.
    for (const char* nome : {"LblCd_Cmc7Rec", "Cd_Cmc7Rec", "LblNm_IdDocumentoRec", "Nm_IdDocumentoRec"})
        m_tela.campo<QWidget>(nome).show();
    auto& lista = m_tela.campo<ComboBox>("Cd_TipoRecebimento");
    lista.resize(m_tela.campo<QWidget>("LblCd_TipoRecebimento").width(), lista.height());
    m_tela.RealcarFoco();
    Relogio::atual().cederInterface();
    // Qt has already handed the focus to the next field of the tab order; a
    // focus given here would run that field's leaving (the value field sends
    // the focus on to ">"), so the routing waits for the change to be over.
    m_passagem = QApplication::focusWidget();
    // A queued call runs once control is back in the event loop, when Qt has finished delivering
    // the present focus change.
    QMetaObject::invokeMethod(this, [this] { encaminharFoco(); }, Qt::QueuedConnection);
}

// The field Qt passed through was never entered: when the focus stays
// there, it is entered only now.
void PagamentoDaVenda::encaminharFoco()
{
    // A copy is needed because the member is cleared before the last test; QPointer turns null if
    // the widget is destroyed meanwhile.
    const QPointer<QWidget> passagem = m_passagem;
    // Covers a failure in the routing too; a pointer left set would keep that field's focus events
    // ignored from then on.
    const auto livre = qScopeGuard([this] { m_passagem = nullptr; });
    m_tela.protegerRotina("Cd_TipoRecebimento_LostFocus", [&] {
        // If another page was opened in the meantime, the focus is left where it is.
        if (m_tela.campo<TabbedPages>("SSTabPassos").currentIndex() == PaginaDoPagamento)
            focarPeloTipo();
        // Cleared only after focarPeloTipo, so the passed field's leaving is still ignored, and
        // before its late entry, so its next leaving counts.
        m_passagem = nullptr;
        if (passagem && passagem->hasFocus())
            focoDoCampo(passagem->objectName(), true);
    });
}

// The first field the type asks for; a disabled one leaves the focus where
// the tab order took it. It is entered as the cashier's move off the list
// would enter it: a masked field from its first blank, not from where its
// last text left the caret.
void PagamentoDaVenda::focarPeloTipo()
{
    // The order decides when several flags are set: a type that asks for both CMC7 and number
    // starts at the CMC7 field. The value field is the fallback, for example for a type with no
    // flag set.
    const VOTipoRecebimento& tipo = m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOTipoRecebimento().ObVO();
    const char* destino = tipo.Fl_DigCmc7                                        ? "Cd_Cmc7Rec"
                          : tipo.Fl_DigNumero                                    ? "Nm_IdDocumentoRec"
                          : tipo.Fl_AceitarDataFutura || tipo.Fl_AceitarDataPassada ? "Dt_Recebimento"
                                                                                 : "Vl_Recebimento";
    m_tela.focar(destino, Qt::TabFocusReason);
}

// A text that is no date leaves the record's date as it was.
void PagamentoDaVenda::Dt_Recebimento_Change()
{
    // Half-typed dates pass through here at each keystroke; only a text that reads as a date
    // reaches the record.
    const QDateTime data = dataDoRecebimento();
    if (data.isValid())
        m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().Dt_Recebimento = data;
}

QDateTime PagamentoDaVenda::dataDoRecebimento() const
{
    return FormularioDoPontoDeVenda::dataCurta(texto("Dt_Recebimento"));
}

// Entering or leaving the date never leaves it without a date.
void PagamentoDaVenda::Dt_Recebimento_Foco()
{
    semPropagarFalha([this] {
        // Called on entry and on leaving without being told which; having the focus marks the
        // entry, and only then is the page shown.
        if (m_tela.campo<QWidget>("Dt_Recebimento").hasFocus())
            mostrarPagina();
        if (!dataDoRecebimento().isValid())
            setTexto("Dt_Recebimento", hoje());
    });
}

void PagamentoDaVenda::Nm_IdDocumentoRec_Change()
{
    m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().Nm_IdDocumentoRec = texto("Nm_IdDocumentoRec").trimmed();
}

void PagamentoDaVenda::Tp_Operacao_Change()
{
    const Variant operacao(texto("Tp_Operacao"));
    // An empty or partly typed text leaves the record's operation unchanged.
    if (!operacao.ehNumerico())
        return;
    try {
        m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().Tp_Operacao = operacao.paraByte();
    } catch (...) {
        // Only a type mismatch is dropped; another failure, such as a number too large for a byte,
        // goes to the trap set in ligarEventos.
        if (Erro::atual().numero() != ErroNumero::TipoIncompativel)
            throw;
    }
}

// ---- Received value ----

// A value that does not read leaves the record's as it was.
void PagamentoDaVenda::Vl_Recebimento_Change()
{
    const Variant valor(texto("Vl_Recebimento"));
    if (valor.ehNumerico())
        m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().Vl_Recebimento = valor.paraCurrency();
}

// The minus sign is refused with the field's message; any other key passes.
bool PagamentoDaVenda::semSinalDeMenos(const QString& tecla, const QString& recusa)
{
    // Compares the text of a single key press, so digits, separators and control keys pass.
    if (tecla != QLatin1String("-"))
        return true;
    CaixaMensagem::atual().mostrar(recusa, QStringLiteral("Operacao nao permitida"), vbOKOnly, vbExclamation);
    return false;
}

// ---- Item discount field ----

// Its failures are only logged.
void PagamentoDaVenda::Tx_Desconto_Change()
{
    try {
        const Variant desconto(texto("Tx_Desconto"));
        // 99 stands and 100 is refused. An unreadable text is not judged here; the field's leaving
        // deals with it.
        if (desconto.ehNumerico() && desconto.paraCurrency() > Currency::deInteiro(99)) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Valor invalido para desconto, digite um valor entre 1 e 99."),
                                           QStringLiteral("Valor invalido"), vbOKOnly, vbExclamation);
            // This runs the handler once more with 0, which passes the test, so the nesting ends
            // there.
            setTexto("Tx_Desconto", QStringLiteral("0"));
        }
    } catch (...) {
        m_tela.registrarFalha(Erro::atual(), "Tx_Desconto_Change", false);
    }
}

// Entered, a zero or unreadable percentage is cleared for typing; left, an
// unreadable one becomes 0.
void PagamentoDaVenda::Tx_Desconto_Foco(bool entrou)
{
    try {
        const Variant desconto(texto("Tx_Desconto"));
        // An entry of 10 stays in the box when the field is entered, while 0 or a stray text is
        // removed.
        if (entrou && (!desconto.ehNumerico() || desconto.paraCurrency() == Currency()))
            setTexto("Tx_Desconto", QString());
        else if (!entrou && !desconto.ehNumerico())
            setTexto("Tx_Desconto", QStringLiteral("0"));
    } catch (...) {
        m_tela.registrarFalha(Erro::atual(), entrou ? "Tx_Desconto_GotFocus" : "Tx_Desconto_LostFocus", false);
    }
}

// A zero or unreadable value is cleared so the cashier types afresh; any
// other is selected whole.
void PagamentoDaVenda::Vl_Recebimento_GotFocus()
{
    mostrarPagina();
    m_tela.RealcarFoco();
    auto& valor = m_tela.campo<QLineEdit>("Vl_Recebimento");
    const Variant v(valor.text());
    // Nothing to clear or select in an empty field.
    if (valor.text().isEmpty())
        return;
    if (!v.ehNumerico() || v.paraCurrency() == Currency())
        valor.clear();
    else
        valor.setSelection(0, int(valor.text().size()));
}

void PagamentoDaVenda::Vl_Recebimento_LostFocus()
{
    // Sends the focus to the step's conclude button wherever the cashier meant to go. That is why
    // Cd_TipoRecebimento_LostFocus may not let this leaving run while it is routing the focus.
    m_tela.focar("cmdConcluir(4)");
    m_tela.RealcarFoco();
    Relogio::atual().cederInterface();
}

// ---- The step's buttons ----

// Its failures are dropped: the button only shows the step and the amounts.
// A connection that cannot be opened reaches the caller's trap.
void PagamentoDaVenda::cmdReceberVenda_Click()
{
    // A click can arrive while a receipt in progress shows a message; it is dropped, since the
    // step would be reset under that receipt.
    if (m_recebendo || semCupomAberto())
        return;
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdReceberVenda_Click"));
    try {
        // Locks the panels of the other four steps, so the sale cannot be changed while it is
        // being paid.
        for (int i = 0; i < 5; ++i)
            m_tela.painelDoPasso(i).setEnabled(i == PaginaDoPagamento);
        // perguntarDesconto converts this text to an amount without testing it first, so it must
        // hold a number by then.
        if (!Variant(texto("Tx_Desconto")).ehNumerico())
            setTexto("Tx_Desconto", QStringLiteral("0"));
        // Asked before the totals are shown, because an accepted discount makes the items' sum be
        // updated.
        perguntarDesconto();
        // A field of a page not shown takes no focus: the page comes first.
        mostrarPagina();
        m_tela.focar("Cd_TipoRecebimento");
        // Read again from the coupon's receipts, so payments recorded earlier count when the step
        // is reopened.
        setTexto("Vl_PagoCupom",
                 FormatoBR::numero(m_tela.mObBOCupomFiscal().ConsultarTotalRecebimentos(), QLatin1String(ValorDevido)));
        m_tela.Vl_PagoCupom_Change();
        // Change of zero or more means that the payments already cover the coupon, so the receive
        // button has no further use.
        if (Variant(texto("Vl_TrocoCupom")).paraCurrency() >= Currency())
            m_tela.campo<QWidget>("cmdReceberVenda").setEnabled(false);
    } catch (...) {
    }
    // Runs after a dropped failure too, and a failure in closing is dropped as well.
    semPropagarFalha([&] { conexao.fechar(); });
    comunicar();
}

// A payment needs a coupon to join: with none open it is refused before
// anything is stored, and the screen goes back to where a sale starts.
bool PagamentoDaVenda::semCupomAberto()
{
    if (m_tela.AndamentoCupom() != 0)
        return false;
    CaixaMensagem::atual().mostrar(QStringLiteral("Não existe cupom fiscal aberto para receber. Comece uma venda "
                                                  "pelo \"Tipo\" e venda os itens antes de receber."),
                                   QStringLiteral("Não existe cupom aberto"), vbOKOnly, vbExclamation);
    // The state is already 0; it is set again for what the screen does on being told, and the
    // receive button is disabled with it.
    m_tela.setAndamentoCupom(0);
    m_tela.campo<QWidget>("cmdReceberVenda").setEnabled(false);
    return true;
}

// A discount on the whole coupon, up to 10 %, for a settled sale still
// selling with no item discount, when the company allows it.
void PagamentoDaVenda::perguntarDesconto()
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    const int venda = cupom.ObVO().Tp_Venda;
    // State 1 is a coupon still selling; a recorded receipt sets state 2, so the question does not
    // return after a first payment. The item discount must be zero, so the two discounts are not
    // combined.
    if (!sistema().ObBOEmpresaUsuaria().ObVO().Ic_PermitirDescontoCF
        || Variant(texto("Tx_Desconto")).paraCurrency() != Currency() || (venda != 21 && venda != 22)
        || m_tela.AndamentoCupom() != 1)
        return;
    const Variant resposta(m_pedirTexto(QStringLiteral("% Desconto"), QStringLiteral("Desconto"), QStringLiteral("0")));
    // A reply that is no number becomes -1 and so falls to the same range test as a negative one.
    // 0 and 10 are accepted, 10.5 is refused.
    const Currency percentual = resposta.ehNumerico() ? resposta.paraCurrency() : Currency::deInteiro(-1);
    if (percentual < Currency() || percentual > Currency::deInteiro(10)) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Desconto inválido"), QStringLiteral("Desconto inválido"), vbOKOnly,
                                       vbExclamation);
        return;
    }
    // Zero needs no confirmation but still goes on, so it writes a zero discount to the coupon and
    // updates the sum.
    if (percentual > Currency() && !confirmarDesconto(percentual))
        return;
    // Must be set before the sum is updated below; the percentage applies to the net total as it
    // stands at this moment.
    cupom.ObVO().setVl_DescontoCF(descontoSobre(percentual, cupom.ObVO().Vl_TotalLiquido));
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdReceberVenda_Click"));
    cupom.AtualizarSomaDosItens(TodosItens, false);
    conexao.fechar();
}

// Asked again, from the values of the moment, until Yes or No.
bool PagamentoDaVenda::confirmarDesconto(const Currency& percentual)
{
    for (;;) {
        const Currency desconto = descontoSobre(percentual, m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido);
        // The third button, Cancel, is the default, and Cancel repeats the question: pressing
        // Enter by reflex neither grants nor drops the discount.
        const RespostaMsgBox resposta = CaixaMensagem::atual().mostrar(
            QStringLiteral("Você confirma desconto de:%1% no valor de:%2?")
                .arg(FormatoBR::numero(percentual, QStringLiteral("##.##")),
                     FormatoBR::numero(desconto, QStringLiteral("###,###,##0.00"))),
            QStringLiteral("Confirmação de desconto"), vbYesNoCancel, vbQuestion, vbDefaultButton3);
        if (resposta == vbYes || resposta == vbNo)
            return resposta == vbYes;
    }
}

void PagamentoDaVenda::cmdTerminarCupom_Click()
{
    // Pressing the button during a receipt does nothing. ReceberNaoTEF calls concluir directly for
    // this reason: the flag is still set when it finishes a paid sale.
    if (!m_recebendo)
        concluir();
}

void PagamentoDaVenda::concluir()
{
    // The guard lives until the conclusion returns, including when the trap has handled a failure.
    const Formulario::BusyGuard ocupado(m_tela);
    m_tela.protegerRotina("cmdTerminarCupom_Click", [this] { m_tela.ConcluirVenda(); });
}

// ---- Recording a receipt ----

bool PagamentoDaVenda::ReceberVenda()
{
    // A receipt shows messages along the way, and a second request may arrive during one;
    // answering false keeps the same payment from being recorded twice.
    if (m_recebendo)
        return false;
    m_recebendo = true;
    // Released on every way out, including the early returns and a failure that passes the trap.
    const auto livre = qScopeGuard([this] { m_recebendo = false; });
    // The refusals below return from the inner function only, so this stays false and the caller
    // learns that nothing was recorded.
    bool recebido = false;
    m_tela.protegerRotina("ReceberVenda", [&] {
        if (semCupomAberto())
            return;
        if (texto("Cd_TipoRecebimento").isEmpty()) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Escolha a forma de pagamento."), Vexo::TituloAplicacao,
                                           vbOKOnly, vbInformation);
            m_tela.focar("Cd_TipoRecebimento");
            return;
        }
        // Before anything reaches the printer: what it takes, the database
        // must keep as typed.
        if (m_tela.recusadoPorGrandeDemais("Vl_Recebimento"))
            return;
        const Variant valor(texto("Vl_Recebimento"));
        // Zero is refused as well as a negative or unreadable value, before any path is chosen.
        if (!valor.ehNumerico() || valor.paraCurrency() <= Currency()) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Valor inválido para recebimento."),
                                           QStringLiteral("Valor inválido"), vbOKOnly, vbExclamation);
            m_tela.focar("Vl_Recebimento");
            return;
        }
        const VOTipoRecebimento& tipo =
            m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOTipoRecebimento().ObVO();
        // Tested in this order, so a type with more than one flag takes the first match; a type
        // with none of the three goes to ReceberNaoTEF.
        recebido = tipo.Fl_eTefCRT       ? m_cartao->ReceberTefCRT()
                   : tipo.Fl_eTecBanCRT  ? m_cartao->ReceberTecBanCRT()
                   : tipo.Fl_eTecBanCHQ ? m_cartao->ReceberTecBanCHQ()
                                         : ReceberNaoTEF();
        if (recebido) {
            const Variant troco(texto("Vl_TrocoCupom"));
            // The button stays enabled while the change is negative, that is, while part of the
            // coupon is still unpaid.
            if (troco.ehNumerico() && troco.paraCurrency() >= Currency())
                m_tela.campo<QWidget>("cmdReceberVenda").setEnabled(false);
        }
    });
    return recebido;
}

bool PagamentoDaVenda::ReceberNaoTEF()
{
    // Fresh for each receipt, so no warning or transaction mark carries over from the one before.
    Recebimento r;
    try {
        r.sucesso = gravarRecebimento(r);
    } catch (...) {
        // During automatic settlement this throws again, so the closing below is not reached and
        // the failure goes on to the caller.
        falhaDoRecebimento(r, Erro::atual());
    }
    // Runs after a refusal, a handled failure or a success; r.sucesso decides between commit and
    // cancel.
    fecharRecebimento(r);
    // With 100.00 due, a first payment of 60.00 leaves the sale open and a second of 40.00
    // concludes it. The paid box was updated when the payment line went through, and
    // LimparRecebimento leaves it alone.
    if (r.sucesso && !m_tela.Ic_BaixaAutomaticaEmAndamento()
        && Variant(texto("Vl_PagoCupom")).paraCurrency() >= m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido)
        concluir();
    return r.sucesso;
}

// The type's value rules: both compare with the whole net total.
bool PagamentoDaVenda::valorAceito()
{
    const VOTipoRecebimento& tipo = m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOTipoRecebimento().ObVO();
    const Currency valor = Variant(texto("Vl_Recebimento")).paraCurrency();
    const Currency liquido = m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido;
    QString recusa;
    // With a total of 100.00, a value of 120.00 is refused for a type without change. For a type
    // that wants the same value with 0.50 admitted, 99.60 passes and 99.30 is refused, as 0.70
    // exceeds the tolerance.
    if (!tipo.Fl_PermitirTrocoNaVenda && valor > liquido)
        recusa = QStringLiteral("Valor de recebimento inválido, não é permitido troco para pagamento através de %1.")
                     .arg(tipo.Nm_TipoRecebimento.trimmed());
    else if (tipo.Ic_ExigirRecebimentoMesmoValorCompra
             && std::max(valor - liquido, liquido - valor) > tipo.Vl_AdmitidoDiferencaValorCompraERecebimento)
        recusa = QStringLiteral(
                     "Valor de recebimento inválido, é obrigatório que recebimentos em %1 seja igual ao valor da compra.")
                     .arg(tipo.Nm_TipoRecebimento.trimmed());
    if (recusa.isEmpty())
        return true;
    CaixaMensagem::atual().mostrar(recusa, QStringLiteral("Valor de recebimento inválido"), vbOKOnly, vbExclamation);
    // Returns the cashier to the value; ReceberNaoTEF then closes the attempt with nothing stored.
    m_tela.focar("Vl_Recebimento");
    return false;
}

// The cheque's line and bank data, and its issuer as the consultation
// recorded it.
void PagamentoDaVenda::preencherCheque()
{
    BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
    VORecebimento& vo = recebimento.ObVO();
    // Types, issuer numbers and operation come from the consultation, not from the screen's boxes,
    // so the receipt carries what was consulted.
    const VOConsultaCheque& consulta = recebimento.ObBOConsultaCheque().ObVO();
    vo.Cd_Tipo0 = uint8_t(consulta.Cd_Tipo0);
    vo.Cd_Tipo1 = uint8_t(consulta.Cd_Tipo1);
    vo.Cd_CgcCpf0 = consulta.Cd_CgcCpf0();
    vo.Cd_CgcCpf1 = consulta.Cd_CgcCpf1();
    vo.Cd_Cmc7Rec = m_cheque.valorCmc7();
    // Only the leading digits of bank and branch are kept, so a check digit after a hyphen is left
    // out; the account is stored as written.
    vo.Cd_BancoRec = numeroInicial(texto("Cd_Banco"));
    vo.Cd_AgenciaRec = numeroInicial(texto("Cd_Agencia"));
    vo.Cd_ContaRec = texto("Cd_Conta");
    vo.Tp_Operacao = uint8_t(consulta.Tp_Operacao);
}

void PagamentoDaVenda::acertarData()
{
    // The change handler also copies the new date to the record, and the receipt is then never
    // filled from an invalid date.
    if (!dataDoRecebimento().isValid())
        setTexto("Dt_Recebimento", hoje());
}

// The receipt as the step's fields and the open shift give it.
void PagamentoDaVenda::preencherRecebimento()
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    VORecebimento& vo = cupom.ObBORecebimento().ObVO();
    VOTipoRecebimento& tipo = cupom.ObBORecebimento().ObBOTipoRecebimento().ObVO();
    const auto& lista = m_tela.campo<ComboBox>("Cd_TipoRecebimento");
    // Written to the type record and from there to the receipt, so both carry the code of the
    // list's present entry.
    tipo.Cd_TipoRecebimento = uint8_t(lista.ItemData(lista.ListIndex()));
    const int32_t empresa = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    const Currency valor = Variant(texto("Vl_Recebimento")).paraCurrency();
    const VOCaixa& caixa = Vexo::ObBOCaixa()->ObVO();
    vo.Cd_PessoaUsuaria = empresa;
    vo.Tp_DocDebito = 20;
    vo.No_DocDebito = 0;
    vo.setCd_TipoRecebimento(uint8_t(tipo.Cd_TipoRecebimento));
    vo.Nm_IdDocumentoRec = texto("Nm_IdDocumentoRec").trimmed();
    vo.Dt_Recebimento = dataDoRecebimento();
    vo.Vl_Recebimento = valor;
    vo.Qt_DiasAtraso = 0;
    // The full value amortises the debt, since a payment at the counter has no days late, interest
    // or late charge.
    vo.Vl_Amortizacao = valor;
    vo.Vl_JurosRec = Currency();
    vo.Tx_MoraRec = Currency();
    // Only the day is kept. It is today's date even when Dt_Recebimento is a past or future one.
    vo.Dt_Lancamento = Data::semHora(Relogio::atual().agora());
    vo.Cd_Funcionario = caixa.Cd_Funcionario();
    vo.Cd_Caixa = caixa.Cd_Caixa;
    const VOCupomFiscal& cf = cupom.ObVO();
    // Ties the receipt to its coupon by company, printer, coupon number and issue date, the same
    // four values juntarAoCupom gives the item record.
    VORecebimentoCupom& vinculo = *vo.ObVORecebimentoCupom();
    vinculo.Cd_PessoaUsuaria = empresa;
    vinculo.No_Impressora = m_tela.No_CheckOutECF();
    vinculo.No_CupomFiscal = cf.No_CupomFiscal;
    vinculo.Dt_Emissao = cf.Dt_Emissao();
}

// Steps up to the payment line; false where the receipt stops.
bool PagamentoDaVenda::gravarRecebimento(Recebimento& r)
{
    // Leaves through false and not an error; no transaction has begun, so there is none to cancel.
    if (!Variant(texto("Vl_Recebimento")).ehNumerico()) {
        setTexto("Vl_Recebimento", QStringLiteral("0"));
        return false;
    }
    // Has to come before preencherRecebimento, which reads the date from the field.
    acertarData();
    if (!valorAceito())
        return false;
    if (m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOTipoRecebimento().ObVO().Fl_eCheque) {
        // The CMC7 data is obtained before the consultation is checked, and a cheque that is not
        // released stops here, before the database and the printer are touched.
        m_cheque.ObtemDadosDoCmc7();
        if (!m_cheque.VerificarSeChequeFoiConsultadoELiberado())
            return false;
        preencherCheque();
    }
    preencherRecebimento();
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    BORecebimento& recebimento = cupom.ObBORecebimento();
    VOSistema& ajustes = sistema().ObVO();
    if (!sistema().AbrirConexao(rotulo("ReceberNaoTEF")))
        return false;
    // During automatic settlement no transaction is begun here, and fecharRecebimento ends none.
    if (!m_tela.Ic_BaixaAutomaticaEmAndamento()) {
        ajustes.IniciarTransacao(rotulo("ReceberNaoTEF"));
        r.transacaoIniciada = true;
    }
    recebimento.ObVO().Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    // Set to zero before the insertion; the number read afterwards, as the key in the coupon's
    // receipts and in the cashier's note, is the one the record holds after Incluir.
    recebimento.ObVO().setNo_Recebimento(0);
    // The row goes in before the printer is asked for anything, so a refused insertion prints no
    // payment line. From here on a false makes fecharRecebimento cancel the transaction.
    if (!recebimento.Incluir(false))
        return false;
    if (!m_tela.IniciarFechamentoCupom())
        return false;
    return lancarNaImpressora(r);
}

// The payment line asked for once. A roll ending once the printer took the
// line does not undo the receipt: the printer keeps the line, so the row is
// kept too and the warning shown after the commit.
bool PagamentoDaVenda::lancarNaImpressora(Recebimento& r)
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    BORecebimento& recebimento = cupom.ObBORecebimento();
    try {
        // False means the line was not taken: the receipt is not joined to the coupon and the row
        // is cancelled with the transaction.
        if (!m_tela.mObBOImpressora().LancarRecebimento(texto("Cd_TipoRecebimento"),
                                                       recebimento.ObVO().Vl_Recebimento))
            return false;
    } catch (...) {
        const Erro e = Erro::atual();
        // During automatic settlement the ending roll counts as a failure like any other, and no
        // warning is kept.
        if (e.numero() != BobinaAcabando || m_tela.Ic_BaixaAutomaticaEmAndamento())
            throw;
        r.aviso = e;
    }
    juntarAoCupom();
    // Totalled after the receipt has joined the coupon. ReceberNaoTEF compares this box with the
    // net total to decide whether the sale is paid.
    setTexto("Vl_PagoCupom", FormatoBR::numero(cupom.ConsultarTotalRecebimentos(), QLatin1String(ValorDevido)));
    Relogio::atual().cederInterface();
    return true;
}

// The receipt kept among the coupon's, and the item record keyed to the
// coupon again.
void PagamentoDaVenda::juntarAoCupom()
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    try {
        // Filed under the receipt's number as text; falhaDoRecebimento builds the same key to take
        // it out again.
        cupom.ObBORecebimentos().AdicionarRecebimento(cupom.ObBORecebimentoCompartilhado(),
                                                      QString::number(cupom.ObBORecebimento().ObVO().No_Recebimento()));
    } catch (...) {
        // A receipt already filed under this number is accepted as it is, so joining twice does no
        // harm.
        if (Erro::atual().numero() != ErroNumero::ChaveJaAssociada)
            throw;
    }
    VOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal().ObVO();
    // The reset clears the last item's data, and the key must be filled in again afterwards.
    item.Default();
    item.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    item.No_Impressora = m_tela.No_CheckOutECF();
    item.No_CupomFiscal = cupom.ObVO().No_CupomFiscal;
    item.Dt_Emissao = cupom.ObVO().Dt_Emissao();
}

void PagamentoDaVenda::falhaDoRecebimento(Recebimento& r, Erro e)
{
    const VOCupomFiscal& cupom = m_tela.mObBOCupomFiscal().ObVO();
    // Here the failure is passed on with coupon, printer and attempt added to its text; nothing is
    // logged or undone at this point.
    if (m_tela.Ic_BaixaAutomaticaEmAndamento()) {
        e.setDescricao(QStringLiteral("%1 Cupom:%2 ECF:%3 Tentativa:%4")
                           .arg(e.descricao(), QString::number(cupom.No_CupomFiscal),
                                QString::number(cupom.No_Impressora), QString::number(r.tentativa)));
        throw e;
    }
    registrarRecebimento(e, r, true);
    // fecharRecebimento will then neither commit nor cancel anything for this receipt.
    r.transacaoIniciada = false;
    // A failure while cleaning up must not replace the one just reported, nor keep the coupon's
    // state from being set below.
    semPropagarFalha([this] {
        ConexaoAberta conexao(sistema().ObVO(), rotulo("ReceberNaoTEF"));
        // The receipt is taken out only when the connection reports itself open; it may have
        // joined the coupon before the failure.
        if (sistema().ObVO().ConnectionDb().State() != 0) {
            BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
            m_tela.mObBOCupomFiscal().ObBORecebimentos().RemoverRecebimento(
                QString::number(recebimento.ObVO().No_Recebimento()));
        }
        conexao.fechar();
    });
    // Back to the selling state, from which the payment can be tried again.
    m_tela.setAndamentoCupom(1);
}

// Shared by a failed receipt and by the printer's warning on a good one; fechar is true for the
// first and false for the second.
void PagamentoDaVenda::registrarRecebimento(const Erro& e, const Recebimento& r, bool fechar)
{
    const VOCupomFiscal& cupom = m_tela.mObBOCupomFiscal().ObVO();
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                 QStringLiteral("%1CupomFiscal.ReceberNaoTEF (Cupom:%2 ECF:%3 Tentativa:%4)")
                                     .arg(e.fonte(), QString::number(cupom.No_CupomFiscal),
                                          QString::number(cupom.No_Impressora), QString::number(r.tentativa)),
                                 rotulo("ReceberNaoTEF"), true, gravador.NomeArquivoLog(), false, fechar);
}

// Commit or roll back, then what follows a recorded receipt but the
// conclusion.
void PagamentoDaVenda::fecharRecebimento(Recebimento& r)
{
    VOSistema& ajustes = sistema().ObVO();
    if (!m_tela.Ic_BaixaAutomaticaEmAndamento() && r.transacaoIniciada) {
        // Committed before any message is shown, so the transaction does not stay open while the
        // cashier reads.
        if (r.sucesso)
            ajustes.GravarTransacao(rotulo("ReceberNaoTEF"));
        else
            ajustes.CancelarTransacao(rotulo("ReceberNaoTEF"));
        r.transacaoIniciada = false;
    }
    if (r.sucesso) {
        sistema().FecharConexao(rotulo("ReceberNaoTEF"));
        // The kept warning of an ending roll appears only now, when the receipt can no longer be
        // undone by this routine.
        if (r.aviso)
            registrarRecebimento(*r.aviso, r, false);
        const BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
        const VOTipoRecebimento& tipo = recebimento.ObBOTipoRecebimento().ObVO();
        // The number has to be shown before LimparRecebimento, which resets the record that holds
        // it.
        if (!m_tela.Ic_BaixaAutomaticaEmAndamento() && tipo.Fl_AvisarParaAnotaNUmero)
            CaixaMensagem::atual().mostrar(
                QStringLiteral("Anote o Número: %1 NO %2")
                    .arg(FormatoBR::numero(double(recebimento.ObVO().No_Recebimento()), QStringLiteral("###,###,##0")),
                         tipo.Nm_TipoRecebimento),
                QStringLiteral("Anotar Número no recebimento"), vbOKOnly, vbInformation);
        LimparRecebimento();
        // State 2 marks a coupon with a recorded payment; perguntarDesconto offers no discount
        // from then on.
        m_tela.setAndamentoCupom(2);
    }
    sistema().FecharConexao(rotulo("ReceberNaoTEF"));
}

// ---- Payment reset ----

void PagamentoDaVenda::LimparRecebimento()
{
    m_tela.protegerRotina("LimparRecebimento", [this] {
        // The type's list and the paid total are not among these: they stay for the next payment
        // of the same coupon.
        for (const char* nome : {"Cd_Cmc7Rec", "Nm_IdDocumentoRec", "Dt_Recebimento", "Vl_Recebimento", "Cd_Banco",
                                 "Cd_Conta", "Tp_Operacao", "Cd_Tipo0", "Cd_CgcCpf0", "Cd_Tipo1", "Cd_CgcCpf1"})
            setTexto(nome, QString());
        // Reset after the fields are emptied, because emptying them runs change handlers that
        // write to this same record.
        m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().Default();
    });
}
