#include "DALContaContabil.h"

#include "Erro.h"

DALContaContabil::DALContaContabil()
    : DAL("DALContaContabil", "ContaContabil", {{{"Cd_PessoaUsuaria", "Cd_ContaContabil"}}})
{
}

QString DALContaContabil::DescricaoNiveisConta()
{
    try {
        return descricaoDosNiveis("Nm_ContaContabil");
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" . DALContaContabil.DescricaoNiveisConta, "));
        throw e;
    }
}
