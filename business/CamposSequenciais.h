#pragma once

class BOSistema;
class ObjetoDAL;

// The generated keys of an insert, drawn from the general sequencer: one
// counter row per field name, the person codes (Cd_Cliente, Cd_Funcionario,
// Cd_Fornecedor, in any letter case) sharing the row "Cd_Pessoa". Each
// routine brackets its work under "BOModulo.<routine>" and re-raises a
// failure, after the bracket is closed, with " -> BOModulo.<routine>, "
// appended; for a table without generated fields it does nothing at all. A
// counter is read without a lock, so two stations may draw the same value: the
// collision surfaces as the table's duplicate key, which the inserting member
// retries. It is moved on in one statement, so no station's step is lost.
namespace BOModulo {

// Writes each generated field's next value into the data-access object's
// record, in the order of its names; a missing counter row is created with 1.
// A person field writes the record's "Cd_Pessoa".
void atribuirValorComposSequencial(ObjetoDAL& dal, BOSistema& sistema);
// Moves each generated field's counter on by one; a missing row is an error.
void incrementarValorComposSequencial(ObjetoDAL& dal, BOSistema& sistema);
// The person counter alone, whatever the table's generated fields.
void atribuirValorCompoSequencialPessoa(ObjetoDAL& dal, BOSistema& sistema);
void incrementarValorComposSequencialPessoa(BOSistema& sistema);
// Takes the person counter's next value into the record's "Cd_Pessoa" and
// moves the counter past it in one transaction, so no other station can be
// handed the same value; a missing counter row is created with 1. An insert
// drawing its code this way does not move the counter again afterwards.
void reservarValorCompoSequencialPessoa(ObjetoDAL& dal, BOSistema& sistema);

}  // namespace BOModulo
