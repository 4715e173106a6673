#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace db {
class Connection;
}

// The widest of a column's stored values set against a type the column is
// to take, so that an upgrade never cuts a text nor rounds a number: a text
// type's width in characters, a number type's digits before and after the
// point (integer and smallint their range, no decimals). Types without a
// width (text, timestamp, a float) hold whatever they are given; a text
// turned into a number follows the copy's own rule. PostgreSQL alone holds
// widths: on SQLite every value fits.
class LarguraGuardada {
public:
    // The widest value in words ("27 caracteres", "1 dígito antes da
    // vírgula e 6 depois") when one does not fit `tipoNovo`; nothing when
    // every value fits. `tipoAtual` and `tipoNovo` as FormaDaTabela writes
    // them.
    static std::optional<QString> excedente(db::Connection& conexao, const QString& tabela, const QString& coluna,
                                            const QString& tipoAtual, const QString& tipoNovo);
    // The least absolute value an integer or numeric type does not hold, as
    // a literal, and the decimals it holds; none for another type.
    static std::optional<std::pair<QString, int>> limite(const QString& tipo);
};
