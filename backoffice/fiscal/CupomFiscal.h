#pragma once

#include "CouponScreenBase.h"

// "Cupom Fiscal" of the back office: an issued coupon looked up by its key,
// with its names, items and receipts, edited through the main window's
// toolbar. An alteration changes only the approval of a card-credit
// coupon's card sale, stored as that sale's own record; there is no
// insertion and no deletion.
class CupomFiscal : public CouponScreenBase {
    Q_OBJECT

public:
    explicit CupomFiscal(QWidget* pai = nullptr);
    ~CupomFiscal() override;

    // The card sale's approval stored while altering; nothing else is written.
    void Concluir() override;

    void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    bool camposDoCupomEditaveis() const override { return false; }

private:
    // A card sale's approval read and shown as stored now, guarded for the
    // alteration's check.
    void lerAprovacao();
};
