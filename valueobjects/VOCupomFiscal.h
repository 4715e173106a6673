#pragma once

#include "BlocoDocumentoFiscal.h"
#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// The header of one fiscal coupon (table CupomFiscal): its key (user company,
// printer, coupon number, issue date), the sale's conditions, the totals by
// tax class, the printer's counters at the sale and the invoicing state of a
// credit sale. The fiscal day and the conclusion time survive Default(): the
// sale screen sets both for every coupon it opens and concludes.
#define VOCUPOMFISCAL_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Id_CampoExtraCF, vo::zero) \
    P(int32_t, Cd_SequenciaNotaServico, vo::zero) \
    P(Currency, Vl_Cancelamentos, vo::zero) \
    P(Currency, Vl_SubTrib, vo::zero) \
    P(Currency, Vl_Isentas, vo::zero) \
    P(Currency, Vl_NaoTributadoICMS, vo::zero) \
    P(int32_t, Qt_ContReducoes, vo::zero) \
    P(Currency, Vl_GTotal, vo::zero) \
    P(bool, Fl_IssRetido, vo::zero) \
    P(Currency, Tx_Iss, vo::zero) \
    P(QString, Nm_IdCliente, vo::zero) \
    P(int32_t, Cd_FuncionarioEfeFechamento, vo::zero) \
    P(QDateTime, Dt_EfeFechamento, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(int32_t, No_Requisicao, vo::zero) \
    P(QString, Cd_Cfop, vo::zero) \
    P(QDateTime, Dt_Vencimento, vo::zero) \
    P(int32_t, Cd_ContaAReceber, vo::zero) \
    P(QString, FL_Fechada, vo::zero) \
    P(QDateTime, Dt_Fechamento, vo::zero) \
    P(int32_t, No_NF, vo::zero) \
    P(Tp_ImpNfEnum, Tp_ImpNf, Tp_ImpNfEnumNao) \
    P(int32_t, No_Km, vo::zero) \
    P(QString, Cd_Veiculo, vo::zero) \
    A(int32_t, Cd_Cliente, vo::zero) \
    P(Tp_VendaEnum, Tp_Venda, Tp_VendaACreditoPlaca) \
    P(Currency, Vl_TotalLiquido, vo::zero) \
    P(Currency, Vl_IssRetido, vo::zero) \
    P(Currency, Vl_DesAcr, vo::zero) \
    P(Currency, Vl_Total, vo::zero) \
    BLOCO_TOTAIS_ISS_ICMS(P, A, K, R, C, L) \
    P(int32_t, Cd_Funcionario, vo::zero) \
    P(QString, Hr_Emissao, vo::zero) \
    A(QDateTime, Dt_Emissao, vo::zero) \
    P(int32_t, No_CupomFiscal, vo::zero) \
    P(int32_t, No_ContadorCupomFiscal, vo::zero) \
    P(uint8_t, No_Impressora, vo::zero) \
    P(Currency, Vl_LimiteCredito, vo::zero) \
    P(bool, Ic_CupomConcluido, vo::zero) \
    P(int32_t, Cd_SequenciaNotaCupom, vo::zero) \
    P(bool, Ic_BaixaAutomatica, vo::zero) \
    A(Currency, Vl_DescontoCF, vo::zero) \
    P(int32_t, Cd_Vendedor, vo::zero) \
    K(QDateTime, Dt_Movimento) \
    P(QString, Id_Empenho, vo::zero) \
    K(QDateTime, Dt_Conclusao)

class VOCupomFiscal : public ObjetoValor {
    VO_PROPRIEDADES(VOCUPOMFISCAL_PROPRIEDADES)
public:
    VOCupomFiscal() { Default(); }

    // Raised by every assignment, also of the value already held.
    Evento<> mudouCliente;
    Evento<> mudouDescontoCF;
};
