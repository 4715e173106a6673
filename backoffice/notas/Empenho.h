#pragma once

#include "BOEmpenho.h"
#include "BOItemEmpenho.h"
#include "EditingScreen.h"

class TextBox;

// "Empenho": what one customer may take, product by product, at the unit
// prices agreed. The header is edited through the main window's toolbar;
// its total is the stored items', never typed.
class Empenho : public EditingScreen {
    Q_OBJECT

public:
    explicit Empenho(QWidget* pai = nullptr);
    ~Empenho() override;

    BOEmpenho& ObBOEmpenho() { return m_empenho; }
    BOItemEmpenho& ObBOItemEmpenho() { return m_item; }

    void Concluir() override;
    void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void construir();
    void Cd_Cliente_Change();
    void Id_Empenho_KeyPress();
    void Cd_Cliente_KeyPress();
    void Vl_Total_LostFocus();
    TextBox& caixa(const char* nome) const;

    BOEmpenho m_empenho;
    BOItemEmpenho m_item;
};
