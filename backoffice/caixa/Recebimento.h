#pragma once

#include "BORecebimento.h"
#include "EditingScreen.h"

class ComboBox;
class TextBox;

// "Recebimento": one receipt, above all a cheque taken outside the till,
// inserted or queried (altered with the cash closing's right), never
// deleted or printed. A cheque receipt records its cheque as not consulted
// before the receipt is concluded.
class Recebimento : public EditingScreen {
    Q_OBJECT

public:
    explicit Recebimento(QWidget* pai = nullptr);
    ~Recebimento() override;

    BORecebimento& ObBORecebimento() { return m_recebimento; }

    void antesDeConcluir() override;
    QString Avisos() override;
    void Imprimir() override;

    void Cd_TipoRecebimento_Change();
    void Tp_Operacao_Change();
    void Cd_Cmc7Rec_Change();
    void Vl_Recebimento_Change();
    void Cd_Caixa_Change();
    void No_Recebimento_KeyPress(int& KeyAscii);
    void Vl_Recebimento_GotFocus();
    void Vl_Recebimento_LostFocus();
    void Dt_Recebimento_LostFocus();
    void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;

private:
    void construir();
    void ligarEventos();
    void HabilitarCamposDoCheque();
    void mascararDocumento(const char* tipo, const char* documento);
    void IncluirConsultaChequeForaDoCaixa();
    void carregarTipos(const QString& condicao);
    TextBox& texto(const char* nome) const;
    ComboBox& lista(const char* nome) const;

    BORecebimento m_recebimento;
};
