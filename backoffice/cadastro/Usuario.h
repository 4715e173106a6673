#pragma once

#include "EditingScreen.h"

#include <functional>
#include <memory>

class BOUsuario;
class TabbedPages;
class TextBox;

// "Usuário": the logins of the current user company, each with the
// employee it stands for and its rights, one box per right on the pages
// of the rights grid. A new user gets the initial password of the settings,
// and "Reiniciar Senha" puts an altered user's password back to it; only
// the digest is stored.
class Usuario : public EditingScreen {
    Q_OBJECT

public:
    explicit Usuario(QWidget* pai = nullptr);
    ~Usuario() override;

    BOUsuario& ObBOUsuario() const { return *m_usuario; }
    void setObBOUsuario(std::shared_ptr<BOUsuario> usuario) { m_usuario = std::move(usuario); }

    void antesDeConcluir() override;
    void depoisDaGravacao(int32_t andamento) override;

    void Cd_Funcionario_Change();
    void Cd_Usuario_KeyPress(int& KeyAscii);
    void Cd_Funcionario_KeyPress(int& KeyAscii);
    void cmdBuscarDadosPersistidos_Click();
    void cmdReiniciarSenha_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construir();
    void construirGrade();
    void ligarEventos();
    TextBox& texto(const char* nome) const;
    // The initial password into Ds_Senha, the record and its digest into Ds_CriptoSenha.
    void porSenhaInicial();

    std::shared_ptr<BOUsuario> m_usuario;
    TabbedPages* m_guias = nullptr;
};
