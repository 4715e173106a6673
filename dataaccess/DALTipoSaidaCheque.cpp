#include "DALTipoSaidaCheque.h"

DALTipoSaidaCheque::DALTipoSaidaCheque() : DAL("DALTipoSaidaCheque", "TipoSaidaCheque", {{{"Cd_SaidaCheque"}}}) {}
