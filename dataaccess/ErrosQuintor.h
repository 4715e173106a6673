#pragma once

#include "ProtegerMembro.h"

#include <QString>
#include <cstdint>

class ModuloErro;
class VOSistema;

// The data-access library's own error module: one saved copy shared by all
// its members.
ModuloErro& errosQuintor();

namespace detalhe {
// FecharConexao of the member's system record under the member's own label;
// a missing record fails as a call on an unset object did.
void fecharConexaoDoMembro(VOSistema* sistema, const char* classe, const char* membro);
}  // namespace detalhe

// The handler of a data-access member C.M around its body: on a failure,
// CapturaErro, FecharConexao of ObVOSistema with the label "C.M" (it closes
// only what the member opened), the member's own release, then LancaErro with
// " -> C.M".
template <class F, class L>
auto protegerMembroDAL(VOSistema* ObVOSistema, const char* classe, const char* membro, F&& corpo, L&& liberar)
    -> decltype(corpo())
{
    return protegerMembro(errosQuintor(), classe, membro, std::forward<F>(corpo), [&] {
        detalhe::fecharConexaoDoMembro(ObVOSistema, classe, membro);
        liberar();
    });
}

template <class F>
auto protegerMembroDAL(VOSistema* ObVOSistema, const char* classe, const char* membro, F&& corpo)
    -> decltype(corpo())
{
    return protegerMembroDAL(ObVOSistema, classe, membro, std::forward<F>(corpo), [] {});
}

// A refusal member C.M raises itself inside its protected region: the
// number, its description (the error-message table's text when none is
// given) and the source " -> C.M, ".
[[noreturn]] void lancarRecusa(int32_t numero, const char* classe, const char* membro,
                               const QString& descricao = {});
