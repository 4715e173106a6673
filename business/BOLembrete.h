#pragma once

#include "BO.h"
#include "DALLembrete.h"
#include "VOLembrete.h"

// A reminder a user keeps about a person, under the user company and the
// reminder's code, which the caller gives.
class BOLembrete : public BO<VOLembrete, DALLembrete> {
public:
    BOLembrete();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
