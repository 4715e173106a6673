#pragma once

#include "Formulario.h"
#include "GravadorDeLogDeErros.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class BOSistema;
class BOUsuario;
class OptionButton;
class QMainWindow;
class ShapeFoco;
class TextBox;
class Variant;

// What the back office's and the point of sale's logins do alike: the count
// of tries, the choice between leaving and entering, the typed user looked
// up, the focus frame, and the program ended or handed to its main window.
// Closing the window before a login handed over ends the program. Each
// program's window names its own controls and steps; the log writer and the
// focus colour are its module's.
class JanelaDeSenha : public Formulario {
    Q_OBJECT

public:
    // What the login reaches of the rest of the program.
    struct Ligacoes {
        // The main window, shown and hidden here.
        QMainWindow* principal = nullptr;
        // Its load, run hidden when the login loads.
        std::function<void()> carregarPrincipal;
        std::function<void()> atualizarStatusBar;
        // The start-up's splash, hidden and unloaded here; may be none.
        QWidget* splash = nullptr;
        // Ends the process at once.
        std::function<void()> encerrar;
    };
    // The program's module, as the window reaches it.
    struct Modulo {
        GravadorDeLogDeErros& (*gravador)();
        QColor (*corRealceFoco)();
    };

    // The attempts to enter since the start or the last change of user; set
    // from a value of any type, kept as a byte.
    uint8_t Qt_Tentativas() const { return m_tentativas; }
    void setQt_Tentativas(const Variant& valor);
    bool Fl_ContinuarExecucao() const { return m_continuar; }
    void setFl_ContinuarExecucao(bool valor) { m_continuar = valor; }

    virtual void OptEntrada_Click(int Index) = 0;
    void cmdOK_Click();
    void IniciaPrograma();
    void TerminaPrograma();

    OptionButton& OptEntrada(int Index) const;

protected:
    enum Entrada { Sair = 0, Entrar = 1 };

    JanelaDeSenha(const Ligacoes& ligacoes, Modulo modulo, QWidget* pai);

    // After the table of controls: the user and password boxes and the focus
    // frame found, the options and the button answered.
    void ligarControles(std::initializer_list<int> opcoes);

    void Form_Unload(bool& Cancel) override;

    // The program's login, run by the button when "Entrar" is chosen.
    virtual void modoDoPrograma() = 0;
    // Between the main window shown and the splash closed.
    virtual void aoMostrarPrincipal() {}

    // The typed user (its employee code when a number, else its name) and
    // the password's digest put on the record, and the lookup under the
    // label, reopening a dropped link.
    void consultarDigitado(BOSistema& sistema, BOUsuario& usuario, const QString& rotulo);
    void contarTentativa() { ++m_tentativas; }
    // Frames the focused control, but a picture or a tab strip; a step that
    // fails is passed over.
    void realcarFoco();

    // The handler's body under the window's error guard.
    template <class F>
    void protegido(const char* rotina, F&& corpo);
    void registrar(const char* rotina);

    Ligacoes m_ligacoes;
    TextBox* m_usuario = nullptr;
    TextBox* m_senha = nullptr;

private:
    Modulo m_modulo;
    uint8_t m_tentativas = 0;
    bool m_continuar = false;
    ShapeFoco* m_foco = nullptr;
};

template <class F>
void JanelaDeSenha::protegido(const char* rotina, F&& corpo)
{
    m_modulo.gravador().protegerNaJanela(objectName(), QLatin1String(rotina), std::forward<F>(corpo));
}
