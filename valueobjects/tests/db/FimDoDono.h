#pragma once

#include "ErroLancado.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace teste {

// The two ways the owner of a failed transaction ends it: a cancel, which
// raises nothing, and a commit, which fails and ends it as well.
struct FimDoDono {
    const char* nome;
    bool pelaGravacao;
};
inline constexpr FimDoDono FinsDoDono[] = {{"cancelar", false}, {"gravar", true}};

// Ends the transaction of the label so: the commit's error, or a blank one
// after the cancel.
inline Erro terminarComo(VOSistema& sistema, const FimDoDono& fim, const QString& rotulo)
{
    if (!fim.pelaGravacao) {
        EXPECT_NO_THROW(sistema.CancelarTransacao(rotulo));
        return Erro();
    }
    const Erro e = erroDe([&] { sistema.GravarTransacao(rotulo); });
    EXPECT_NE(e.numero(), 0);
    return e;
}

}  // namespace teste
