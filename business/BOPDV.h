#pragma once

#include "BO.h"
#include "DALPDV.h"
#include "VOPDV.h"

// A point-of-sale terminal of a user company and where its own database is.
// An insert needs neither key: the row takes the user company and the
// terminal code comes from the sequencer.
class BOPDV : public BO<VOPDV, DALPDV> {
public:
    BOPDV();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
