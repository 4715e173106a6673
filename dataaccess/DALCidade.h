#pragma once

#include "DAL.h"
#include "VOCidade.h"

// The cities, one register for every company; the code is generated. The
// state code is stored as given, never checked.
class DALCidade : public DAL<VOCidade> {
public:
    DALCidade();

protected:
    QString origemDaInclusao() const override;
};
