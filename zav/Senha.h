#pragma once

#include "JanelaDeSenha.h"

#include <QString>
#include <functional>

class DTPicker;
class QMenuBar;
class Timer;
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
class Senha : public JanelaDeSenha {
    Q_OBJECT

public:
    // Besides the window's own: the main window's menus are set here by
    // their names, and its load upgrades the schema and sets them by activity.
    struct Ligacoes : JanelaDeSenha::Ligacoes {
        // The start-up's folder routine (Vexo's), run again after each
        // login; it reports its own failures.
        std::function<bool()> verificarDiretorios;
        // The shift-change window, modal over the main window, after a new
        // shift of a company that hands responsibility over by shift change;
        // none until that window exists.
        std::function<void()> responsabilidadesCaixa;
        // The sale screen unloaded, and the automatic sale of the row on a
        // screen loaded afresh (not shown); none without a sale screen.
        std::function<void()> descarregarTelaDeVenda;
        std::function<bool(db::Recordset&)> venderAutomaticamente;
    };

    explicit Senha(Ligacoes ligacoes, QWidget* pai = nullptr);
    ~Senha() override;

    void OptEntrada_Click(int Index) override;
    // The cashier's login; a wrong user or password raises 0x80040202 after
    // its messages (the third one ends the program instead).
    void ModoZAV();
    bool HabilitaTodasOpcoes(bool Ic_CaixaAberto);
    void ConfigurarOpcoesAtividadeEconomica();
    // The shift the window names (date and sequence), found, the next one of
    // today offered when it is not open, or created for today; whether one
    // is open at the end. Ic_CaixaIncluido turns true when a row was inserted.
    bool AbrirCaixa(bool& Ic_CaixaIncluido);

    // Every 5 s while the automatic choice stands: the oldest marked
    // dispensing of this computer sold in its cashier's name.
    void TimerEmissaoAutomatica_Timer();
    bool BaixaAutomaticaVenda();

    Timer& TimerEmissaoAutomatica() const { return *m_timer; }
    QMenuBar& mnuFiscal() const { return *m_menuFiscal; }

protected:
    bool Form_Load() override;
    // The point of sale's typing rules, so names and passwords are typed in
    // capitals; Enter and Esc walk the fields.
    void Form_KeyPress(int& KeyAscii) override;
    void modoDoPrograma() override { ModoZAV(); }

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
    // The user and shift of the dispensing's cashier become the module's.
    void assumirCaixaDoAbastecimento(db::Recordset& rs, const QString& conexao);

    // The point of sale's own links (those of the window sit in the base).
    Ligacoes m_doPonto;
    TextBox* m_sequencial = nullptr;
    DTPicker* m_abertura = nullptr;
    Timer* m_timer = nullptr;
    QMenuBar* m_menuFiscal = nullptr;
};
