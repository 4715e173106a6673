#pragma once

#include "BlocoDocumentoFiscal.h"
#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// The header of an invoice the station issues, with its totals and taxes
// (table NotaSaida). Default() leaves the IPI and ICMS ST amounts alone.
#define VONOTASAIDA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Nm_Observacao, vo::zero) \
    P(bool, Fl_FatUnicoCupom, vo::zero) \
    P(bool, Fl_FatVariosCupons, vo::zero) \
    P(bool, Fl_NfServicosDeCupom, vo::zero) \
    P(Currency, Vl_SubTrib, vo::zero) \
    P(Currency, Vl_Isentas, vo::zero) \
    P(OperacaoNotaSaida, Cd_Operacao, vo::zero) \
    P(int32_t, No_CupomFinal, vo::zero) \
    P(Currency, Vl_IssRetido, vo::zero) \
    P(QString, Cd_Cfop, vo::zero) \
    P(Currency, Tx_Iss, vo::zero) \
    BLOCO_TOTAIS_ISS_ICMS(P, A, K, R, C, L) \
    P(QString, Hr_Emissao, vo::zero) \
    P(QString, Nm_IdCliente, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(int32_t, Cd_ContaAReceber, vo::zero) \
    P(Currency, Vl_TotalLiquido, vo::zero) \
    P(Currency, Vl_Total, vo::zero) \
    P(int32_t, No_Km, vo::zero) \
    A(int32_t, Cd_Pessoa, vo::zero) \
    P(QDateTime, Dt_Vencimento, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(QString, Cd_Veiculo, vo::zero) \
    P(int32_t, No_Nota, vo::zero) \
    A(uint8_t, Cd_TipoNF, vo::zero) \
    K(Currency, Vl_IPI) \
    K(Currency, Vl_IcmsST) \
    P(int32_t, Cd_SequencialNota, vo::zero) \
    P(Currency, Vl_BasCalIcmsST, vo::zero) \
    P(bool, Ic_Concluido, vo::zero) \
    A(int32_t, Cd_Transportador, vo::zero) \
    P(bool, Ic_Cancelada, vo::zero) \
    P(Currency, Vl_OutrasDespesas, vo::zero) \
    P(Currency, Vl_Frete, vo::zero) \
    P(Currency, Vl_IcmsStAnterior, vo::zero) \
    P(Currency, Vl_BaseCalculoIcmsStAnterior, vo::zero) \
    P(DestacadoIcmsST, Ic_DestacadoIcmsST, NaoFoiDestacadoIcmsST)

class VONotaSaida : public ObjetoValor {
    VO_PROPRIEDADES(VONOTASAIDA_PROPRIEDADES)
public:
    VONotaSaida() { Default(); }

    Evento<> mudouPessoa;  // every assignment of Cd_Pessoa, changed or not
    Evento<> mudouTransportador;  // every assignment of Cd_Transportador, changed or not
    Evento<> mudouTipoNF;  // every assignment of Cd_TipoNF, changed or not
};
