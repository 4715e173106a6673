#include "DALRecebimento.h"

DALRecebimento::DALRecebimento()
    : DAL("DALRecebimento", "Recebimento", {{{"Cd_PessoaUsuaria", "No_Recebimento"}}}, {"No_Recebimento"})
{}
