#pragma once

#include "EditingScreen.h"

#include <memory>

class BOProduto;
class BOProdutoTransferencia;
class TextBox;

// "Transferencia de Embalagem": how one unit of a product written off
// becomes units of the product entered, and whether the stock routines make
// the transfer by themselves; keyed by the pair of products.
class ProdutoTransferencia : public EditingScreen {
    Q_OBJECT

public:
    explicit ProdutoTransferencia(QWidget* pai = nullptr);
    ~ProdutoTransferencia() override;

    BOProdutoTransferencia& ObBOProdutoTransferencia() const { return *m_regra; }

    // Refuses a rule left on "SELECIONE ->" before the framework concludes.
    void antesDeConcluir() override;
    void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;

private:
    void construir();
    TextBox& texto(const char* nome) const;
    // The rule's code of that role follows its box, and the name box shows
    // that product's name.
    void mostrarProduto(const char* codigo, const char* nome, int32_t& chave,
                        BOProduto& (BOProdutoTransferencia::*produto)() const);
    void buscarProduto(int& KeyAscii, const char* campo, bool daEmpresa);

    std::shared_ptr<BOProdutoTransferencia> m_regra;
};
