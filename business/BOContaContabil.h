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
    // The names of the account's three levels in the chart of the system's
    // user company, joined by " . "; a missing level adds nothing.
    QString DescricaoNiveisConta();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
