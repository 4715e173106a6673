#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

// The stock ledger with its declared fill factor on PostgreSQL, the table
// written again at it inside the step, so that the pages already stored
// keep room for the closings' updates; SQLite keeps no such setting and its
// table stays as it is.
void BPAtualizarBancoDeDados::AtualizarVersao513()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao513").rodar([](QuadroDoPasso& p) { p.ajustarAoCatalogo({"Cardex"}); });
}
