#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class VOConPag;
class VOCupomFiscal;

// The closing and due dates of a credit sale, from the customer's payment
// terms: the period the coupon's issue day falls in, then the walks over the
// calendar to the closing day and the payment day. Only the coupon's
// Dt_Fechamento and Dt_Vencimento are written; nothing is saved.
class FaturamentoDoCupom {
public:
    explicit FaturamentoDoCupom(VOCupomFiscal& cupom) : m_cupom(cupom) {}

    // The terms' rule for the coupon's issue date: the highest-numbered
    // period holding its day (of the month for type 2, of the week for type
    // 1), or a fixed term from today (type 3). No rule: both dates unchanged.
    void aplicarCondicao(const VOConPag& condicao, const QDate& hoje);

    // Tp_Fechamento "D" (days of the month) or "S" (days of the week); any
    // other text sets nothing. A day number that no date can match (a weekday
    // outside 1 to 7, a payment day of 0 under "D") is refused with 5 before
    // any date is written.
    void encontrarDatas(const QDate& Dt_Emissao, uint8_t No_ultimoDiaPeriodo, uint8_t No_DiaFaturamento,
                        const QString& Tp_Fechamento, uint8_t No_DiaVencimento);

private:
    void pelosDiasDoMes(QDate emissao, int ultimoDia, int diaFaturamento, int diaVencimento);
    void pelosDiasDaSemana(QDate emissao, int ultimoDia, int diaFaturamento, int diaVencimento);
    void gravar(const QDate& fechamento, const QDate& vencimento);

    VOCupomFiscal& m_cupom;
};
