#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Connection.h"
#include "EsquemaNoBanco.h"

using namespace tipos;

// When the point of sale last opened each printer's day, empty until its
// next opening: a printer's rows stay as they are. A database the project's
// earlier steps brought to the catalogue already holds it.
void BPAtualizarBancoDeDados::AtualizarVersao514()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao514").rodar([](QuadroDoPasso& p) {
        p.abrir();
        const std::optional<FormaDaTabela> ecf = EsquemaNoBanco::lerTabela(p.conexao(), QStringLiteral("ECF"));
        const QString coluna = QStringLiteral("Dt_UltimaAberturaDia");
        if (!ecf->coluna(coluna))
            p.alterador().adicionarColuna(ecf->nome, colunaNula(coluna, DateTime));
        p.fechar();
    });
}
