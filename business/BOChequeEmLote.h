#pragma once

#include "BO.h"
#include "DALChequeEmLote.h"
#include "VOChequeEmLote.h"

// One received cheque placed in an outgoing cheque batch, with the day it
// clears; the caller gives the whole key.
class BOChequeEmLote : public BO<VOChequeEmLote, DALChequeEmLote> {
public:
    BOChequeEmLote() : BO("BOChequeEmLote") {}

protected:
    // Every edit type needs the key and the clearing date alike.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
