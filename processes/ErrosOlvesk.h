#pragma once

#include "ErrosMelvane.h"

// The process library's own error module: one saved copy shared by all its
// members.
ModuloErro& errosOlvesk();

// The handler of a process member C.M around its body: on a failure,
// CapturaErro(""), FecharConexao of the system object under "C.M" (it closes
// only a connection that label owns), then LancaErro with " -> C.M".
template <class F>
auto protegerMembroBP(BOSistema* ObBOSistema, const char* classe, const char* membro, F&& corpo)
    -> decltype(corpo())
{
    return protegerMembro(errosOlvesk(), classe, membro, std::forward<F>(corpo),
                          [&] { detalhe::fecharConexaoDoBO(ObBOSistema, classe, membro); });
}
