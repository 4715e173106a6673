#pragma once

#include "DialogoDoCaixa.h"

#include <QString>
#include <memory>

class BOProdutoTransferencia;
class TextBox;

// "Transferência de Embalagem": stock moved from one product to the same
// goods in another packaging under the pair's transfer rule. The out product
// comes by bar code, code or search; when it has a single rule the in product
// comes from it; the in quantity is always the out quantity times the rule's
// factor. Concluir writes the two ledger movements and the transfer row in
// one transaction, or nothing.
class ItemTransfEmbalagem : public DialogoDoCaixa {
    Q_OBJECT

public:
    explicit ItemTransfEmbalagem(BOSistema& sistema, QWidget* pai = nullptr);
    ~ItemTransfEmbalagem() override;

    void Cd_CodBarrasBaixa_LostFocus();
    void Cd_CodBarrasEntrada_LostFocus();
    void Cd_ProdutoBaixa_Change();
    void Cd_ProdutoBaixa_LostFocus();
    void Cd_ProdutoEntrada_Change();
    void Cd_ProdutoEntrada_LostFocus();
    void CalculaQtEntradaPelaSaida();
    void cmdConcluir_Click();
    void cmdCancelar_Click();
    void LimparTransferencia();

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    // One line of the screen: bar code, code, name and price fields.
    struct Linha {
        TextBox* codBarras;
        TextBox* codigo;
        TextBox* nome;
        TextBox* preco;
    };
    // The product of the bar code (or, when porCodigo, of the code) shown on
    // the line; false when there is none, other failures raised.
    bool consultarProduto(Linha& linha, bool porCodigo, const char* rotina);
    // The out product's rules: the single one names the in product.
    void avaliarProdutoBaixa(bool avisarSeNaoEncontrar);
    void consultarProdutoEntrada(bool avisarSeNaoEncontrar);
    void produtoNaoEncontrado();
    // The first failing field check's message and field; false then.
    bool camposValidos();
    void consultarRegra(const char* rotina);
    void aoGanharFoco(QObject* campo);
    void aoPerderFoco(QObject* campo);

    std::unique_ptr<BOProdutoTransferencia> m_transferencia;
    QString m_controleDigitado;
    bool m_transferenciaUnica = false;
    Linha m_baixa{};
    Linha m_entrada{};
    TextBox* m_qtBaixa = nullptr;
    TextBox* m_qtEntrada = nullptr;
};
