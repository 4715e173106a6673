#pragma once

#include "CouponScreenBase.h"

// "Ajuste Operação Cupom Fiscal": the sale condition of one issued coupon
// changed, with a few of its identification fields, by the cash-closing
// screen's user. Shown modally; the opener reads Ic_Cancelado once it hid.
// Saving hands the coupon to BOCupomFiscal::Ajustar in one transaction, which
// decides by the stored and the new condition what is written.
class AjusteOperacaoCupomFiscal : public CouponScreenBase {
    Q_OBJECT

public:
    explicit AjusteOperacaoCupomFiscal(QWidget* pai = nullptr);
    ~AjusteOperacaoCupomFiscal() override;

    // True after "&Fechar sem gravar" or a close by the window's frame, false
    // after a save that raised nothing.
    bool Ic_Cancelado = false;

    // The alteration concluded through the form-editing routines.
    void antesDeConcluir() override;

    void cmdBuscarDadosPersistidos_Click();
    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();
    // "?" opens the customer search.
    void Cd_Cliente_KeyPress(int& KeyAscii);
    void SSTab1_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void Form_Activate() override;
    bool teclaDoSeletorDeData(QWidget& seletor, int KeyCode) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void CarregarCondicoesDeVenda();
    // The screen's fields the save takes, into the coupon reloaded from the database.
    void copiarCamposDaTela();
    void gravar();
};
