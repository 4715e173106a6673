#include "RestauracaoDeBackup.h"
#include "BancoDeTeste.h"
#include "CopiaDoBanco.h"
#include "SistemaDeArquivos.h"

namespace teste {

void restaurarBackup(const QString& arquivo, const BancoDeTeste& destino)
{
    if (!emPostgreSQL()) {
        SistemaDeArquivos::copiarArquivo(arquivo, destino.servidor());
        return;
    }
    CopiaDoBanco::executarClientePostgreSQL(QStringLiteral("pg_restore"),
                                            {QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"), arquivo},
                                            destino.stringConexao(), 15, 600);
}

}  // namespace teste
