#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// Reading the texts the library receives and writing the texts it answers.
namespace TextoECF {

// A decimal written with a comma or a point ("00002,999", "12.50", "2,5") or
// plain digits, in thousandths; nothing when it is not such a number or has
// more than three decimals.
std::optional<qint64> milesimos(const QByteArray& texto);
// Plain digits, optionally blank-padded; nothing for anything else.
std::optional<qint64> inteiro(const QByteArray& texto);
// "dd/mm/yy"; nothing when it is not a date.
std::optional<QDate> data(const QByteArray& texto);
// "hh:mm:ss".
bool hora(const QByteArray& texto);

// A number as digits, zero-padded to the width.
QByteArray digitos(qint64 valor, int largura);
// Writes an answer over the first bytes of the caller's buffer, never
// growing it.
void escrever(QByteArray& buffer, const QByteArray& resposta);
// Money for people: "1234,56".
QString valor(qint64 centavos);
// Thousandths for people: "10,334".
QString milesimosTexto(qint64 milesimos);

}  // namespace TextoECF
