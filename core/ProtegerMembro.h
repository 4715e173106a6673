#pragma once

#include "Erro.h"

#include <functional>

class ModuloErro;

namespace detalhe {
// The failure half of the handler, given the error being handled.
[[noreturn]] void relancarDoMembro(ModuloErro& modulo, const Erro& erro, const char* classe, const char* membro,
                                   const std::function<void()>& limpeza);
}  // namespace detalhe

// The error handler of a member, around the member's body: on a failure it
// saves the error in the library's module (CapturaErro with the empty text),
// runs the member's clean-up, and raises the saved error again with
// " -> " + classe + "." + membro appended to its source (LancaErro). A
// clean-up that fails leaves at once with its own error; the saved one is
// then not raised.
template <class F, class L>
auto protegerMembro(ModuloErro& modulo, const char* classe, const char* membro, F&& corpo, L&& limpeza)
    -> decltype(corpo())
{
    // The system's own errors are taken as caught: asking the runtime for
    // the error in flight rethrows it, which a lookup that misses pays at
    // every member it passes.
    try {
        return corpo();
    } catch (const Erro& e) {
        detalhe::relancarDoMembro(modulo, e, classe, membro, limpeza);
    } catch (...) {
        detalhe::relancarDoMembro(modulo, Erro::atual(), classe, membro, limpeza);
    }
}

template <class F>
auto protegerMembro(ModuloErro& modulo, const char* classe, const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembro(modulo, classe, membro, std::forward<F>(corpo), [] {});
}
