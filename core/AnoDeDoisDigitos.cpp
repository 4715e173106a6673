/*
 * Counts from the window's first year modulo 100: in 2024, 73 lies 99 past 1974, giving 2073.
 */
#include "AnoDeDoisDigitos.h"

#include "Relogio.h"

namespace AnoDeDoisDigitos {

int completo(int doisDigitos)
{
    const int primeiro = Relogio::atual().agora().date().year() - 50;
    return primeiro + ((doisDigitos - primeiro) % 100 + 100) % 100;
}

}  // namespace AnoDeDoisDigitos
