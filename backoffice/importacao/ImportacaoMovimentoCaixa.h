#pragma once

#include "Formulario.h"

#include <cstdint>
#include <memory>

class BOPDV;
class ComboBox;

// "Importação de Vendas": a terminal of the user company, an opening date
// and one of the shifts its own database holds for that date, copied into
// the station's database.
class ImportacaoMovimentoCaixa : public Formulario {
    Q_OBJECT

public:
    explicit ImportacaoMovimentoCaixa(QWidget* pai = nullptr);
    ~ImportacaoMovimentoCaixa() override;

    void cmdImportar_Click();
    void cmdCancelar_Click();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    // The first control of the tab order takes the focus at each showing.
    void showEvent(QShowEvent* e) override;

private:
    void BuscarCaixas();
    void Cd_ZAV_Change();
    void listarCaixas();
    // The terminal's record read under the bracket `rotulo`.
    std::unique_ptr<BOPDV> consultarTerminal(int32_t Cd_ZAV, const QString& rotulo) const;
    // The chosen entry's item data; a list with none chosen raises 381.
    int32_t escolhido(const char* lista, const QString& texto) const;
    ComboBox& lista(const char* nome) const;

    // The terminal whose database failed to list its shifts: reported once,
    // it is not read again for each date typed until the terminal changes.
    int32_t m_terminalSemLista = 0;
};
