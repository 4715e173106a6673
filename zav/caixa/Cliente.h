#pragma once

#include "DialogoDoCaixa.h"

#include <cstdint>

class BOCliente;
class ComboBox;
class MaskEdBox;
class VOCliente;

// "Cliente (Inclusão)": a customer registered from the sale with a handful
// of fields, or, when its CPF/CNPJ already belongs to a customer of the
// company, that customer brought up to date if the cashier says so; a
// person of another role with the CPF/CNPJ becomes the customer. The
// opener reads the customer's code in Retorno after the modal display.
class Cliente : public DialogoDoCaixa {
    Q_OBJECT

public:
    explicit Cliente(BOSistema& sistema, QWidget* pai = nullptr);
    ~Cliente() override;

    // The customer saved or confirmed by the last "Gravar e fechar"; 0 before
    // one and after "Fechar sem gravar".
    int32_t Retorno() const { return m_retorno; }

    void No_TipoPessoa_Click();
    void Cd_Uf_Click();
    void Cd_IestRg_LostFocus();
    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;

private:
    // The screen's fields into the record; the credit situation only for a
    // new customer.
    void preencher(VOCliente& vo, bool novo) const;
    // The person of the document found by the record's lookup into the
    // record, as the customer to include under his code.
    void trazerPessoa(BOCliente& cliente) const;

    int32_t m_retorno = 0;
    ComboBox* m_tipo = nullptr;
    ComboBox* m_uf = nullptr;
    ComboBox* m_cidade = nullptr;
    MaskEdBox* m_documento = nullptr;
    MaskEdBox* m_inscricao = nullptr;
};
