#pragma once

#include "BO.h"
#include "DALGrupoCliente.h"
#include "VOGrupoCliente.h"

// A customer group, one list for every company. An insert takes the code
// from the sequencer, whatever the record held.
class BOGrupoCliente : public BO<VOGrupoCliente, DALGrupoCliente> {
public:
    BOGrupoCliente();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
