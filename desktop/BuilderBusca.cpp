/*
 * Caches search windows by entity key and decides at each request whether the stored one still
 * serves. The system object and the writer must be set before the first request, and the windows
 * stay owned by the builder.
 */
#include "BuilderBusca.h"

#include "BOSistema.h"
#include "BuscaGenerica.h"
#include "CatalogoDeBusca.h"
#include "Twips.h"

namespace {

bool reaproveitavel(const BuscaGenerica& busca, const QString& condicao)
{
    return busca.Carregado() && busca.width() >= Twips::pixels(500)
           && busca.Ds_ComplementoClausulaWHERE() == condicao;
}

}  // namespace

BuilderBusca& BuilderBusca::instancia()
{
    static BuilderBusca builder;
    return builder;
}

BuscaGenerica* BuilderBusca::FactoryBusca(const QString& Nm_Tabela, const QString& Ds_ComplementoClausulaWhere)
{
    const ConfiguracaoBusca* configuracao = CatalogoDeBusca::configuracao(Nm_Tabela);
    // Tested before the map is indexed, so a refused key leaves no empty entry.
    if (!configuracao || !m_sistema || !m_gravador)
        return nullptr;
    std::unique_ptr<BuscaGenerica>& busca = m_buscas[Nm_Tabela];
    if (!busca || !reaproveitavel(*busca, Ds_ComplementoClausulaWhere)) {
        // The assignment destroys the window kept before under this key, so a pointer from an
        // earlier request is no longer valid; liberar does the same for all keys.
        busca = std::make_unique<BuscaGenerica>(m_sistema->ObVO(), *m_gravador, *configuracao,
                                                Ds_ComplementoClausulaWhere);
        busca->Load();
    }
    busca->setWindowTitle(configuracao->Caption);
    return busca.get();
}

void BuilderBusca::liberar()
{
    m_buscas.clear();
}
