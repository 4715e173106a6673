#pragma once

#include "DALLista.h"

#include <cstdint>

class VOCaixa;
class VOTipoRecebimento;

// The receipts a cash withdrawal may still take.
class DALRecebimentos : public DALLista {
public:
    // The receipts of the shift and type, of every printer, that no
    // withdrawal took (withdrawal number 0), by number, for the system
    // record's company; open on the caller's connection.
    db::Recordset& ConsultarRecebimentosNaoSangradosDoCaixa(const VOCaixa& ObVOCaixa,
                                                            const VOTipoRecebimento& ObVOTipoRecebimento,
                                                            uint8_t No_Impressora);
};
