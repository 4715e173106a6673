#pragma once

#include "BO.h"
#include "DALGradeComissao.h"
#include "VOGradeComissao.h"

namespace db {
class Recordset;
}

// One cell of the sellers' commission grid. Every edit type, a query
// included, needs the customer group, the product group and the job
// function; all but an insert the company, which the insert fills in.
class BOGradeComissao : public BO<VOGradeComissao, DALGradeComissao> {
public:
    BOGradeComissao() : BO("BOGradeComissao") {}

    // Every company's rows by the names of their codes and the rate; the
    // caller holds the connection while it reads them.
    db::Recordset rsTodosRegistros();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // A row refused for its company alone is inserted under the user company.
    bool levaAInclusao(int32_t numero) const override;
};
