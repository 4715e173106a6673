#pragma once

class QString;

// The generic search as a code field's "?" opens it.
namespace CodigoDaBusca {

// The first column of the row chosen in the table's search shown modal;
// empty when it was closed without a choice; 91 when the table has none.
QString escolhido(const QString& tabela, const QString& condicao);

}  // namespace CodigoDaBusca
