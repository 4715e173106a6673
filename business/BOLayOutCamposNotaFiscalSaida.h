#pragma once

#include "BO.h"
#include "DALLayOutCamposNotaFiscalSaida.h"
#include "VOLayOutCamposNotaFiscalSaida.h"

// Where one named field of a company's outgoing invoice is printed. Every
// record passes Validar: a missing key is the data access's refusal.
class BOLayOutCamposNotaFiscalSaida : public BO<VOLayOutCamposNotaFiscalSaida, DALLayOutCamposNotaFiscalSaida> {
public:
    BOLayOutCamposNotaFiscalSaida();

protected:
    // Neither the responsibilities nor the field's release are written.
    void alterarLinha(bool Ic_Salvando) override;
};
