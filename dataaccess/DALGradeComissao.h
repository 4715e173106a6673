#pragma once

#include "DAL.h"
#include "VOGradeComissao.h"

// The commission grid of the user companies: one rate per customer group,
// product group and job function; the caller gives the whole key.
class DALGradeComissao : public DAL<VOGradeComissao> {
public:
    DALGradeComissao();

    // Every company's rows with the names of their customer group, product
    // group and function, by those names, read-only and bound to the shared
    // connection; a row whose group or function is missing is left out.
    db::Recordset rsTodosRegistros();
};
