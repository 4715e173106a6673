#pragma once

#include "BO.h"
#include "DALCarCob.h"
#include "VOCarCob.h"

// A collection portfolio of a user company's receivables. An insert needs
// only the name: the row takes the user company and the code comes from the
// sequencer.
class BOCarCob : public BO<VOCarCob, DALCarCob> {
public:
    BOCarCob();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
