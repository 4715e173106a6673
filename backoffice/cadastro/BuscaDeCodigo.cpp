#include "BuscaDeCodigo.h"

#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "TextoNumerico.h"

#include <QWidget>
#include <cmath>

namespace BuscaDeCodigo {

int32_t codigoDoTexto(const QString& texto)
{
    const double numero = std::round(TextoNumerico::numeroInicial(texto));
    if (std::abs(numero) > 2147483647.0)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(numero);
}

QString escolher(QWidget& tela, const QString& tabela, const QString& condicao)
{
    BuilderBusca& busca = BuilderBusca::instancia();
    BuscaGenerica* janela = busca.FactoryBusca(tabela, condicao);
    if (!janela)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
    janela->MostrarModal();
    const QString escolhido = busca.FactoryBusca(tabela, condicao)->Retorno().value(0);
    tela.activateWindow();
    return escolhido;
}

}  // namespace BuscaDeCodigo
