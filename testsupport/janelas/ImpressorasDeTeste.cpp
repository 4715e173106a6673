/*
 * Installs itself as the printer catalogue and restores the previous one on destruction, so nested
 * catalogues must end in reverse order.
 */
#include "ImpressorasDeTeste.h"

namespace teste {

ImpressorasDeTeste::ImpressorasDeTeste(std::vector<ImpressoraDoSistema> impressoras, QString padrao)
    : m_impressoras(std::move(impressoras)),
      m_padrao(padrao.isEmpty() && !m_impressoras.empty() ? m_impressoras.front().nome : std::move(padrao)),
      m_anterior(instalar(this))
{
}

ImpressorasDeTeste::~ImpressorasDeTeste()
{
    instalar(m_anterior);
}

}  // namespace teste
