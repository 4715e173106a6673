#include "BOSistema.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "InstalacaoDasJanelas.h"
#include "PartidaDoBanco.h"
#include "VOSistema.h"

#include <QApplication>
#include <QTextStream>

namespace {

QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

// Until the point of sale's own start-up lands: reach the database of the
// settings (creating it when new) on the shared connection, offering the
// database-location screen while it does not open, then let it go.
int iniciar(const QStringList& argumentos)
{
    const QString metodo = QStringLiteral("ZAV.Main");
    Catalogo::padrao().tornarAtual();
    BOSistema bo;
    GravadorDeLogDeErros gravador(Programa::PontoDeVenda, QStringLiteral("Vexo - ZAV"), QStringLiteral("ZAV"));
    gravador.setObBOSistema(&bo);
    if (!PartidaDoBanco::iniciar(bo, gravador, metodo, argumentos.value(1)))
        return 1;
    VOSistema& sistema = bo.ObVO();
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
    QApplication app(argc, argv);
    instalarJanelasDaAreaDeTrabalho();
    try {
        return iniciar(app.arguments());
    } catch (const Erro& e) {
        QTextStream(stderr) << "Erro " << Qt::hex << Qt::showbase << uint32_t(e.numero()) << ": " << e.descricao()
                            << Qt::endl << "Fonte: " << e.fonte() << Qt::endl;
        return 1;
    }
}
