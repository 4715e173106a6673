#pragma once

#include "TipoColuna.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Tabela;
class TabelaPropriedades;

// The types a table gives some of its record's properties: every text
// column, with its width, and any other the table types its own way.
using TiposProprios = QHash<QString, TipoColuna>;

// One column per property of the record, in the record's order, but those
// the table does not store (`exceto`); a property's type comes from
// `proprios` or else from its kind. A text property missing from `proprios`
// is refused (5): every text column states its width. Returns the table, to
// chain its keys.
Tabela& colunasDoRegistro(Tabela& t, const TabelaPropriedades& registro, const TiposProprios& proprios,
                          const QStringList& exceto = {});
