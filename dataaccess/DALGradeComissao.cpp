#include "DALGradeComissao.h"

DALGradeComissao::DALGradeComissao()
    : DAL("DALGradeComissao", "GradeComissao",
          {{{"Cd_PessoaUsuaria", "Cd_GrupoCliente", "Cd_GrupoProduto", "Cd_Funcao"}}})
{
}
