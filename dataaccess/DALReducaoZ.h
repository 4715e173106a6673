#pragma once

#include "DAL.h"
#include "VOReducaoZ.h"

// The reductions Z of the printers, one row per company, movement day and
// printer.
class DALReducaoZ : public DAL<VOReducaoZ> {
public:
    DALReducaoZ();

    // Reads into the record the company's printer reduction of the latest
    // movement day; 0x80040202 without one, the record left as it was.
    VOReducaoZ& ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora);
};
