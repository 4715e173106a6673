#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

#include <memory>

class VORecebimentoCupom;

// One payment received, of one receipt type, in a cashier's shift (table
// Recebimento). A receipt that pays a fiscal coupon carries the coupon's key in
// its coupon link, which Default() leaves alone with all it holds. Dt_Emissao,
// No_CupomFiscal and No_Impressora are the link's own fields; the link itself
// (ObVORecebimentoCupom, after No_Recebimento in the interface) is a record,
// held outside the property table.
#define VORECEBIMENTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    C(QDateTime, Dt_Emissao) \
    C(int32_t, No_CupomFiscal) \
    C(uint8_t, No_Impressora) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(int32_t, Cd_Funcionario, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero) \
    P(Currency, Tx_MoraRec, vo::zero) \
    P(Currency, Vl_JurosRec, vo::zero) \
    P(Currency, Vl_Amortizacao, vo::zero) \
    P(int16_t, Qt_DiasAtraso, vo::zero) \
    P(Currency, Vl_Recebimento, vo::zero) \
    P(QDateTime, Dt_Recebimento, vo::zero) \
    P(QString, Cd_CgcCpf1, vo::zero) \
    P(QString, Cd_CgcCpf0, QStringLiteral("0")) \
    P(uint8_t, Cd_Tipo1, vo::zero) \
    P(uint8_t, Cd_Tipo0, vo::zero) \
    P(uint8_t, Tp_Operacao, vo::zero) \
    P(QString, Nm_IdDocumentoRec, vo::zero) \
    P(QString, Cd_ContaRec, vo::zero) \
    P(int16_t, Cd_AgenciaRec, vo::zero) \
    P(int16_t, Cd_BancoRec, vo::zero) \
    P(QString, Cd_Cmc7Rec, vo::zero) \
    A(uint8_t, Cd_TipoRecebimento, vo::zero) \
    P(int32_t, No_DocDebito, vo::zero) \
    P(uint8_t, Tp_DocDebito, vo::zero) \
    A(int32_t, No_Recebimento, vo::zero) \
    P(int32_t, No_Sangria, vo::zero) \
    P(QDateTime, Dt_VencPro, vo::zero) \
    P(uint8_t, Fl_LiberarXdiasJuros, vo::zero) \
    P(bool, Ic_CreditarJuros, vo::zero) \
    P(bool, Ic_Suprimento, vo::zero) \
    P(bool, Ic_AjusteTipoRecebimento, vo::zero)

class VORecebimento : public ObjetoValor {
    VO_PROPRIEDADES(VORECEBIMENTO_PROPRIEDADES)
public:
    VORecebimento() { Default(); }

    // Created on the first read when none is held; receipts given the same
    // link share it.
    std::shared_ptr<VORecebimentoCupom> ObVORecebimentoCupom() const;
    void setObVORecebimentoCupom(std::shared_ptr<VORecebimentoCupom> cupom);

    Evento<> mudouTipoRecebimento;  // every assignment of Cd_TipoRecebimento, changed or not

private:
    mutable std::shared_ptr<VORecebimentoCupom> m_cupom;
};
