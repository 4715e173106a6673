#pragma once

#include "DialetoSql.h"

#include <QString>
#include <cstdint>
#include <functional>

class EventosDeRegistro;
class VOSistema;

// A write to a book with running balances as one unit (UnidadeDoLivro)
// whose record event goes out only once the unit is stored: a listener is
// never told of a write that a refused commit undid. The events the write
// raises on its way are held back; `evento` is the one raised after.
struct EscritaNoLivro {
    using Evento = void (EventosDeRegistro::*)();
    static void gravar(EventosDeRegistro& objeto, VOSistema& sistema, const QString& rotulo, DialetoSql::Livro livro,
                       int32_t dono, Evento evento, const std::function<void()>& escrita);
};
