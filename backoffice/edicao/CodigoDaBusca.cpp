/*
 * Shows a table's generic search as a modal window, then asks the builder for it again and returns
 * the first value of its Retorno.
 */
#include "CodigoDaBusca.h"

#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "EditingErrors.h"
#include "Erro.h"

QString CodigoDaBusca::escolhido(const QString& tabela, const QString& condicao)
{
    BuilderBusca& busca = BuilderBusca::instancia();
    BuscaGenerica* janela = busca.FactoryBusca(tabela, condicao);
    if (!janela)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
    janela->MostrarModal();
    return busca.FactoryBusca(tabela, condicao)->Retorno().value(0);
}
