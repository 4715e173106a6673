#pragma once

#include "Esquema.h"
#include "TipoColuna.h"

enum class Nulidade { Anulavel, NaoNulo };

namespace tipos {
inline constexpr Nulidade Anulavel = Nulidade::Anulavel;
inline constexpr Nulidade NaoNulo = Nulidade::NaoNulo;
}

// One declared column: canonical mixed-case name, logical type, nullability
// and an optional default written in SQL both engines read alike ("0", "'N'").
struct Coluna {
    QString nome;
    TipoColuna tipo;
    bool anulavel = true;
    QString padrao;

    // "Nome tipo [NOT NULL] [DEFAULT x]" as a CREATE TABLE line.
    QString ddl(db::Motor motor) const;
    db::InfoColuna info() const;
};
