#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

// The stock ledger with its declared fill factor on PostgreSQL, set in place
// with no row written again, so that the tills selling meanwhile are not
// held: the pages the station writes from then on keep room for the
// closings' updates. SQLite keeps no such setting and its table stays as it
// is.
void BPAtualizarBancoDeDados::AtualizarVersao513()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao513").rodar([](QuadroDoPasso& p) { p.ajustarAoCatalogo({"Cardex"}); });
}
