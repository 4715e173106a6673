#include "DALTEF.h"

DALTEF::DALTEF()
    : DAL("DALTEF", "TEF", {{{"Cd_PessoaUsuaria", "No_Identificacao"}}, {{"Cd_PessoaUsuaria", "No_Transacao"}}})
{
}

VOTEF& DALTEF::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOTEF&>(consultarNoProprioColchete(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}
