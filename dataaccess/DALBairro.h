#pragma once

#include "DAL.h"
#include "VOBairro.h"

// The districts, one register for every company; the code is generated. The
// city code is stored as given, never checked.
class DALBairro : public DAL<VOBairro> {
public:
    DALBairro();

protected:
    QString origemDaInclusao() const override;
};
