#pragma once

#include "RegistroDeCampos.h"

// The fields of one exchange with the TecBan manager: the TEF fields and
// those of a guaranteed cheque.
class registroTecBan : public RegistroDeCampos {
public:
    registroTecBan();

    REGISTRO_CAMPO(C000_Header, 0)
    REGISTRO_CAMPO(C001_Identificacao, 1)
    REGISTRO_CAMPO(C002_RegistroFiscalVinculado, 2)
    REGISTRO_CAMPO(C003_Valor, 3)
    REGISTRO_CAMPO(C004_Moeda, 4)
    REGISTRO_CAMPO(C005_Cmc7, 5)
    REGISTRO_CAMPO(C006_TipoPessoa, 6)
    REGISTRO_CAMPO(C007_DocumentoPessoa, 7)
    REGISTRO_CAMPO(C008_DataDoCheque, 8)
    REGISTRO_CAMPO(C009_StatusTransacao, 9)
    REGISTRO_CAMPO(C010_Rede, 10)
    REGISTRO_CAMPO(C011_TipoTransacao, 11)
    REGISTRO_CAMPO(C012_NumeroTransacao, 12)
    REGISTRO_CAMPO(C013_CodigoAutorizacao, 13)
    REGISTRO_CAMPO(C014_NumeroLote, 14)
    REGISTRO_CAMPO(C017_TipoParcelamento, 17)
    REGISTRO_CAMPO(C018_QuantidadeParcelas, 18)
    REGISTRO_CAMPO(C022_DataTransacao, 22)
    REGISTRO_CAMPO(C023_HoraTransacao, 23)
    REGISTRO_CAMPO(C024_DataPreDatado, 24)
    REGISTRO_CAMPO(C025_NumeroTransacaoCancelada, 25)
    REGISTRO_CAMPO(C027_Finalizacao, 27)
    REGISTRO_CAMPO(C032_Autenticacao, 32)
    REGISTRO_CAMPO(C033_Banco, 33)
    REGISTRO_CAMPO(C034_Agencia, 34)
    REGISTRO_CAMPO(C035_AgenciaDC, 35)
    REGISTRO_CAMPO(C036_ContaCorrente, 36)
    REGISTRO_CAMPO(C037_ContaCorrenteDC, 37)
    REGISTRO_CAMPO(C038_NumeroDoCheque, 38)
    REGISTRO_CAMPO(C039_NumeroDoChequeDC, 39)
    REGISTRO_CAMPO(C040_NomeAdministradora, 40)
    REGISTRO_CAMPO(C041_CodigoDeBarras, 41)
};
