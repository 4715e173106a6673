#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>

// The request frames of the CBC04 box. A check value covers every character
// between the opening "(" and the check value itself.
namespace QuadrosCBC04 {
// The sum of the character codes of the span (from 1) modulo 256, two
// upper-case hex digits; a span past the end of the text is an invalid
// argument (5).
QString calcularCheck(const QString& texto, int inicio, int quantidade);

// Commands send the first two characters of the address; a shorter one
// fails on its check value before anything is written.
QString encerrante(const QString& endereco);  // the whole address
QString preco(const QString& endereco, Currency preco);
QString comandoBico(const QString& endereco, QChar letra);
QString preset(const QString& endereco, Currency valor);
QString registroPorNumero(int numero);
QString relogio(const QDateTime& momento);
// The box's acknowledgement of a preset: the request's letter and
// the address's first two characters, framed.
QString eco(QChar letra, const QString& endereco);

inline const QString Proximo = QStringLiteral("(&A)");
inline const QString IncrementarPonteiro = QStringLiteral("(&I)");
inline const QString Status = QStringLiteral("(&S)");
inline const QString BicosListados = QStringLiteral("(&V)");
}  // namespace QuadrosCBC04
