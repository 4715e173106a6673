#pragma once

#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "Erro.h"

class ObjetoDAL;

// Runs one step of an insert. When it fails with an error that `retentar`
// takes on (given the error's number; it may do its own repair first), the
// generated keys move on to the next value and the step runs again; any
// other failure goes up.
template <class Passo, class Retentar>
void executarComRetentativas(ObjetoDAL& dal, BOSistema& sistema, const Passo& passo, const Retentar& retentar)
{
    for (;;) {
        try {
            passo();
            return;
        } catch (const Erro& e) {
            if (!retentar(e.numero()))
                throw;
        }
        BOModulo::incrementarValorComposSequencial(dal, sistema);
        BOModulo::atribuirValorComposSequencial(dal, sistema);
    }
}
