#pragma once

#include "BO.h"
#include "DALGrupoProduto.h"
#include "VOGrupoProduto.h"

// A product group; Incluir generates its code.
class BOGrupoProduto : public BO<VOGrupoProduto, DALGrupoProduto> {
public:
    BOGrupoProduto();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
