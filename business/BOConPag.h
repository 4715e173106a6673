#pragma once

#include "BO.h"
#include "DALConPag.h"
#include "VOConPag.h"

// A customer's payment terms: up to five consecutive billing periods by day
// of the week (Sunday to Saturday) or of the month (1 to 31), or a fixed term.
class BOConPag : public BO<VOConPag, DALConPag> {
public:
    BOConPag();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void regrasDosPeriodos(FalhasDeValidacao& falhas) const;
};
