#include "Esquema.h"

#include <atomic>

namespace db {

namespace {
std::atomic<const Esquema*> instalado{nullptr};
}  // namespace

void Esquema::instalar(const Esquema* esquema)
{
    instalado.store(esquema);
}

const Esquema* Esquema::atual()
{
    return instalado.load();
}

}  // namespace db
