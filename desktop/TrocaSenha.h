#pragma once

#include "TelaDeConfiguracao.h"

class BOUsuario;
class TextBox;

// "Troca senha": the logged-in user replaces his password. The current one
// is checked against the stored digest, the new one typed twice; the user's
// row then keeps only the new digest. Nothing is loaded: the fields open
// empty and are cleared when the screen closes.
class TrocaSenha : public TelaDeConfiguracao {
    Q_OBJECT

public:
    TrocaSenha(BOSistema& sistema, BOUsuario& usuario, GravadorDeLogDeErros& gravador, QColor corDoFoco,
               QWidget* pai = nullptr);

    void cmdGravarFechar_Click() override;

protected:
    bool Form_Load() override { return true; }
    void Form_Unload(bool& Cancel) override;

private:
    bool confere();
    void gravar();

    BOUsuario& m_usuario;
    TextBox* m_senhaAtual = nullptr;
    TextBox* m_novaSenha1 = nullptr;
    TextBox* m_novaSenha2 = nullptr;
};
