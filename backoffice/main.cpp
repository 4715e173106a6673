#include "BOSistema.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "InstalacaoDasJanelas.h"
#include "PartidaDoBanco.h"

#include <QApplication>
#include <QTextStream>

// Until the back office's own start-up lands: reach the database of the
// settings, offering the database-location screen while it does not open.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    instalarJanelasDaAreaDeTrabalho();
    const QString metodo = QStringLiteral("Varnelo.Main");
    try {
        BOSistema sistema;
        GravadorDeLogDeErros gravador(Programa::Retaguarda, QStringLiteral("Vexo - Varnelo"), QStringLiteral("Varnelo"));
        gravador.setObBOSistema(&sistema);
        if (!PartidaDoBanco::iniciar(sistema, gravador, metodo))
            return 1;
        sistema.FecharConexao(metodo);
        return 0;
    } catch (const Erro& e) {
        QTextStream(stderr) << "Erro " << Qt::hex << Qt::showbase << uint32_t(e.numero()) << ": " << e.descricao()
                            << Qt::endl;
        return 1;
    }
}
