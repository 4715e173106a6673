#include "EscolhaNaBuscaDaTela.h"

#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "EditingErrors.h"

#include <QWidget>

QStringList escolhaNaBusca(const QString& tabela, const QString& condicao)
{
    BuilderBusca& busca = BuilderBusca::instancia();
    BuscaGenerica* janela = busca.FactoryBusca(tabela, condicao);
    if (!janela)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
    janela->MostrarModal();
    return busca.FactoryBusca(tabela, condicao)->Retorno();
}

QStringList escolhaNaBuscaDaTela(QWidget& tela, const QString& tabela, const QString& condicao)
{
    const QStringList escolhido = escolhaNaBusca(tabela, condicao);
    tela.activateWindow();
    return escolhido;
}
