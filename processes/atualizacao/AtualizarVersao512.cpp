#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Catalogo.h"

// Cash, the receipt type the programs store a sale's change, a supply and a
// coupon's settlement under: a station's own row of that code stays as it is.
void BPAtualizarBancoDeDados::AtualizarVersao512()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao512").rodar([](QuadroDoPasso& p) {
        p.executarCadaUm(Catalogo::padrao().achar(QStringLiteral("TipoRecebimento"))->insercoesDasLinhasAusentes());
        p.fechar();
    });
}
