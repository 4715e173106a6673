#pragma once

#include "BOCondEspecialPreco.h"
#include "EditingScreen.h"

class TextBox;

// "Preço diferenciado": the price one customer pays for one product of the
// company, as a discount or a surcharge on the table price (a percentage or
// an amount) or a fixed price. While the user types, the product's table
// price and the sale price the condition gives are shown beside it. The
// customer and the product can be pinned for the next record.
class CondEspecialPreco : public EditingScreen {
    Q_OBJECT

public:
    explicit CondEspecialPreco(QWidget* pai = nullptr);
    ~CondEspecialPreco() override;

    BOCondEspecialPreco& ObBOCondEspecialPreco() { return m_condicao; }

    void cmdBuscarDadosPersistidos_Click();
    void CalcularPrecoVenda();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;

private:
    void construir();
    void Cd_Cliente_Change();
    void Cd_Produto_Change();
    TextBox& caixa(const char* nome) const;

    BOCondEspecialPreco m_condicao;
};
