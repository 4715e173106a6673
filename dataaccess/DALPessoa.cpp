#include "DALPessoa.h"

DALPessoa::DALPessoa()
    : DAL("DALPessoa", "Pessoa", {{{"Cd_Pessoa"}}, {{"Cd_CgcCpf"}, DALBase::UsoConsultar}})
{
}
