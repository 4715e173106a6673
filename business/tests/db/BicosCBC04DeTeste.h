#pragma once

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"

namespace teste {

// Company 1's nozzles "04" and the four of pump 0x05 ("05", "45", "85",
// "C5"), numbered 1 to 5, selling product 10 at 5.00 and released at every
// dispensing: rows that pass the nozzle's own rules.
inline void bicosCBC04(const patio::Executar& executar)
{
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                            "VALUES (1, 10, 'GASOLINA', 5)"));
    int32_t codigo = 0;
    for (const char* endereco : {"04", "05", "45", "85", "C5"})
        patio::bomba(executar, {.codigo = ++codigo, .endereco = endereco, .computador = "CAIXA1"});
    executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, No_TipoControleResponsabilidade = 2"));
}

}  // namespace teste
