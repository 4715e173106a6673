#pragma once

#include "BO.h"
#include "DALTributosDespesa.h"
#include "VOTributosDespesa.h"

// One tax line of an expense: the items of one CFOP, ICMS situation and
// rate. Validating for a write rewrites the situation in the record as its
// three-digit code, kept whatever the verdict.
class BOTributosDespesa : public BO<VOTributosDespesa, DALTributosDespesa> {
public:
    BOTributosDespesa() : BO("BOTributosDespesa") {}

    // The code a situation's text stands for: its leading number (blanks,
    // tabs and line feeds skipped, "." the decimal point), rounded half away
    // from zero, at least three digits after any sign; "000" without one.
    static QString codigoDaSituacao(const QString& texto);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
