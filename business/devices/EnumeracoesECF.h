/*
 * Gives names to the integer codes that pass between the fiscal-printer drivers and their callers,
 * all held in int32_t so that a number read from the printer can be cast to them.
 */
#pragma once

#include <cstdint>

// Values the fiscal-printer drivers answer or take.

enum Tp_EstadoPapelEnum : int32_t {
    // Not raw printer codes: No_EstadoPapel derives them from the status value the printer
    // answers.
    Tp_EstadoPapelFimPapel = 1,
    Tp_EstadoPapelPoucoPapel = 2,
    Tp_EstadoPapelPapelSuficiente = 3,
};

enum Tp_EstadoGavetaEnum : int32_t {
    Tp_EstadoGavetaAberta = 0,
    Tp_EstadoGavetaFechada = 1,
};

enum Tp_ECFEnum : int32_t {
    Tp_ECFEnum_Imp_Gav_Aut = 1,
    Tp_ECFEnum_Imp_Gav_Cut = 2,
    Tp_ECFEnum_Imp_Pre_Cut_Aut = 3,
    Tp_ECFEnum_Imp_Pre_Cut = 4,
};

// The numbers must stay consecutive within 1 to 16, 17 to 19 and 20 to 21: Vl_Totalizador
// subtracts the first of each run to find the field's place in the printer's reply.
enum No_TotalizadorECFEnum : int32_t {
    No_TotalizadorECF01 = 1,
    No_TotalizadorECF02 = 2,
    No_TotalizadorECF03 = 3,
    No_TotalizadorECF04 = 4,
    No_TotalizadorECF05 = 5,
    No_TotalizadorECF06 = 6,
    No_TotalizadorECF07 = 7,
    No_TotalizadorECF08 = 8,
    No_TotalizadorECF09 = 9,
    No_TotalizadorECF10 = 10,
    No_TotalizadorECF11 = 11,
    No_TotalizadorECF12 = 12,
    No_TotalizadorECF13 = 13,
    No_TotalizadorECF14 = 14,
    No_TotalizadorECF15 = 15,
    No_TotalizadorECF16 = 16,
    No_TotalizadorECFIsencao = 17,
    No_TotalizadorECFNaoInsidencia = 18,
    No_TotalizadorECFSubstituicao = 19,
    No_TotalizadorECFSangria = 20,
    No_TotalizadorECFSuprimento = 21,
    No_TotalizadorECFGrandeTotal = 22,
};

// The value goes to the printer as it is when a rate is programmed.
enum Ic_TipoAliquotaEnum : int32_t {
    Ic_TipoAliquotaICMS = 0,
    Ic_TipoAliquotaISS = 1,
};

enum No_ImpactoImpressaoEnum : int32_t {
    No_ImpactoImpressaoFraco = 1,
    No_ImpactoImpressaoMedio = 2,
    No_ImpactoImpressaoForte = 3,
};

// Kind of a document in the printer's emitted-document log.
enum TipoDocumentoEcfEnum : int32_t {
    IndefinidoEnum = 0,
    ConferenciaMesaEnum = 1,
    RegistroDeVendaEnum = 2,
    ComprovanteCreditoOuDebitoEnum = 3,
    ComprovanteNaoFiscalEnum = 4,
    ComprovanteNaoFiscalCancelamentoEnum = 5,
    RelatorioGerencialEnum = 6,
};
