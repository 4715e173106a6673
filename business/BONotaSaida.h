#pragma once

#include "BO.h"
#include "DALNotaSaida.h"
#include "VONotaSaida.h"

#include <memory>

class BOItemNotaSaida;

// An invoice the station issues; read by the coupon that carries it. A new
// invoice takes its number and sequence number from the general sequencer.
class BONotaSaida : public BO<VONotaSaida, DALNotaSaida> {
public:
    BONotaSaida();
    ~BONotaSaida() override;

    // Also hands the system object to the working item object.
    void setObBOSistema(BOSistema* sistema) override;

    // The working item object callers fill and insert item by item; returned
    // as held.
    BOItemNotaSaida& ObBOItemNotaSaida() const { return *m_item; }
    void setObBOItemNotaSaida(std::shared_ptr<BOItemNotaSaida> item);

    // The header's totals of goods and services, ICMS and ISS bases and
    // values, and the net total with freight, IPI and other expenses, from
    // the invoice's stored items; on the caller's connection, writing nothing.
    void CalcularValores();

    // Deletes the invoice's row (1) or cancels it, keeping the row without
    // its receivable (2); its items go either way.
    void Excluir(CdTipoExclusao No_TipoExclusao = CdTipoExclusaoLogica);

private:
    std::shared_ptr<BOItemNotaSaida> m_item;
};
