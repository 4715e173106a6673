#pragma once

#include <QDate>
#include <cstdint>

class BOSistema;

// What the office's screens find at once on the demonstration station, all
// of the day before its first sold day and written through the business
// objects: a payment term, a wallet and a credit customer on them with his
// signed coupons of a lubricant pending billing, and the supplier's fuel
// invoice concluded with its discharge into the fuel's tank and its bill.
// Written before that day is closed, which the objects would refuse; the
// fuel book's opening page then books the receipt.
class MovimentoDoEscritorio {
public:
    MovimentoDoEscritorio(BOSistema& sistema, const QDate& dia);

    void gravar();

private:
    void gravarCredito();
    void gravarCupom(int32_t numero, double unidades);
    void gravarCompra();

    BOSistema& m_sistema;
    QDate m_dia;
};
