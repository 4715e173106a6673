#pragma once

#include "BO.h"
#include "DALReducaoZ.h"
#include "VOReducaoZ.h"

// A printer's reduction Z of one movement day.
class BOReducaoZ : public BO<VOReducaoZ, DALReducaoZ> {
public:
    BOReducaoZ();

    // The printer's reduction of the latest movement day into the record;
    // the caller holds the connection.
    VOReducaoZ& ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora);
};
