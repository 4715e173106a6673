#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QString>
#include <cstdint>
#include <functional>

class CheckBox;
class ComboBox;
class MaskEdBox;
class TextBox;

// "Liberação de bico para abastecimento": releases one nozzle for one
// fuelling. The cashier types the password of the open shift's employee,
// the payment kind and what that kind needs; the release process gives its
// verdict and, once the cashier confirms, authorises the nozzle's pump row
// and logs the release. Nozzles handed over at shift change are refused.
class ResponsabilidadesBico : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    // The main window's display of a sale message file (an RTF of the shared
    // folder) under a title; it shows nothing when the file is missing or empty.
    using MostrarMensagemRTTF = std::function<void(const QString& arquivo, const QString& titulo)>;

    // Cd_Bomba not 0: that nozzle, filled in and locked (opened from the pump monitor).
    explicit ResponsabilidadesBico(uint8_t Cd_Bomba, MostrarMensagemRTTF mensagem = {}, QWidget* pai = nullptr);

    void No_TipoPagamento_Click();
    void Cd_Tipo0_Click();
    void Cd_Veiculo_LostFocus();
    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;

private:
    void habilitar(std::initializer_list<const char*> campos, bool habilitado);
    void baixaAutomatica(bool habilitada);
    void normalizarCampos();
    // Refuses a nozzle whose responsibility passes at shift change.
    void conferirBico();
    uint8_t bico() const;
    QString cmc7() const;
    int tipoPagamento() const;
    void gravar();

    MostrarMensagemRTTF m_mensagem;
    TextBox* m_senha = nullptr;
    ComboBox* m_pagamento = nullptr;
    MaskEdBox* m_cmc7 = nullptr;
    ComboBox* m_tipoPessoa = nullptr;
    MaskEdBox* m_documento = nullptr;
    MaskEdBox* m_vencimento = nullptr;
    TextBox* m_placa = nullptr;
    TextBox* m_hodometro = nullptr;
    TextBox* m_bico = nullptr;
    TextBox* m_valor = nullptr;
    TextBox* m_desconto = nullptr;
    CheckBox* m_baixaAutomatica = nullptr;
};
