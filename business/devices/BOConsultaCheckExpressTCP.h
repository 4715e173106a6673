#pragma once

#include "ConsultaChequeTCP.h"
#include "Enumeracoes.h"

class VOConsultaCheque;

// The CheckExpress service: one request line ended by a carriage return, a
// head of 51 characters (login, password, the station's drive serial
// number) and tagged fields; the reply's page goes under
// "\CheckExpress\HTML\". A third party's document is asked as a Bacen
// request; the issuer's as an Express request when registered as a customer,
// else as a Plus request with the telephone.
class BOConsultaCheckExpressTCP : public ConsultaChequeTCP {
    Q_OBJECT
public:
    BOConsultaCheckExpressTCP();

    bool AbrirConexao(BOSistema& mObBOSistema) { return abrirConexao(mObBOSistema); }
    bool FecharConexao(BOSistema&) { return fecharConexao(); }

protected:
    QString montarPedido(const QString& pCd_CgcCpf, BOConsultaCheque& consulta) override;

private:
    QString cabecalho() const;
    QString MontaStringConsultaBacen(const VOConsultaCheque& cheque) const;
    QString MontaStringConsultaExpress(const VOConsultaCheque& cheque, const QString& tipo) const;
    QString MontaStringConsultaPlus(const VOConsultaCheque& cheque) const;
    QString inicioDosCampos(const QString& tipo, Tp_PessoaEnum pessoa, const QString& documento) const;
    QString fimDosCampos() const;
};
