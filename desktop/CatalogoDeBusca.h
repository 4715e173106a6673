#pragma once

#include "DALBuscaGenerica.h"

#include <QString>

// What a generic search shows for one entity key: its caption, its table
// and join, and its columns in grid order.
struct ConfiguracaoBusca {
    QString Caption;
    QString Nm_Tabela;
    QString Ds_ClausulaJoin;
    ColecaoColunaBusca Colunas;
};

// The searches the programs open by key ("Produto", "Cliente", ...).
class CatalogoDeBusca {
public:
    // nullptr for a key with no search.
    static const ConfiguracaoBusca* configuracao(const QString& Nm_Tabela);
};
