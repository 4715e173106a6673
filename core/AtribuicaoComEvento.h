#pragma once

#include "Evento.h"

// The two ways a record's property announces a new value; a listener reads
// the stored value, so it is stored first.
namespace vo {

// Every assignment announces, also of the value already held.
template <class T>
void guardarEAvisar(T& campo, T valor, const Evento<>& mudou)
{
    campo = valor;
    mudou();
}

// Only a different value is stored and announced.
template <class T>
void guardarSeMudou(T& campo, T valor, const Evento<>& mudou)
{
    if (campo == valor)
        return;
    campo = valor;
    mudou();
}

}  // namespace vo
