#include "DALUsuario.h"

// A record whose Cd_Usuario is set is found by its key whatever its name and
// digest hold: a password check clears Cd_Usuario first.
DALUsuario::DALUsuario()
    : DAL("DALUsuario", "Usuario",
          {{{"Cd_PessoaUsuaria", "Cd_Usuario"}},
           {{"Cd_PessoaUsuaria", "Nm_Usuario", "Ds_CriptoSenha"}},     // login by name
           {{"Cd_PessoaUsuaria", "Cd_Funcionario", "Ds_CriptoSenha"}},  // login by employee
           {{"Cd_PessoaUsuaria", "Nm_Usuario"}, UsoConsultar}},
          {"Cd_Usuario"})
{
}

// Whatever key found nothing, the login is refused with the same words.
QString DALUsuario::descricaoSemRegistroAoConsultar() const
{
    return QStringLiteral("Senha ou usuario invalido");
}
