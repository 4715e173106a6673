#pragma once

#include "ObjetoValor.h"

// A reminder for a user about a person or a document.
#define VOLEMBRETE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_Usuario, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(uint8_t, No_TipoDocumento, vo::zero) \
    P(int32_t, Cd_Pessoa, vo::zero) \
    P(QDateTime, Dt_Lembrete, vo::zero) \
    P(QString, Te_Lembrete, vo::zero) \
    P(QString, Nm_Assunto, vo::zero) \
    P(int32_t, No_Documento, vo::zero) \
    P(int32_t, Cd_Lembrete, vo::zero)

class VOLembrete : public ObjetoValor {
    VO_PROPRIEDADES(VOLEMBRETE_PROPRIEDADES)
public:
    VOLembrete() { Default(); }
};
