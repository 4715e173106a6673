#pragma once

class ObjetoValor;
namespace db {
class Recordset;
}

// The current row's columns into the record's properties of the same names;
// a column the record cannot take (no such property, a value of another
// type, a Null, a refusal of the property) is passed over.
void copiarLinhaNoRegistro(db::Recordset& linha, ObjetoValor& registro);
