/*
 * Supplies the collection's names; the BOColecao base handles the items.
 */
#include "BOItensNotaSaida.h"

#include "BOItemNotaSaida.h"

BOItensNotaSaida::BOItensNotaSaida() : BOColecao("BOItensNotaSaida", "ItemNotaSaida") {}

BOItensNotaSaida::~BOItensNotaSaida() = default;
