#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Catalogo.h"

// The receivable type and the portfolio the billing writes: the customer's
// statements join both, and a receivable without them shows in neither. A
// station's own row under either code stays as it is, as does any
// company's portfolio of that code.
void BPAtualizarBancoDeDados::AtualizarVersao511()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao511").rodar([](QuadroDoPasso& p) {
        for (const char* tabela : {"TipoContaAReceber", "CarCob"})
            p.executarCadaUm(Catalogo::padrao().achar(QLatin1String(tabela))->insercoesDasLinhasAusentes());
        p.fechar();
    });
}
