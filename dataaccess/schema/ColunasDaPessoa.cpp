#include "ColunasDaPessoa.h"

#include "VOPessoa.h"

QStringList foraDaPessoa(QStringList exibidas)
{
    for (const DescritorPropriedade& p : VOPessoa::Tabela().itens())
        exibidas << QLatin1String(p.nome);
    return exibidas;
}
