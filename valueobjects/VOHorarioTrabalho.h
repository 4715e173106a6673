#pragma once

#include "ObjetoValor.h"

// A working-hours schedule of the user company (table HorarioTrabalho): the
// day in two periods, before the break (_AI) and after it (_DI). Only the time
// of day of the four times counts. The table's name column is not carried.
#define VOHORARIOTRABALHO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int16_t, Qt_MinutosTrabalhado, vo::zero) \
    P(int16_t, Qt_MinutosIntervaloDiluido, vo::zero) \
    P(int16_t, Qt_MinutosPermanenciaEmpresa, vo::zero) \
    P(uint8_t, Qt_DivisaoDaJornadaDiaria, vo::zero) \
    P(QDateTime, Hr_Final_DI, vo::zero) \
    P(QDateTime, Hr_Inicial_DI, vo::zero) \
    P(QDateTime, Hr_Final_AI, vo::zero) \
    P(QDateTime, Hr_Inicial_AI, vo::zero) \
    P(int32_t, Cd_HorarioTrabalho, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOHorarioTrabalho : public ObjetoValor {
    VO_PROPRIEDADES(VOHORARIOTRABALHO_PROPRIEDADES)
public:
    VOHorarioTrabalho() { Default(); }
};
