#pragma once

#include "Formulario.h"

#include <QString>
#include <cstdint>
#include <functional>

class DTPicker;
class OptionButton;
class QMainWindow;
class QMenuBar;
class ShapeFoco;
class TextBox;
class Timer;
class VOUsuario;
class Variant;
namespace db {
class Recordset;
}

// "ZAV - Login": what the point of sale shows first and again at each change
// of user. The cashier leaves, enters (user, password, opening date; the
// cash-register shift is found, offered or created, and the main window's
// sale menus follow the outcome) or leaves the terminal selling marked
// dispensings by itself. Three wrong passwords end the program, as does
// closing the window before a login handed over to the main window. The
// window object lives for the whole process: the count of tries survives
// its unloading.
class Senha : public Formulario {
    Q_OBJECT

public:
    // What the login reaches of the rest of the program.
    struct Ligacoes {
        // The main window: its menus are set by their names; shown and hidden here.
        QMainWindow* principal = nullptr;
        // Its load, run hidden when the login loads (schema upgrade, menus by activity).
        std::function<void()> carregarPrincipal;
        std::function<void()> atualizarStatusBar;
        // The start-up's folder routine (Vexo's), run again after each
        // login; it reports its own failures.
        std::function<bool()> verificarDiretorios;
        // The shift-change window, modal over the main window, after a new
        // shift of a company that hands responsibility over by shift change;
        // none until that window exists.
        std::function<void()> responsabilidadesCaixa;
        // The splash of the start-up, hidden and unloaded here; may be none.
        QWidget* splash = nullptr;
        // Ends the process at once.
        std::function<void()> encerrar;
        // The sale screen unloaded, and the automatic sale of the row on a
        // screen loaded afresh (not shown); none without a sale screen.
        std::function<void()> descarregarTelaDeVenda;
        std::function<bool(db::Recordset&)> venderAutomaticamente;
    };

    explicit Senha(Ligacoes ligacoes, QWidget* pai = nullptr);
    ~Senha() override;

    // The attempts to enter since the start or the last change of user; set
    // from a value of any type, kept as a byte.
    uint8_t Qt_Tentativas() const { return m_tentativas; }
    void setQt_Tentativas(const Variant& valor);
    bool Fl_ContinuarExecucao() const { return m_continuar; }
    void setFl_ContinuarExecucao(bool valor) { m_continuar = valor; }

    void OptEntrada_Click(int Index);
    void cmdOK_Click();
    // The cashier's login; a wrong user or password raises 0x80040202 after
    // its messages (the third one ends the program instead).
    void ModoZAV();
    bool HabilitaTodasOpcoes(bool Ic_CaixaAberto);
    void ConfigurarOpcoesAtividadeEconomica();
    void IniciaPrograma();
    void TerminaPrograma();
    // The shift the window names (date and sequence), found, the next one of
    // today offered when it is not open, or created for today; whether one
    // is open at the end. Ic_CaixaIncluido turns true when a row was inserted.
    bool AbrirCaixa(bool& Ic_CaixaIncluido);
    void RealcarFoco();

    // Every 5 s while the automatic choice stands: the oldest marked
    // dispensing of this computer sold in its cashier's name.
    void TimerEmissaoAutomatica_Timer();
    bool BaixaAutomaticaVenda();

    OptionButton& OptEntrada(int Index) const;
    Timer& TimerEmissaoAutomatica() const { return *m_timer; }
    QMenuBar& mnuFiscal() const { return *m_menuFiscal; }

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    // The point of sale's typing rules, so names and passwords are typed in
    // capitals; Enter and Esc walk the fields.
    void Form_KeyPress(int& KeyAscii) override;

private:
    void construirMenuFiscal();
    void abaixoDoMenu();
    void mnuFiscal_Click(const QString& entrada);
    void habilitarCampos(bool habilitados);
    // The lookup of the typed user, reopening a connection that can no
    // longer be used at most three times.
    void consultarUsuario();
    // The steps of the login after the count of the try.
    void entrar();
    bool porTrocaDeTurno() const;
    // Refuses an opening date too far back or in the future; false then.
    bool dataDeAberturaAceita();
    bool criarCaixa(bool& Ic_CaixaIncluido);
    // The main window's menu entry of that name.
    QAction& menu(const char* nome) const;
    // The handler's body under the window's error guard.
    template <class F>
    void protegido(const char* rotina, F&& corpo);
    void registrar(const char* rotina);
    // The user and shift of the dispensing's cashier become the module's.
    void assumirCaixaDoAbastecimento(db::Recordset& rs, const QString& conexao);

    Ligacoes m_ligacoes;
    uint8_t m_tentativas = 0;
    bool m_continuar = false;
    TextBox* m_usuario = nullptr;
    TextBox* m_senha = nullptr;
    TextBox* m_sequencial = nullptr;
    DTPicker* m_abertura = nullptr;
    ShapeFoco* m_foco = nullptr;
    Timer* m_timer = nullptr;
    QMenuBar* m_menuFiscal = nullptr;
};
