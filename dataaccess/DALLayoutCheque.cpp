#include "DALLayoutCheque.h"

DALLayoutCheque::DALLayoutCheque() : DAL("DALLayoutCheque", "LayoutCheque", {{{"Cd_Banco"}}}) {}

bool DALLayoutCheque::Existe()
{
    return existeComChave();
}
