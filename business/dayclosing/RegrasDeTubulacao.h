#pragma once

#include "Enumeracoes.h"

#include <QString>
#include <cstdint>

class FalhasDeValidacao;

// The three required fields of a pipe-system row, shared by the register
// and its daily stock, each with its own wording.
struct RegrasDeTubulacao {
    QString empresa;
    QString sistema;
    QString produto;

    // The product is not required on a query or a removal.
    void aplicar(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao, int32_t Cd_PessoaUsuaria,
                 uint8_t Cd_SisTubulacao, int32_t Cd_Produto) const;
};
