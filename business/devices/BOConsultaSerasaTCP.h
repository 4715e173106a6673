#pragma once

#include "ConsultaChequeTCP.h"

class VOConsultaCheque;

// Serasa's cheque query: one request of fixed fields with no line ending,
// always about the cheque's issuer, the issuer's document at its own length
// (so the request is 290 characters plus its digits); the reply's page goes
// under "\Serasa\HTML\", a folder nothing creates. No provider setting names
// it.
class BOConsultaSerasaTCP : public ConsultaChequeTCP {
    Q_OBJECT
public:
    BOConsultaSerasaTCP();

protected:
    QString montarPedido(const QString& pCd_CgcCpf, BOConsultaCheque& consulta) override;

private:
    QString MontaStringAcheiRecheque(const VOConsultaCheque& cheque) const;
};
