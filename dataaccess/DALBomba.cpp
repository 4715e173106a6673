#include "DALBomba.h"

DALBomba::DALBomba()
    : DAL("DALBomba", "Bomba",
          {{{"Cd_PessoaUsuaria", "Cd_Bomba"}}, {{"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"}}})
{
}
