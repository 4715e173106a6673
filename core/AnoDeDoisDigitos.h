#pragma once

// The years that the printers answer and the cashiers type with two digits.
namespace AnoDeDoisDigitos {
// The full year of a two-digit year (0 to 99): the one among the hundred
// years from 50 before the station's clock's year to 49 after it, so that a
// date reads right across a century's turn.
int completo(int doisDigitos);
}  // namespace AnoDeDoisDigitos
