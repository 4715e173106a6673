#pragma once

#include "BO.h"
#include "DALGradeComissao.h"
#include "VOGradeComissao.h"

// One cell of the sellers' commission grid. Every edit type, a query
// included, needs the customer group, the product group and the job function.
class BOGradeComissao : public BO<VOGradeComissao, DALGradeComissao> {
public:
    BOGradeComissao() : BO("BOGradeComissao") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
