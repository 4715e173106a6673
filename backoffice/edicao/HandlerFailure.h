#pragma once

#include "Erro.h"

#include <QString>

// The screens' handlers at the top of a user action: what the body raises
// is handed to the program's error log writer with its source followed by
// ", ", the module, "." and the handler's name.
namespace HandlerFailure {

struct Relato {
    bool mostrar = true;
    // Roll back a running transaction and close the connection first.
    bool fechar = true;
};

void relatar(const Erro& erro, const char* modulo, const char* handler, Relato relato = {});

// True when the body ran to its end.
template <class F> bool guardar(const char* modulo, const char* handler, F&& corpo, Relato relato = {})
{
    try {
        corpo();
        return true;
    } catch (...) {
        relatar(Erro::atual(), modulo, handler, relato);
        return false;
    }
}

}  // namespace HandlerFailure
