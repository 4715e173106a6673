#pragma once

#include "Formulario.h"

#include <QString>
#include <cstdint>
#include <functional>

class ComboBox;
class OptionButton;
class QMainWindow;
class ShapeFoco;
class TextBox;
class Variant;

// The back office's login: leave, or enter as a user of one of the user
// companies, by name or by employee code. Three wrong passwords end the
// program, as does closing the window before a login handed over to the
// main window. The window object lives for the whole process: the count of
// tries survives its unloading.
class Senha : public Formulario {
    Q_OBJECT

public:
    // What the login reaches of the rest of the program.
    struct Ligacoes {
        QMainWindow* principal = nullptr;
        // The main window's load, run hidden the first time the login loads.
        std::function<void()> carregarPrincipal;
        std::function<void()> atualizarStatusBar;
        std::function<void()> configurarOpcoesDaAtividadeEconomica;
        // The start-up's splash, hidden and unloaded here; may be none.
        QWidget* splash = nullptr;
        // Ends the process at once.
        std::function<void()> encerrar;
    };

    explicit Senha(Ligacoes ligacoes, QWidget* pai = nullptr);
    ~Senha() override;

    uint8_t Qt_Tentativas() const { return m_tentativas; }
    void setQt_Tentativas(const Variant& valor);
    bool Fl_ContinuarExecucao() const { return m_continuar; }
    void setFl_ContinuarExecucao(bool valor) { m_continuar = valor; }

    void OptEntrada_Click(int Index);
    void cmdOK_Click();
    // The login; a wrong user or password raises 0x80040202 after its
    // message (the third one ends the program instead).
    void ModoVarnelo();
    void IniciaPrograma();
    void TerminaPrograma();

    OptionButton& OptEntrada(int Index) const;

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void showEvent(QShowEvent* e) override;

private:
    void habilitarCampos(bool habilitados);
    void entrar();
    // The user's lookup, reopening a connection found dropped at most three
    // times in one attempt.
    void consultarUsuario();
    void RealcaFoco();
    template <class F> void protegido(const char* rotina, F&& corpo);
    void registrar(const char* rotina);

    Ligacoes m_ligacoes;
    uint8_t m_tentativas = 0;
    bool m_continuar = false;
    ComboBox* m_empresa = nullptr;
    TextBox* m_usuario = nullptr;
    TextBox* m_senha = nullptr;
    ShapeFoco* m_foco = nullptr;
};
