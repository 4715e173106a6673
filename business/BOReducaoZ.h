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
    // The same among the days of a period, both included; none raises
    // 0x80040202, the record first reset when the flag is set.
    VOReducaoZ& ConsultarUltimaNoPeriodo(int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                                         const QDateTime& Dt_MovimentoInicial, const QDateTime& Dt_MovimentoFinal,
                                         bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // An update that meets a duplicate key is told as another summary map of
    // the printer with the same reduction counter (0x80040660).
    void Alterar(bool Ic_Salvando = false) override;
};
