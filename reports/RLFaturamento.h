#pragma once

#include "RelatorioBase.h"

#include <QString>
#include <cstdint>

// What the billing of credit sales produced: the billed coupons of a range
// of accounts, grouped by vehicle and identification or by card.
class RLFaturamento : public RelatorioBase {
public:
    RLFaturamento();

    void RelatorioCuponsACreditoFaturado(const int32_t& Cd_ContaAReceberInicial, const int32_t& Cd_ContaAReceberFinal,
                                         const QString& Ds_ComplementoTituloRelatorio,
                                         const bool& Ic_MostrarCabecalhoGrupo);
    void RelatorioCuponsACreditoFaturadoCartao(const int32_t& Cd_ContaAReceberInicial,
                                               const int32_t& Cd_ContaAReceberFinal,
                                               const QString& Ds_ComplementoTituloRelatorio,
                                               const bool& Ic_MostrarCabecalhoGrupo);
};
