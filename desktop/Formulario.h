#pragma once

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class QWindow;

// The kinds of control a form's table can ask for.
enum class TipoControle {
    Label,
    TextBox,
    MaskEdBox,
    ComboBox,
    FlexGrid,
    DTPicker,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    ShapeFoco,
    ListBox,
    RichTextBox,
};

// One row of a form's control table. twips, when given, pins the control's
// place (left, top, width, height) inside its container; dentro names the
// frame that holds it.
struct DefinicaoControle {
    const char* nome;
    TipoControle tipo;
    QString caption = {};
    int tabIndex = -1;
    QRect twips = {};
    QString tag = {};
    int maxLength = 0;
    const char* dentro = nullptr;
};

// The base of every form: its controls come from a short table, named as the
// form names them; loading may refuse; unloading may be cancelled; with key
// preview the form sees each key (as KeyCode and KeyAscii) before the
// control that has the focus, and may change or swallow it. Esc left by the
// preview and the control presses the form's cancel button (CancelButton),
// and closes nothing else. The form's own access keys come before those of
// the window that holds it. Enter on a command button with the focus presses it,
// unseen by the preview; the forms' Enter-to-Tab rule is for the other
// controls, unless the form gives Enter on its buttons to the preview too
// (setEnterDosBotoesNaPrevia), where Space or the access key presses them.
// Tab and Shift+Tab move the focus, unseen by the preview too.
//
// A screen declares what a control does beside its table, with ligar: a
// signal to a handler, or the control's GotFocus, LostFocus or KeyPress to
// a reaction, e.g. ligar(&caixa, LostFocus, "Vl_Total_LostFocus",
// &Tela::Vl_Total_LostFocus). The form's filter runs the reactions before
// its own key handling; a key reaction returning true takes the key.
class Formulario : public QDialog {
    Q_OBJECT

public:
    // Busy work on the form: while a guard lives the form's controls take no
    // clicks and the keys typed are held; when the last guard ends they go,
    // in order, to the control with the focus. Nothing is disabled: a
    // disabled window drops the keyboard focus for good. A deletion of the
    // form, or of a window holding it, asked meanwhile waits for the end too.
    class BusyGuard {
    public:
        explicit BusyGuard(Formulario& formulario);
        ~BusyGuard();
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        Formulario& m_formulario;
    };

    explicit Formulario(QWidget* pai = nullptr);

    // Runs Form_Load the first time; false when the form refused to load (it
    // is then hidden and counts as unloaded).
    bool Load();
    bool Carregado() const { return m_carregado; }
    // Asks Form_Unload; false when the form cancelled. An unloaded form is hidden.
    bool Unload();
    // Loads it and shows it modeless; false when it refused to load.
    bool Mostrar();
    // Loads it and shows it modally through the modal runner; false when it refused to load.
    bool MostrarModal();

    // Whether busy work runs under a BusyGuard of this form.
    bool Ocupado() const { return m_busy > 0; }

    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool KeyPreview) { m_keyPreview = KeyPreview; }
    // With key preview, Enter on a focused command button goes to the
    // preview as on any control, and presses nothing by itself.
    void setEnterDosBotoesNaPrevia(bool naPrevia) { m_enterDosBotoesNaPrevia = naPrevia; }

    // The controls of the table in its order.
    const std::vector<QWidget*>& Controles() const { return m_controles; }
    template <class T>
    T* controle(const char* nome) const
    {
        return findChild<T*>(QLatin1String(nome));
    }

