#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Tabela.h"

// The person's phones widened to the screens' mask of three numbers: at 20
// characters a save cut the typed phones and the next read refused them.
void BPAtualizarBancoDeDados::AtualizarVersao507()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao507").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().alterarTipo(QStringLiteral("Pessoa"), QStringLiteral("Cd_Telefone"), tipos::VarChar(53));
        p.fechar();
    });
}
