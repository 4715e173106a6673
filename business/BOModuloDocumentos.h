#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The shared module's checks of Brazilian document numbers and the check
// digits of the requests sent to outside services. A failure is raised again
// with " -> BOModulo.<routine>, " appended to its source.
namespace BOModulo {
// Keeps the space, "!" to "9", "A" to "Z" and "a" to "z"; accented letters go.
QString RetiraCaracteresEspeciais(const QString& texto);
// Both leave the argument holding its digits and give a digit 0 to 9.
// Modulus 10: weights 1, 2, 1 ... from the right, products add their digits.
uint8_t DigitoVerificadorMod10(QString& texto);
// Modulus 11: weights 2 to 9 from the right, again and again.
uint8_t DigitoVerificadorMod11(QString& texto);
QString RetiraMarcadoCnpjCpf(const QString& texto);
// Punctuation allowed. Overflow (6) for 255 characters or more, trimmed.
bool ValidarCnpj(const QString& texto);
// Punctuation allowed; digits after the eleventh, up to the fourteenth, are
// not looked at. Overflow (6) for more than 255 characters.
bool ValidarCPF(const QString& texto);
// The registration goes to the state's check as its digits (a São Paulo
// rural producer's keeps its "P"); callers skip "ISENTO" themselves.
bool ValidarInscricaoEstadual(const QString& inscricao, const QString& uf);
// A company's registration as its validation takes it: "ISENTO" is not
// checked, "ISENTA" (trimmed, in capitals) becomes "ISENTO", any other text
// is checked against the state siglaUF gives. Whether it passed.
bool inscricaoDaEmpresaConfere(QString& Cd_IEstRg, const std::function<QString()>& siglaUF);
}  // namespace BOModulo
