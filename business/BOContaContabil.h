#pragma once

#include "BO.h"
#include "DALContaContabil.h"
#include "VOContaContabil.h"

// One account of a user company's chart of accounts; the caller gives the
// code.
class BOContaContabil : public BO<VOContaContabil, DALContaContabil> {
public:
    BOContaContabil() : BO("BOContaContabil") {}

    // The data access's set as it comes; the caller opens the connection.
    db::Recordset rsContas();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
