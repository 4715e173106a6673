#pragma once

#include "Variant.h"

#include <QList>
#include <QStringList>
#include <utility>

struct Registro;

// One level of a command's rows: its name, its columns and its rows; a row
// of an outer level carries the rows of the next level as its chapters.
struct Conjunto {
    QString nivel;
    QStringList colunas;
    QList<Registro> registros;

    int indice(const QString& coluna) const;  // -1 when the level has no such column

    // One row per distinct combination of `por` among these rows, in the
    // order each combination first arrives, holding those columns and, as its
    // chapter, the rows that share them. The rows move into the chapters.
    Conjunto agrupar(const QStringList& por, const QString& nomeDoNivel) &&;
    // Gives each row, as a chapter, the rows of `filhos` whose columns equal
    // its own, pair by pair (own column, child column).
    void relacionar(const Conjunto& filhos, const QList<std::pair<QString, QString>>& pares);
};

struct Registro {
    QList<Variant> valores;
    QList<Conjunto> capitulos;
};
