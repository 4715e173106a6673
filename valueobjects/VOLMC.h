#pragma once

#include "ObjetoValor.h"

// One page of the fuel movement book (table LMC): one fuel product on one day.
// Stock groups 1 to 6 (one per piping system), receipts 1 to 6 (one per fuel
// discharge) and nozzle lines 1 to 10 are reached by name, prefix and index
// ("No_EncFec" and 7 give No_EncFec7). The page's totals are the fuel-book
// generation's to keep; the record stores what it is given. Two groups do not
// run from their highest index down: the nozzle lines' tanks and the invoice
// numbers, as the table's interface has them.
#define VOLMC_PROPRIEDADES(P, A, K, R, C, L) \
    P(double, Qt_TotEstFechamento, vo::zero) \
    P(double, Qt_EstFecTanq6, vo::zero) \
    P(double, Qt_EstFecTanq5, vo::zero) \
    P(double, Qt_EstFecTanq4, vo::zero) \
    P(double, Qt_EstFecTanq3, vo::zero) \
    P(double, Qt_EstFecTanq2, vo::zero) \
    P(double, Qt_EstFecTanq1, vo::zero) \
    P(QString, Nm_EstFecTanq6, vo::zero) \
    P(QString, Nm_EstFecTanq5, vo::zero) \
    P(QString, Nm_EstFecTanq4, vo::zero) \
    P(QString, Nm_EstFecTanq3, vo::zero) \
    P(QString, Nm_EstFecTanq2, vo::zero) \
    P(QString, Nm_EstFecTanq1, vo::zero) \
    P(double, Vl_VendasAcuMes, vo::zero) \
    P(double, Vl_VendasDia, vo::zero) \
    P(double, Qt_PerdasSobras, vo::zero) \
    P(double, Qt_EstoqueFechamento, vo::zero) \
    P(double, Qt_EstoqueEscritural, vo::zero) \
    P(double, Qt_VendaDia, vo::zero) \
    P(double, Qt_Venda10, vo::zero) \
    P(double, Qt_Venda9, vo::zero) \
    P(double, Qt_Venda8, vo::zero) \
    P(double, Qt_Venda7, vo::zero) \
    P(double, Qt_Venda6, vo::zero) \
    P(double, Qt_Venda5, vo::zero) \
    P(double, Qt_Venda4, vo::zero) \
    P(double, Qt_Venda3, vo::zero) \
    P(double, Qt_Venda2, vo::zero) \
    P(double, Qt_Venda1, vo::zero) \
    P(double, Qt_Afericoes10, vo::zero) \
    P(double, Qt_Afericoes9, vo::zero) \
    P(double, Qt_Afericoes8, vo::zero) \
    P(double, Qt_Afericoes7, vo::zero) \
    P(double, Qt_Afericoes6, vo::zero) \
    P(double, Qt_Afericoes5, vo::zero) \
    P(double, Qt_Afericoes4, vo::zero) \
    P(double, Qt_Afericoes3, vo::zero) \
    P(double, Qt_Afericoes2, vo::zero) \
    P(double, Qt_Afericoes1, vo::zero) \
    P(double, No_EncAbe10, vo::zero) \
    P(double, No_EncAbe9, vo::zero) \
    P(double, No_EncAbe8, vo::zero) \
    P(double, No_EncAbe7, vo::zero) \
    P(double, No_EncAbe6, vo::zero) \
    P(double, No_EncAbe5, vo::zero) \
    P(double, No_EncAbe4, vo::zero) \
    P(double, No_EncAbe3, vo::zero) \
    P(double, No_EncAbe2, vo::zero) \
    P(double, No_EncAbe1, vo::zero) \
    P(double, No_EncFec10, vo::zero) \
    P(double, No_EncFec9, vo::zero) \
    P(double, No_EncFec8, vo::zero) \
    P(double, No_EncFec7, vo::zero) \
    P(double, No_EncFec6, vo::zero) \
    P(double, No_EncFec5, vo::zero) \
    P(double, No_EncFec4, vo::zero) \
    P(double, No_EncFec3, vo::zero) \
    P(double, No_EncFec2, vo::zero) \
    P(double, No_EncFec1, vo::zero) \
    P(uint8_t, No_Bico10, vo::zero) \
    P(uint8_t, No_Bico9, vo::zero) \
    P(uint8_t, No_Bico8, vo::zero) \
    P(uint8_t, No_Bico7, vo::zero) \
    P(uint8_t, No_Bico6, vo::zero) \
    P(uint8_t, No_Bico5, vo::zero) \
    P(uint8_t, No_Bico4, vo::zero) \
    P(uint8_t, No_Bico3, vo::zero) \
    P(uint8_t, No_Bico2, vo::zero) \
    P(uint8_t, No_Bico1, vo::zero) \
    P(QString, No_Tanque10, vo::zero) \
    P(QString, No_Tanque9, vo::zero) \
    P(QString, No_Tanque8, vo::zero) \
    P(QString, No_Tanque5, vo::zero) \
    P(QString, No_Tanque7, vo::zero) \
    P(QString, No_Tanque6, vo::zero) \
    P(QString, No_Tanque4, vo::zero) \
    P(QString, No_Tanque3, vo::zero) \
    P(QString, No_Tanque2, vo::zero) \
    P(QString, No_Tanque1, vo::zero) \
    P(double, Qt_VolumeDisp, vo::zero) \
    P(double, Qt_TotVolumeRec, vo::zero) \
    P(double, Qt_VolumeRec6, vo::zero) \
    P(double, Qt_VolumeRec5, vo::zero) \
    P(double, Qt_VolumeRec4, vo::zero) \
    P(double, Qt_VolumeRec3, vo::zero) \
    P(double, Qt_VolumeRec2, vo::zero) \
    P(double, Qt_VolumeRec1, vo::zero) \
    P(uint8_t, No_TanqDes6, vo::zero) \
    P(uint8_t, No_TanqDes5, vo::zero) \
    P(uint8_t, No_TanqDes4, vo::zero) \
    P(uint8_t, No_TanqDes3, vo::zero) \
    P(uint8_t, No_TanqDes2, vo::zero) \
    P(uint8_t, No_TanqDes1, vo::zero) \
    P(QDateTime, Dt_NF6, vo::zero) \
    P(QDateTime, Dt_NF5, vo::zero) \
    P(QDateTime, Dt_NF4, vo::zero) \
    P(QDateTime, Dt_NF3, vo::zero) \
    P(QDateTime, Dt_NF2, vo::zero) \
    P(QDateTime, Dt_NF1, vo::zero) \
    P(int32_t, No_NF5, vo::zero) \
    P(int32_t, No_NF4, vo::zero) \
    P(int32_t, No_NF3, vo::zero) \
    P(int32_t, No_NF2, vo::zero) \
    P(int32_t, No_NF6, vo::zero) \
    P(int32_t, No_NF1, vo::zero) \
    P(double, Qt_TotEstAbertura, vo::zero) \
    P(double, Qt_EstAbeTanq6, vo::zero) \
    P(double, Qt_EstAbeTanq5, vo::zero) \
    P(double, Qt_EstAbeTanq4, vo::zero) \
    P(double, Qt_EstAbeTanq3, vo::zero) \
    P(double, Qt_EstAbeTanq2, vo::zero) \
    P(double, Qt_EstAbeTanq1, vo::zero) \
    P(QString, Nm_EstAbeTanq6, vo::zero) \
    P(QString, Nm_EstAbeTanq5, vo::zero) \
    P(QString, Nm_EstAbeTanq4, vo::zero) \
    P(QString, Nm_EstAbeTanq3, vo::zero) \
    P(QString, Nm_EstAbeTanq2, vo::zero) \
    P(QString, Nm_EstAbeTanq1, vo::zero) \
    P(int16_t, No_Pagina, vo::zero) \
    P(QDateTime, Dt_Lmc, vo::zero) \
    P(int32_t, Cd_Produto, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Ds_Precos, vo::zero)

class VOLMC : public ObjetoValor {
    VO_PROPRIEDADES(VOLMC_PROPRIEDADES)
public:
    VOLMC() { Default(); }
};
