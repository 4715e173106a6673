#pragma once

#include "Variant.h"

#include <map>
#include <vector>

// For a screen that refuses to conclude over a record another computer
// changed after its search: the stored columns the screen writes, as each
// of its business objects last found them.
class StoredRowCheck {
public:
    void guardar(const void* bo, std::vector<Variant> colunas);
    // Refuses with 0x80040660 when the row stored now differs from the one
    // the search found; nothing to compare when either is missing (a record
    // gone is reported by the conclusion's own steps).
    void conferir(const void* bo, const std::vector<Variant>& agora) const;

private:
    std::map<const void*, std::vector<Variant>> m_lidas;
};
