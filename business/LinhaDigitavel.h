#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>

// The fields of a boleto's typed line (47 digits, no separators): the bank,
// the due-date factor and the value. A line shorter than a field yields the
// characters that exist.
class LinhaDigitavel {
public:
    explicit LinhaDigitavel(QString linha) : m_linha(std::move(linha)) {}

    QString banco() const { return m_linha.left(3); }
    // The factor's leading digits as a number; 0 without any.
    int fatorDeVencimento() const;
    // The due date of the factor. The factor ran out at 9999 on 21/02/2025
    // and began again at 1000 the next day, so a factor names one date in
    // every cycle of 9000 days: the one nearest the date the user typed.
    QDateTime vencimento(const QDateTime& informado) const;
    // Whether the value field is a number; `valor` is then it over 100.
    bool valor(Currency& valor) const;

private:
    QString m_linha;
};
