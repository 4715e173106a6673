#pragma once

#include "BO.h"
#include "DALPagamentoDeDespesa.h"
#include "VOPagamentoDeDespesa.h"

#include <memory>

class BOPagamento;

// Which expense a payment pays: the link row alone, never the payment.
// Queries and deletes are never refused here, so a link can be read or
// deleted by a part of its key.
class BOPagamentoDeDespesa : public BO<VOPagamentoDeDespesa, DALPagamentoDeDespesa> {
public:
    BOPagamentoDeDespesa();
    ~BOPagamentoDeDespesa() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The payment of the link's number in the user company, looked up again
    // only when it is another; reset when there is none.
    BOPagamento& ObBOPagamento() const;
    void setObBOPagamento(std::shared_ptr<BOPagamento> pagamento);

    // Whether a link of the key's first complete form exists; the record then
    // holds it.
    bool Existe() override { return existeLendo(); }

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarPagamento() const;

    std::shared_ptr<BOPagamento> m_pagamento;
};
