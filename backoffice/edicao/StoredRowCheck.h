#pragma once

#include "Variant.h"

#include <map>
#include <vector>

// For a screen that refuses to conclude over a record another computer
// changed after its search: the stored columns the screen writes, as each
// of its business objects last found them. A row read inside a transaction
// (a conclusion reading its record again) may yet be rolled back: it is
// kept beside the rows read since the last search outside one, and the
// stored row may be any of them.
class StoredRowCheck {
public:
    void guardar(const void* bo, std::vector<Variant> colunas, bool naTransacao = false);
    // Refuses with 0x80040660 when the row stored now is none of those
    // read; nothing to compare when the search found none or none is
    // stored now (the key may be missing: the conclusion's reading tells).
    void conferir(const void* bo, const std::vector<Variant>& agora) const;
    // The same refusal for the row of the key gone since the search found it.
    void conferirAusente(const void* bo) const;
    // The refusal itself, for a save that finds stored what its search did
    // not find.
    [[noreturn]] static void recusar();

private:
    bool encontrou(const void* bo) const;

    std::map<const void*, std::vector<std::vector<Variant>>> m_lidas;
};
