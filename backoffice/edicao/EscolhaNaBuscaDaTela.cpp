#include "EscolhaNaBuscaDaTela.h"

#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "EditingErrors.h"

#include <QWidget>

QStringList escolhaNaBuscaDaTela(QWidget& tela, const QString& tabela, const QString& condicao)
{
    BuilderBusca& busca = BuilderBusca::instancia();
    BuscaGenerica* janela = busca.FactoryBusca(tabela, condicao);
    if (!janela)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
    janela->MostrarModal();
    const QStringList escolhido = busca.FactoryBusca(tabela, condicao)->Retorno();
    tela.activateWindow();
    return escolhido;
}
