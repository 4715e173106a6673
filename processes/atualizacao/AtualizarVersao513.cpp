#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

// The stock ledger's declared fill factor on PostgreSQL, set in place and
// nothing else: no row written again, no index dropped or built, no column
// or key touched, whatever the station's own table holds, so that the tills
// selling meanwhile are not held. The pages the station writes from then on
// keep room for the closings' updates. SQLite keeps no such setting and its
// table stays as it is.
void BPAtualizarBancoDeDados::AtualizarVersao513()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao513").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { p.alterador().ajustarPreenchimentoAoCatalogo(QStringLiteral("Cardex")); });
    });
}
