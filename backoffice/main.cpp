/*
 * Sets up the process-wide services, runs the program object on the command line less the
 * program's name, then unloads the module and returns the exit code.
 */
#include "AplicacaoDoPrograma.h"
#include "Catalogo.h"
#include "InstalacaoDasJanelas.h"
#include "TraducaoDoQt.h"
#include "ModuleVarnelo.h"
#include "ProgramaVarnelo.h"

#ifdef VEXO_CANAL_DE_CONTROLE
#include "CanalDeControle.h"
#include "FilaDeImpressaoEmPdf.h"
#include "RelogioAdiantado.h"
#endif

int main(int argc, char** argv)
{
    AplicacaoDoPrograma app(argc, argv);
    app.usarAPasta();
    // Looked up at each call, not here: the recorder belongs to the module's state, which does not
    // exist yet.
    AplicacaoDoPrograma::definirGravador([]() -> GravadorDeLogDeErros& { return ModuleVarnelo::gravador(); });
    instalarTraducaoDoQt();
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
#ifdef VEXO_CANAL_DE_CONTROLE
    CanalDeControle canal(QStringLiteral("Varnelo"));
    RelogioAdiantado relogio(RelogioAdiantado::segundosDoAmbiente());
    FilaDeImpressaoEmPdf fila(FilaDeImpressaoEmPdf::pastaDoAmbiente());
#endif
    int codigo = 0;
    {
        // The block ends this object's life before Descarregar destroys the module's objects.
        ProgramaVarnelo programa;
        codigo = programa.executar(app.arguments().mid(1));
    }
    ModuleVarnelo::Descarregar();
    return codigo;
}
