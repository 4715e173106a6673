#pragma once

// Runs of rows that the fiscal coupon and the issued invoice, and their
// items, repeat in the same order and kinds; each record's list writes the
// run where it stands in its interface.

// The ISS and ICMS totals: services with their ISS base and tax, goods with
// their ICMS base and tax.
#define BLOCO_TOTAIS_ISS_ICMS(P, A, K, R, C, L) \
    P(Currency, Vl_Iss, vo::zero) \
    P(Currency, Vl_BasCalIss, vo::zero) \
    P(Currency, Vl_TotSer, vo::zero) \
    P(Currency, Vl_Icms, vo::zero) \
    P(Currency, Vl_BasCalIcms, vo::zero) \
    P(Currency, Vl_TotProd, vo::zero)

// The head of a sold item: its user company, the tank system, stock entry
// and fill it came from, and its ICMS class and base rate.
#define BLOCO_ITEM_VENDIDO(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(uint8_t, Cd_SisTubulacao, vo::zero) \
    P(int32_t, Cd_LancamentoCardex, vo::zero) \
    P(int32_t, Cd_Abastecimento, vo::zero) \
    P(QString, No_TribIcms, vo::zero) \
    P(float, Tx_BaseCalculo, vo::zero)
