#include "Catalogo.h"
#include "HidraxModule.h"
#include "InstalacaoDasJanelas.h"
#include "TraducaoDoQt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The manager lives in the notification area: closing the window asks first.
    QApplication::setQuitOnLastWindowClosed(false);
    instalarTraducaoDoQt();
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
    HidraxModule modulo;
    switch (modulo.Main(app.arguments().mid(1))) {
    case HidraxModule::Partida::Rodando: return app.exec();
    case HidraxModule::Partida::Encerrada: return 0;
    case HidraxModule::Partida::Falhou: break;
    }
    return 1;
}
