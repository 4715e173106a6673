#include "CriadorBanco.h"
#include "Erro.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

// Until the point of sale's own start-up lands: reach the embedded database
// of the program folder (creating it when new) on the shared connection, then
// let it go.
int iniciar(const QStringList& argumentos)
{
    const QString metodo = QStringLiteral("ZAV.Main");
    Catalogo::padrao().tornarAtual();
    VOSistema sistema;
    if (argumentos.size() > 1 && !argumentos.at(1).isEmpty())
        sistema.ServidorBdPadrao = argumentos.at(1);
    sistema.ServidorBd = sistema.ServidorBdPadrao;

    sistema.AbrirConexao(metodo);
    const bool criado = CriadorBanco().criarSeNovo(sistema.ConnectionDb());
    saida() << (criado ? "Banco de dados criado: " : "Banco de dados aberto: ") << sistema.ServidorBd << Qt::endl;
    saida() << "Conexao compartilhada aberta por " << sistema.Nm_MetodoAbriuConexao << Qt::endl;
    sistema.FecharConexao(metodo);
    saida() << "Conexao compartilhada fechada." << Qt::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        return iniciar(app.arguments());
    } catch (const Erro& e) {
        QTextStream(stderr) << "Erro " << Qt::hex << Qt::showbase << uint32_t(e.numero()) << ": " << e.descricao()
                            << Qt::endl << "Fonte: " << e.fonte() << Qt::endl;
        return 1;
    }
}
