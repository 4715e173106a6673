#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One fiscal printer of the user company (table ECF): its model, serial
// number, the rate and kind of its twenty tax slots, printing settings, and
// values the table keeps only enciphered with the settings cipher: the grand
// total (read and written through Vl_GTotal) and four identification values
// of the printer, read through their deciphered properties. Default() resets
// the key, the serial texts and the printing settings it knows defaults for;
// model, tax slots and enciphered texts keep what they hold.
#define VOECF_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(uint8_t, No_Impressora, vo::zero) \
    K(NmModeloECFEnum, Cd_ModeloECF) \
    K(Currency, Al_T20) \
    K(Currency, Al_T19) \
    K(Currency, Al_T18) \
    K(Currency, Al_T17) \
    K(Currency, Al_T16) \
    K(Currency, Al_T15) \
    K(Currency, Al_T14) \
    K(Currency, Al_T13) \
    K(Currency, Al_T12) \
    K(Currency, Al_T11) \
    K(Currency, Al_T10) \
    K(Currency, Al_T09) \
    K(Currency, Al_T08) \
    K(Currency, Al_T07) \
    K(Currency, Al_T06) \
    K(Currency, Al_T05) \
    K(Currency, Al_T04) \
    K(Currency, Al_T03) \
    K(Currency, Al_T02) \
    K(Currency, Al_T01) \
    K(Tp_TotalizadorECFEnum, Tp_T20) \
    K(Tp_TotalizadorECFEnum, Tp_T19) \
    K(Tp_TotalizadorECFEnum, Tp_T18) \
    K(Tp_TotalizadorECFEnum, Tp_T17) \
    K(Tp_TotalizadorECFEnum, Tp_T16) \
    K(Tp_TotalizadorECFEnum, Tp_T15) \
    K(Tp_TotalizadorECFEnum, Tp_T14) \
    K(Tp_TotalizadorECFEnum, Tp_T13) \
    K(Tp_TotalizadorECFEnum, Tp_T12) \
    K(Tp_TotalizadorECFEnum, Tp_T11) \
    K(Tp_TotalizadorECFEnum, Tp_T10) \
    K(Tp_TotalizadorECFEnum, Tp_T09) \
    K(Tp_TotalizadorECFEnum, Tp_T08) \
    K(Tp_TotalizadorECFEnum, Tp_T07) \
    K(Tp_TotalizadorECFEnum, Tp_T06) \
    K(Tp_TotalizadorECFEnum, Tp_T05) \
    K(Tp_TotalizadorECFEnum, Tp_T04) \
    K(Tp_TotalizadorECFEnum, Tp_T03) \
    K(Tp_TotalizadorECFEnum, Tp_T02) \
    K(Tp_TotalizadorECFEnum, Tp_T01) \
    P(QString, No_SerieCriptografadaBLOWFISH, vo::zero) \
    P(bool, Ic_EmitirComprovanteVinculadoVendasACredito, vo::zero) \
    P(int32_t, Qt_ViasBobinaECF, 1) \
    K(QString, Ds_GTotalCriptografado) \
    C(Currency, Vl_GTotal) \
    P(bool, Ic_PermitirVendaDeItemEm1Linha, true) \
    K(bool, Ic_ImprimirNomeCnpjEnderecoFinalCupom) \
    K(QString, Ds_DataUsuarioCriptografado) \
    K(QString, Ds_DataSWBasicoCriptografado) \
    K(QString, Ds_MFAdicionalCriptografado) \
    R(QDateTime, Dt_Usuario) \
    R(QDateTime, Dt_SWBasico) \
    R(QString, Ds_MFAdicional) \
    K(QString, Ds_VersaoSoftwareBasicoCriptografado) \
    R(QString, Ds_VersaoSoftwareBasico) \
    P(QString, No_Serie, vo::zero)

class VOECF : public ObjetoValor {
    VO_PROPRIEDADES(VOECF_PROPRIEDADES)
public:
    VOECF() { Default(); }
};
