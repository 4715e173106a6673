#include "DALContaDRE.h"

#include "Erro.h"

DALContaDRE::DALContaDRE() : DAL("DALContaDRE", "ContaDRE", {{{"Cd_PessoaUsuaria", "Cd_ContaDRE"}}}) {}

QString DALContaDRE::DescricaoNiveisConta()
{
    return relancarComFonte("DALContaDRE", "DescricaoNiveisConta", [&] { return descricaoDosNiveis("Ds_ContaDRE"); });
}
