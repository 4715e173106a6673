#pragma once

#include "DAL.h"
#include "VOUF.h"

// The federal states; the caller gives the code. With no code a state is
// found by its abbreviation.
class DALUF : public DAL<VOUF> {
public:
    DALUF();

protected:
    QString origemDaInclusao() const override;
};
