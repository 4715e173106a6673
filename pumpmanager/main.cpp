#include "AplicacaoDoPrograma.h"
#include "Catalogo.h"
#include "HidraxModule.h"
#include "InstalacaoDasJanelas.h"
#include "TraducaoDoQt.h"

int main(int argc, char** argv)
{
    AplicacaoDoPrograma app(argc, argv);
    // The manager lives in the notification area: closing the window asks first.
    QApplication::setQuitOnLastWindowClosed(false);
    instalarTraducaoDoQt();
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
    HidraxModule modulo;
    AplicacaoDoPrograma::definirGravador([&modulo]() -> GravadorDeLogDeErros& { return modulo.gravador(); });
    switch (modulo.Main(app.arguments().mid(1))) {
    case HidraxModule::Partida::Rodando: return app.exec();
    case HidraxModule::Partida::Encerrada: return 0;
    case HidraxModule::Partida::Falhou: break;
    }
    return 1;
}