protected:
    // The control's events a reaction is declared for.
    template <QEvent::Type Tipo>
    struct EventoDoControle {};
    static constexpr EventoDoControle<QEvent::FocusIn> GotFocus{};
    static constexpr EventoDoControle<QEvent::FocusOut> LostFocus{};
    static constexpr EventoDoControle<QEvent::KeyPress> KeyPress{};

    // The one way a form connects a signal to its own handler: a member of
    // the form without arguments, or a callable taking the signal's
    // arguments or none. What the handler raises goes to the form's error
    // trap under the routine's name (kept: it may be built), never into Qt's
    // event loop.
    template <class Emissor, class Sinal, class Tela>
        requires std::is_member_function_pointer_v<Sinal>
    QMetaObject::Connection ligar(const Emissor* emissor, Sinal sinal, QByteArray rotina, void (Tela::*membro)())
    {
        Tela* tela = static_cast<Tela*>(this);
        return ligar(emissor, sinal, std::move(rotina), [tela, membro] { (tela->*membro)(); });
    }
    template <class Emissor, class Sinal, class Corpo>
        requires std::is_member_function_pointer_v<Sinal>
    QMetaObject::Connection ligar(const Emissor* emissor, Sinal sinal, QByteArray rotina, Corpo corpo)
    {
        return connect(emissor, sinal, this, [this, rotina = std::move(rotina), corpo](const auto&... argumentos) mutable {
            try {
                if constexpr (std::is_invocable_v<Corpo&, decltype(argumentos)...>)
                    corpo(argumentos...);
                else
                    corpo();
            } catch (...) {
                relatarFalha(rotina.constData());
            }
        });
    }
    // The same for a control's focus and keys. The reaction takes the
    // control and the event, the event, the control, or nothing; a key
    // reaction returns whether it took the key. Declared on the form itself
    // it reacts to the form and every control in it. A failure is reported
    // as a handler's is, and its key taken.
    template <QEvent::Type Tipo, class Tela>
    void ligar(QWidget* controle, EventoDoControle<Tipo> evento, QByteArray rotina, void (Tela::*membro)())
    {
        Tela* tela = static_cast<Tela*>(this);
        ligar(controle, evento, std::move(rotina), [tela, membro] { (tela->*membro)(); });
    }
    template <QEvent::Type Tipo, class Corpo>
    void ligar(QWidget* controle, EventoDoControle<Tipo> /*evento*/, QByteArray rotina, Corpo corpo)
    {
        using Evento = std::conditional_t<Tipo == QEvent::KeyPress, QKeyEvent, QFocusEvent>;
        declareReaction(controle, Tipo, [this, rotina = std::move(rotina), corpo](QWidget& alvo, QEvent& e) mutable {
            auto& evento = static_cast<Evento&>(e);
            try {
                if constexpr (std::is_invocable_v<Corpo&, QWidget&, Evento&>)
                    return tookEvent(corpo, alvo, evento);
                else if constexpr (std::is_invocable_v<Corpo&, Evento&>)
                    return tookEvent(corpo, evento);
                else if constexpr (std::is_invocable_v<Corpo&, QWidget&>)
                    return tookEvent(corpo, alvo);
                else
                    return tookEvent(corpo);
            } catch (...) {
                relatarFalha(rotina.constData());
                return true;
            }
        });
    }
    // The form's error trap, inside the handler's catch: the error being
    // handled logged and shown by the program's writer.
    virtual void relatarFalha(const char* rotina);

    // Builds the table's controls, in its order, and chains the tab order by TabIndex.
    void construirControles(std::initializer_list<DefinicaoControle> tabela);
    void definirTamanhoTwips(int largura, int altura);

    virtual bool Form_Load() { return true; }
    virtual void Form_Unload(bool& /*Cancel*/) {}
    // Set KeyCode or KeyAscii to 0 to swallow the key; KeyAscii may be
    // changed to another character.
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    using Reaction = std::function<bool(QWidget&, QEvent&)>;
    struct DeclaredReaction {
        QPointer<QWidget> controle;
        QEvent::Type tipo;
        Reaction corpo;
    };
    template <class Corpo, class... Argumentos>
    static bool tookEvent(Corpo& corpo, Argumentos&... argumentos)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Corpo&, Argumentos&...>, bool>)
            return corpo(argumentos...);
        else {
            corpo(argumentos...);
            return false;
        }
    }
    void declareReaction(QWidget* controle, QEvent::Type tipo, Reaction corpo);
    bool react(QObject* alvo, QEvent* evento);
    QWidget* criar(const DefinicaoControle& d);
    void ordenarTabulacao(std::vector<std::pair<int, QWidget*>> focaveis);
    bool answerAccessKey(QEvent& evento);
    bool anteciparTecla(QObject* alvo, QKeyEvent* e);
    void resend(QObject* alvo, QKeyEvent* tecla);
    bool holdWhileBusy(QEvent* evento);
    bool postponeDeletion(QObject* alvo, const QEvent& evento);
    void deleteWhenIdle(const QPointer<QObject>& alvo);
    bool pointerOnForm(const QWindow& janela, const QEvent& evento) const;
    void deliverHeldKeys();

    std::vector<QWidget*> m_controles;
    std::vector<DeclaredReaction> m_reacoes;
    bool m_carregado = false;
    bool m_descarregando = false;
    bool m_keyPreview = false;
    bool m_enterDosBotoesNaPrevia = false;
    const QEvent* m_reenviada = nullptr;
    int m_busy = 0;
    bool m_deliveringHeldKeys = false;
    std::deque<std::unique_ptr<QKeyEvent>> m_heldKeys;
    std::vector<QPointer<QObject>> m_postponedDeletions;
};
