/*
 * Binds the pipe system differences to their table, with the key order DALConciliacaoBase relies
 * on.
 */
#include "DALConciliacaoEstoqueSisTubulacao.h"

DALConciliacaoEstoqueSisTubulacao::DALConciliacaoEstoqueSisTubulacao()
    : DAL("DALConciliacaoEstoqueSisTubulacao", "ConciliacaoEstoqueSisTubulacao",
          {{{"Cd_PessoaUsuaria", "Cd_SisTubulacao", "Dt_Conciliacao"}}})
{
}
