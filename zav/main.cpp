#include "BOSistema.h"
#include "CriadorBanco.h"
#include "PartidaDoBanco.h"
#include "VOSistema.h"

#include <QTextStream>

// Until the point of sale's own start-up lands: reach the database of the
// settings (creating it when new) on the shared connection, offering the
// database-location screen while it does not open, then let it go.
int main(int argc, char** argv)
{
    return PartidaDoBanco::executar(argc, argv, Programa::PontoDeVenda, QStringLiteral("ZAV"), [](BOSistema& bo) {
        VOSistema& sistema = bo.ObVO();
        const bool criado = CriadorBanco().criarSeNovo(sistema.ConnectionDb());
        QTextStream saida(stdout);
        saida << (criado ? "Banco de dados criado: " : "Banco de dados aberto: ") << sistema.ServidorBd << Qt::endl;
        saida << "Conexao compartilhada aberta por " << sistema.Nm_MetodoAbriuConexao << Qt::endl;
    });
}
