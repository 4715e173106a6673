#include "DALGrauInstrucao.h"

DALGrauInstrucao::DALGrauInstrucao() : DAL("DALGrauInstrucao", "GrauInstrucao", {{{"Cd_GrauInstrucao"}}})
{
}
