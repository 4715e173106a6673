#pragma once

#include "DAL.h"
#include "VOGradeComissao.h"

// The commission grid of the user company: one rate per customer group,
// product group and job function; the caller gives the whole key.
class DALGradeComissao : public DAL<VOGradeComissao> {
public:
    DALGradeComissao();
};
