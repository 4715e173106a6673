#include "Catalogo.h"
#include "InstalacaoDasJanelas.h"
#include "TraducaoDoQt.h"
#include "ModuleVarnelo.h"
#include "ProgramaVarnelo.h"

#include <QApplication>

#ifdef VEXO_CANAL_DE_CONTROLE
#include "CanalDeControle.h"
#include "RelogioAdiantado.h"
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    instalarTraducaoDoQt();
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
#ifdef VEXO_CANAL_DE_CONTROLE
    CanalDeControle canal(QStringLiteral("Varnelo"));
    RelogioAdiantado relogio(RelogioAdiantado::segundosDoAmbiente());
#endif
    int codigo = 0;
    {
        ProgramaVarnelo programa;
        codigo = programa.executar(app.arguments().mid(1));
    }
    ModuleVarnelo::Descarregar();
    return codigo;
}
