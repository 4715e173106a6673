#pragma once

#include "RegistroDeCampos.h"

// The fields of one exchange with the TEF manager.
class registroTEF : public RegistroDeCampos {
public:
    registroTEF();

    REGISTRO_CAMPO(C000_Header, 0)
    REGISTRO_CAMPO(C001_Identificacao, 1)
    REGISTRO_CAMPO(C009_StatusTransacao, 9)
    REGISTRO_CAMPO(C011_TipoTransacao, 11)
    REGISTRO_CAMPO(C027_Finalizacao, 27)
    REGISTRO_CAMPO(C023_HoraTransacao, 23)
    REGISTRO_CAMPO(C022_DataTransacao, 22)
    REGISTRO_CAMPO(C012_NumeroTransacao, 12)
    REGISTRO_CAMPO(C010_Rede, 10)
    REGISTRO_CAMPO(C003_Valor, 3)
};
