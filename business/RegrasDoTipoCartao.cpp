/*
 * Notes failures in the caller's list but answers by the edit type alone, so a code of 0 can still
 * return True.
 */
#include "RegrasDoTipoCartao.h"

#include "FalhasDeValidacao.h"

bool regrasDoCodigoDoTipoCartao(FalhasDeValidacao& falhas, int32_t Cd_TipoCartao, Tp_EdicaoEnum No_TipoEdicao)
{
    falhas.se(Cd_TipoCartao == 0, QStringLiteral(") É obrigatório informar o tipo do cartão"));
    falhas.se(Cd_TipoCartao == 0, QStringLiteral(") É obrigatório informar o código do cartão"));
    return No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
}
