#include "DALIdentificacaoDoCliente.h"

DALIdentificacaoDoCliente::DALIdentificacaoDoCliente()
    : DAL("DALIdentificacaoDoCliente", "IdentificacaoDoCliente",
          {{{"Cd_PessoaUsuaria", "Cd_Cliente", "Id_CampoExtraCF"}}})
{}
