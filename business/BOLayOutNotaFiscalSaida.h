#pragma once

#include "BO.h"
#include "DALLayOutNotaFiscalSaida.h"
#include "VOLayOutNotaFiscalSaida.h"

// A company's outgoing-invoice print layout. Every record passes Validar: a
// missing key is the data access's refusal.
class BOLayOutNotaFiscalSaida : public BO<VOLayOutNotaFiscalSaida, DALLayOutNotaFiscalSaida> {
public:
    BOLayOutNotaFiscalSaida();

protected:
    // Neither the responsibilities nor the layout's release are written.
    void alterarLinha(bool Ic_Salvando) override;
};
