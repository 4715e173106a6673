#pragma once

#include "DialogoDoCaixa.h"
#include "EstacaoDoCaixa.h"

#include <memory>

class BORecebimento;
class Currency;
class ComboBox;
class TextBox;

// "Suprimento": money put into the open shift's drawer. One cash receipt
// marked as a supply is inserted and the printer's supply document printed
// under the chosen type's name; the row is committed only once the printer's
// coupon counter moved.
class Suprimento : public DialogoDoCaixa {
    Q_OBJECT

public:
    explicit Suprimento(EstacaoDoCaixa estacao, QWidget* pai = nullptr);
    ~Suprimento() override;

    void Vl_Total_GotFocus();
    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void showEvent(QShowEvent* e) override;

private:
    void IniciarObjetosBO();
    // The receipt record filled as the supply row of the amount.
    void prepararRecebimento(const Currency& valor);
    void habilitarBotoes(bool habilitar);

    EstacaoDoCaixa m_estacao;
    std::unique_ptr<BORecebimento> m_recebimento;
    ComboBox* m_tipo = nullptr;
    TextBox* m_valor = nullptr;
};
