#include "RestauracaoDeBackup.h"
#include "BancoDeTeste.h"
#include "Connection.h"
#include "CopiaDoBanco.h"
#include "ReservaSQLite.h"
#include "SistemaDeArquivos.h"

namespace teste {

void restaurarBackup(const QString& arquivo, const BancoDeTeste& destino)
{
    if (!emPostgreSQL()) {
        // The copy writes over the file in place, where no kept handle may see it.
        db::ReservaSQLite::esvaziar();
        SistemaDeArquivos::copiarArquivo(arquivo, destino.servidor());
        return;
    }
    db::Connection conexao;
    conexao.setConnectionString(destino.stringConexao());
    conexao.setCommandTimeout(600);
    conexao.Open();
    CopiaDoBanco::executarClientePostgreSQL(
        QStringLiteral("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"), arquivo},
        conexao);
}

}  // namespace teste
