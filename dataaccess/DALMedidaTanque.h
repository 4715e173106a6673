#pragma once

#include "DAL.h"
#include "VOMedidaTanque.h"

// The strapping tables, shared by every user company. Consultar is a lookup,
// not a read by key: it answers the step at or below the record's height, so
// the record comes back with the step's height and litres.
class DALMedidaTanque : public DAL<VOMedidaTanque> {
public:
    DALMedidaTanque();

protected:
    db::Recordset abrirDaConsulta(const QStringList& chave) const override;
    QString origemDaInclusao() const override;
};
