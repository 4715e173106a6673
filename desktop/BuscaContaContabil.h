#pragma once

#include "Formulario.h"

#include <cstdint>

class BOSistema;
class GravadorDeLogDeErros;
class QTreeWidgetItem;

// The chart-of-accounts picker ("Pesquisar Conta (Receita/Despesa)"): the
// tree of the logged-in company's accounts, only those under
// Cd_Nivel1Mostrar when it is not 0. A level-3 account is chosen by a double
// click or Enter on it and the dialog hides with its code in
// Cd_ContaContabil; "&Fechar" hides it with 0. The tree is read when the
// dialog loads, under a connection bracket of its own; a failure is logged
// and shown, and leaves the tree empty.
class BuscaContaContabil : public Formulario {
    Q_OBJECT

public:
    BuscaContaContabil(BOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai = nullptr);

    uint8_t Cd_Nivel1Mostrar = 0;
    int32_t Cd_ContaContabil = 0;

protected:
    bool Form_Load() override;

private:
    void carregarArvore();
    void escolher(QTreeWidgetItem* item);

    BOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
};
