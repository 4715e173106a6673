#pragma once

#include "Tabela.h"

#include <QStringList>

#include <functional>
#include <memory>

class Catalogo;

namespace teste {

// What a run of upgrade steps changes in the schema, so that the schema
// before them is the system's catalogue without it: the tables the steps
// create, the columns they add, the indexes and foreign keys they add (by
// name), the columns they rename (under their old names), drop (declared
// again) or re-type, the primary keys they change, and the tables whose old
// form a fixture declares whole.
struct MudancasDosPassos {
    struct NaTabela {
        const char* tabela;
        const char* nome;
    };
    struct Renomeada {
        const char* tabela;
        const char* nova;
        const char* antiga;
    };
    struct Removida {
        const char* tabela;
        const char* nome;
        TipoColuna tipo;
    };
    struct ChaveAnterior {
        const char* tabela;
        QStringList colunas;
    };

    QStringList tabelasCriadas;
    QList<NaTabela> colunasAdicionadas;
    QStringList restricoesAdicionadas;
    QList<Renomeada> renomeadas;
    QList<Removida> removidas;
    // Columns a step widens or re-types, in their former type.
    QList<Removida> tiposAnteriores;
    QList<ChaveAnterior> chavesAnteriores;
    // Declares the tables of `emFormaAntiga` whole (those the steps drop
    // among them).
    std::function<void(Catalogo&)> declararFormasAntigas;
    QStringList emFormaAntiga;
    // A foreign key of the catalogue the old table held under another form.
    std::function<bool(const QString& tabela, const Tabela::Estrangeira&)> estrangeiraSubstituida;
    // What the old table held besides, after its catalogue part.
    std::function<void(Tabela&)> completar;
};

// The schema before the steps: every table of the system's catalogue the
// steps did not create, as it stood then. No reference rows.
std::unique_ptr<Catalogo> catalogoAntesDosPassos(const MudancasDosPassos& mudancas);

}  // namespace teste
