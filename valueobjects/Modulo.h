#pragma once

#include <QString>
#include <cstdint>

// Checks of Brazilian document numbers. A failure is raised again with
// " -> BOModulo.<routine>, " appended to its source.
namespace Modulo {
// The CMC-7 line of a cheque in its compact form of 30 digits; the one check
// of the line, for the records and the business objects alike. Raises type
// mismatch (13) for a non-digit among the first 30 characters of a text whose
// trimmed length is 30, a leading blank included.
bool ValidarCmc7(const QString& texto);
// Company taxpayer number, plain (14) or with its separators (18). Trims the
// caller's text of its spaces first, whatever the outcome.
bool ValidarCnpj(QString& texto);
// Individual taxpayer number, plain (11) or with its separators (14). Trims
// the caller's text of its spaces first; raises overflow (6) when the text is
// still longer than 255 characters.
bool ValidarCPF(QString& texto);
// Check digit of a cheque number (its last six characters) with modulus 10
// or 11; any other modulus counts as 11.
int16_t DigCheque(const QString& numero, uint8_t modulo);
// The digits of a text in their order. Raises overflow (6) for a text of 255
// characters or more, far beyond any document number.
QString RetiraCaracteresNaoNumericos(const QString& texto);

// Text helpers the checks share with the records and the data access; they
// raise nothing and add no source.
// The text without the spaces at its ends; tabs and line breaks stay (unlike
// QString::trimmed).
QString semEspacos(const QString& texto);
// The digits 0-9 of a text in their order, whatever its length.
QString soDigitos(const QString& texto);
}  // namespace Modulo
