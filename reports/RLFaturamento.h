#pragma once

#include "RelatorioBase.h"

#include <QString>
#include <cstdint>

// What the billing of credit sales produced: the billed coupons of a range
// of accounts, grouped by vehicle and identification or by card.
class RLFaturamento : public RelatorioBase {
public:
    RLFaturamento();

#define VEXO_DO_INTERVALO(membro)                                                                          \
    void membro(const int32_t& Cd_ContaAReceberInicial, const int32_t& Cd_ContaAReceberFinal,                 \
                const QString& Ds_ComplementoTituloRelatorio, const bool& Ic_MostrarCabecalhoGrupo);
    VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturado)
    VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturadoCartao)
#undef VEXO_DO_INTERVALO
};
