#pragma once

#include "../../business/tests/db/BicosCBC04DeTeste.h"

namespace teste {

// What company 1 needs for the box's dispensings to be stored: the CBC04
// nozzles run by shift 7 of employee 50, each with a dispensing of the
// morning closing at the box's starting totaliser (1000 litres), so the
// first record of a nozzle opens no totaliser gap.
inline void patioDoGerenciador(const patio::Executar& executar)
{
    bicosCBC04(executar);
    patio::funcionario(executar, 50, "FRENTISTA");
    patio::caixa(executar, 7, 50);
    executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 7"));
    int32_t codigo = 0;
    for (const char* endereco : {"04", "05", "45", "85", "C5"})
        patio::abastecimento(executar, {.codigo = ++codigo, .endereco = endereco, .termino = "2024-03-05 08:00:00",
                                        .encerrante = 1000});
}

}  // namespace teste
