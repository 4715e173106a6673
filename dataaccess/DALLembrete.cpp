#include "DALLembrete.h"

DALLembrete::DALLembrete() : DAL("DALLembrete", "Lembrete", {{{"Cd_PessoaUsuaria", "Cd_Lembrete"}}})
{
}

// A query that selects no stored reminder (Cd_Pessoa 0 is never stored).
QString DALLembrete::origemDaInclusao() const
{
    return QStringLiteral("Select * From Lembrete Where Cd_Pessoa = 0 and Cd_Lembrete = 0");
}
