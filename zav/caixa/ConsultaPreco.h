#pragma once

#include "DialogoDoCaixa.h"

#include <memory>

class BOProduto;
class TextBox;

// "Consulta Preço": a product's name and price, by its bar code, shown in
// large letters on the display panel for the customer at the counter. Enter
// (a scanner ends each code with it) runs the query; nothing is written.
class ConsultaPreco : public DialogoDoCaixa {
    Q_OBJECT

public:
    explicit ConsultaPreco(BOSistema& sistema, QWidget* pai = nullptr);
    ~ConsultaPreco() override;

    void cmdConsultar_Click();
    // The bar code as the last-code field shows it: one digit, two blanks,
    // six digits, two blanks, six digits; a shorter code fills the places
    // from the left.
    static QString codigoNoPadrao(const QString& codigo);

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void ConsultarPreco();
    // 0 the prompt, 1 the product found; a blank name with a short price
    // gives way to the company's message.
    void ComunicarComCliente(int tipo);

    std::unique_ptr<BOProduto> m_produto;
    TextBox* m_codBarras = nullptr;
    TextBox* m_produtoCodigo = nullptr;
};
