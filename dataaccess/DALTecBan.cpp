#include "DALTecBan.h"

DALTecBan::DALTecBan()
    : DAL("DALTecBan", "TecBan", {{{"Cd_PessoaUsuaria", "No_Identificacao"}}, {{"Cd_PessoaUsuaria", "No_Transacao"}}})
{
}

VOTecBan& DALTecBan::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOTecBan&>(consultarNoProprioColchete(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}
