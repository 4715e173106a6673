#pragma once

#include "BO.h"
#include "DALContaDRE.h"
#include "VOContaDRE.h"

namespace db {
class Recordset;
}

// One line of a user company's income-statement chart, in a tree of up to
// three levels.
class BOContaDRE : public BO<VOContaDRE, DALContaDRE> {
public:
    BOContaDRE() : BO("BOContaDRE") {}

    // The record's company's entries by level, only those under its first
    // level when set; the caller holds the connection.
    db::Recordset rsContas();
    // The names of the record's levels joined by " . ".
    QString DescricaoNiveisConta();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
