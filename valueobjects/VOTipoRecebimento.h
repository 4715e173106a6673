#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One means of payment and the rules its receipts follow (table
// TipoRecebimento); the business objects read the flags, the record checks
// nothing.
#define VOTIPORECEBIMENTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_TipoRecebimento, vo::zero) \
    P(QString, Nm_Mensagem, vo::zero) \
    P(bool, Fl_SomarNoFaturamento, vo::zero) \
    P(bool, Fl_eCheque, vo::zero) \
    P(bool, Fl_eTefCRT, vo::zero) \
    P(bool, Fl_eTecBanCRT, vo::zero) \
    P(bool, Fl_eTecBanCHQ, vo::zero) \
    P(bool, Fl_eTefCHQ, vo::zero) \
    P(bool, Fl_DisCobranca, vo::zero) \
    P(bool, Fl_DisNaVenda, vo::zero) \
    P(bool, Fl_AvisarParaAnotaNUmero, vo::zero) \
    P(bool, Fl_AceitarDuplicidade, vo::zero) \
    P(bool, Fl_AceitarDataPassada, vo::zero) \
    P(bool, Fl_AceitarDataAtual, vo::zero) \
    P(bool, Fl_AceitarDataFutura, vo::zero) \
    P(bool, Fl_AceitarValorPositivo, vo::zero) \
    P(bool, Fl_AceitarValorNegativo, vo::zero) \
    P(bool, Fl_DigOperacao, vo::zero) \
    P(bool, Fl_DigNumero, vo::zero) \
    P(bool, Fl_DigConta, vo::zero) \
    P(bool, Fl_DigAgencia, vo::zero) \
    P(bool, Fl_DigBanco, vo::zero) \
    P(bool, Fl_DigCmc7, vo::zero) \
    P(QString, Nm_TipoRecebimento, vo::zero) \
    K(bool, Fl_DisParaSuprimento) \
    P(TipoVencimentoEnum, No_TipoVencimento, vo::zero) \
    P(TipoPagamentoEnum, No_TipoPagamento, vo::zero) \
    P(bool, Fl_PermitirTrocoNaVenda, vo::zero) \
    P(bool, Ic_ExigirRecebimentoMesmoValorCompra, vo::zero) \
    P(Currency, Vl_AdmitidoDiferencaValorCompraERecebimento, vo::zero)

class VOTipoRecebimento : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPORECEBIMENTO_PROPRIEDADES)
public:
    VOTipoRecebimento() { Default(); }
};
