/*
 * Keeps one program-wide schema pointer, not owned, which a dying schema clears only if it is
 * still the installed one.
 */
#include "Esquema.h"

#include <atomic>

namespace db {

namespace {
std::atomic<const Esquema*> instalado{nullptr};
}  // namespace

Esquema::~Esquema()
{
    const Esquema* esteEsquema = this;
    instalado.compare_exchange_strong(esteEsquema, nullptr);
}

void Esquema::instalar(const Esquema* esquema)
{
    instalado.store(esquema);
}

const Esquema* Esquema::atual()
{
    return instalado.load();
}

}  // namespace db
