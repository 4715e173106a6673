#include "BOSistema.h"
#include "Catalogo.h"
#include "InstalacaoDasJanelas.h"
#include "Partida.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

// Until the login window lands, the start ends where it would open: it
// says which database it reached and leaves the event loop.
void abrirLogin()
{
    QTextStream(stdout) << "Partida concluida, login em " << Vexo::ObBOSistema().ObVO().ServidorBd << Qt::endl;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

int executar(QApplication& app)
{
    Partida partida(abrirLogin);
    switch (partida.Main(app.arguments().mid(1))) {
    case Partida::Resultado::Rodando: return app.exec();
    case Partida::Resultado::Encerrada: return 0;
    case Partida::Resultado::Falhou: break;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
    const int codigo = executar(app);
    Vexo::Descarregar();
    return codigo;
}
