#pragma once

#include "BOAbastecimento.h"
#include "EditingScreen.h"

// "Abastecimento": one dispensing looked up by its code, every column shown
// read-only but the calibration mark, edited through the main window's
// toolbar. A settled dispensing is neither changed nor deleted, and only a
// typed-in one is deleted; both tests read the row again, locked, inside
// the conclusion's transaction, so a sale made after the look-up wins.
class Abastecimento : public EditingScreen {
    Q_OBJECT

public:
    explicit Abastecimento(QWidget* pai = nullptr);
    ~Abastecimento() override;

    BOAbastecimento& ObBOAbastecimento() { return m_abastecimento; }

    void antesDeConcluir() override;
    void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;

private:
    void construir();
    void carregarListas();
    // The refusals of an alteration or a deletion, on the row as stored now.
    void conferirRegistroGravado(int32_t andamento);

    BOAbastecimento m_abastecimento;
};
