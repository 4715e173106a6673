#pragma once

#include "ProtegerMembro.h"

class BOSistema;
class ModuloErro;

// The business-object library's own error module: one saved copy shared by
// all its members.
ModuloErro& errosMelvane();

namespace detalhe {
// FecharConexao of the member's system object under the member's own label; a
// missing system object fails as a call on an unset object did.
void fecharConexaoDoBO(BOSistema* sistema, const char* classe, const char* membro);
}  // namespace detalhe

// The handler of a business-object member C.M around its body: on a failure,
// CapturaErro(""), FecharConexao of ObBOSistema with the label "C.M" (it
// closes only a connection that label owns), then LancaErro with " -> C.M".
template <class F>
auto protegerMembroBO(BOSistema* ObBOSistema, const char* classe, const char* membro, F&& corpo)
    -> decltype(corpo())
{
    return protegerMembro(errosMelvane(), classe, membro, std::forward<F>(corpo),
                          [&] { detalhe::fecharConexaoDoBO(ObBOSistema, classe, membro); });
}
