#pragma once

#include "JanelaDeSenha.h"

#include <functional>

class ComboBox;

// The back office's login: leave, or enter as a user of one of the user
// companies, by name or by employee code. Three wrong passwords end the
// program, as does closing the window before a login handed over to the
// main window. The window object lives for the whole process: the count of
// tries survives its unloading.
class Senha : public JanelaDeSenha {
    Q_OBJECT

public:
    struct Ligacoes : JanelaDeSenha::Ligacoes {
        std::function<void()> configurarOpcoesDaAtividadeEconomica;
    };

    explicit Senha(Ligacoes ligacoes, QWidget* pai = nullptr);
    ~Senha() override;

    void OptEntrada_Click(int Index) override;
    // The login; a wrong user or password raises 0x80040202 after its
    // message (the third one ends the program instead).
    void ModoVarnelo();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void showEvent(QShowEvent* e) override;
    void modoDoPrograma() override { ModoVarnelo(); }
    // The password cleared and the window unloaded under the main window.
    void aoMostrarPrincipal() override;

private:
    void habilitarCampos(bool habilitados);
    void entrar();
    // The user's lookup, reopening a connection found dropped at most three
    // times in one attempt.
    void consultarUsuario();

    std::function<void()> m_configurarOpcoesDaAtividadeEconomica;
    ComboBox* m_empresa = nullptr;
};
