#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <cstdint>

// One bank account's statement of a period, reconciled or not; both
// members answer False.
class RLContaBanco : public RelatorioBase {
public:
    RLContaBanco();

#define VEXO_DO_EXTRATO(membro)                                                                               \
    bool membro(int32_t Cd_PessoaUsuaria, QDateTime Dt_LanRealizadoInicial, QDateTime Dt_LanRealizadoFinal, \
                int16_t Cd_Banco, int16_t Cd_Agencia, int32_t Cd_Conta);
    VEXO_DO_EXTRATO(ExtratoConciliado)
    VEXO_DO_EXTRATO(ExtratoNaoConciliado)
#undef VEXO_DO_EXTRATO
};
