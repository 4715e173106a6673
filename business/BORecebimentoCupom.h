#pragma once

#include "BO.h"
#include "DALRecebimentoCupom.h"
#include "VORecebimentoCupom.h"

// The link of a receipt to the fiscal coupon it pays. All five fields are
// the link's identity, so every edit needs them all, and saving a link that
// exists rewrites the same values.
class BORecebimentoCupom : public BO<VORecebimentoCupom, DALRecebimentoCupom> {
public:
    BORecebimentoCupom();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
