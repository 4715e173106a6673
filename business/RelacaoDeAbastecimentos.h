#pragma once

#include <QList>
#include <QString>

// One dispensing sold on a coupon as its closing text names it.
struct AbastecimentoDoCupom {
    QString Ds_Bomba;
    QString Ds_Bico;
    double No_EncerranteAbertura = 0;
    double No_EncerranteFechamento = 0;
};

// The text printed at the end of a coupon listing its dispensings
// ("Bomba 01, Bico 1, EI 123456 e EF 123486;Bomba ..."), laid out in lines of
// `colunas` characters without line ends: the printer breaks it every
// `colunas` characters. Empty without dispensings.
QString relacaoDeAbastecimentos(const QList<AbastecimentoDoCupom>& abastecimentos, int colunas);
