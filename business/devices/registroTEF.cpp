#include "registroTEF.h"

registroTEF::registroTEF()
    : RegistroDeCampos("registroTEF", {{0, "C000_Header"},
                                       {1, "C001_Identificacao"},
                                       {3, "C003_Valor"},
                                       {9, "C009_StatusTransacao"},
                                       {10, "C010_Rede"},
                                       {11, "C011_TipoTransacao"},
                                       {12, "C012_NumeroTransacao"},
                                       {22, "C022_DataTransacao"},
                                       {23, "C023_HoraTransacao"},
                                       {27, "C027_Finalizacao"}})
{
}
