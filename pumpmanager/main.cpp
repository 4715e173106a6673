#include "AplicacaoDoPrograma.h"
#include "Catalogo.h"
#include "HidraxModule.h"
#include "InstalacaoDasJanelas.h"
#include "TraducaoDoQt.h"

#ifdef VEXO_CANAL_DE_CONTROLE
#include "RelogioAdiantado.h"
#endif

int main(int argc, char** argv)
{
    AplicacaoDoPrograma app(argc, argv);
    app.usarAPasta();
    // The manager lives in the notification area: closing the window asks first.
    QApplication::setQuitOnLastWindowClosed(false);
    instalarTraducaoDoQt();
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
#ifdef VEXO_CANAL_DE_CONTROLE
    // A road test's later day: the dispensings dated on it as the till's.
    RelogioAdiantado relogio(RelogioAdiantado::segundosDoAmbiente());
#endif
    HidraxModule modulo;
    AplicacaoDoPrograma::definirGravador([&modulo]() -> GravadorDeLogDeErros& { return modulo.gravador(); });
    return modulo.executar(app.arguments().mid(1));
}
