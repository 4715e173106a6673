#pragma once

#include "BO.h"
#include "DALPagamentoDeDespesa.h"
#include "VOPagamentoDeDespesa.h"

// Which expense a payment pays: the link row alone, never the payment.
// Queries and deletes are never refused here, so a link can be read or
// deleted by a part of its key.
class BOPagamentoDeDespesa : public BO<VOPagamentoDeDespesa, DALPagamentoDeDespesa> {
public:
    BOPagamentoDeDespesa() : BO("BOPagamentoDeDespesa") {}

    // Whether a link of the key's first complete form exists; the record then
    // holds it.
    bool Existe() override { return existeLendo(); }

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
