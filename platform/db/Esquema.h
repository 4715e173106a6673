#pragma once

#include "Variant.h"

#include <QString>
#include <QStringList>

namespace db {

// What the database layer needs to know of a table's columns; the schema
// catalogue of the data-access library answers it.
struct InfoColuna {
    QString nome;          // canonical mixed-case name
    VarType tipo = VarType::String;
    int tipoAdo = 200;     // ADO field type (adVarChar 200, adInteger 3, ...)
    int largura = 0;       // text width in characters, 0 when not text
    bool anulavel = true;
};

class ColunasDaTabela;

class Esquema {
public:
    // A schema that goes away stops being the installed one, so record sets
    // never consult a destroyed catalogue.
    virtual ~Esquema();
    // The table's columns, or nullptr for an unknown table.
    virtual const ColunasDaTabela* colunas(const QString& tabela) const = 0;
    virtual QStringList chavePrimaria(const QString& tabela) const = 0;
    // Canonical spelling of a column name or alias returned in lower case by
    // an engine that folds names; the name unchanged when unknown.
    virtual QString nomeCanonico(const QString& nome) const = 0;

    // The schema the record sets consult; none installed means ad-hoc columns.
    static void instalar(const Esquema* esquema);
    static const Esquema* atual();
};

}  // namespace db
