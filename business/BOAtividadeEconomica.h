#pragma once

#include "BO.h"
#include "DALAtividadeEconomica.h"
#include "VOAtividadeEconomica.h"

// An economic activity; the programs keep the company's one to shape their
// menus by whether it sells fuels.
class BOAtividadeEconomica : public BO<VOAtividadeEconomica, DALAtividadeEconomica> {
public:
    BOAtividadeEconomica();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
