/*
 * Prepares the application's folder, error recorder, translations, windows and catalogue, then
 * runs ProgramaZAV and returns its code.
 */
#include "AplicacaoDoPrograma.h"
#include "Catalogo.h"
#include "InstalacaoDasJanelas.h"
#include "TraducaoDoQt.h"
#include "ProgramaZAV.h"
#include "Vexo.h"

#ifdef VEXO_CANAL_DE_CONTROLE
#include "CanalDeControle.h"
#include "RelogioAdiantado.h"
#endif

int main(int argc, char** argv)
{
    AplicacaoDoPrograma app(argc, argv);
    app.usarAPasta();
    AplicacaoDoPrograma::definirGravador([]() -> GravadorDeLogDeErros& { return Vexo::gravador(); });
    instalarTraducaoDoQt();
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
#ifdef VEXO_CANAL_DE_CONTROLE
    CanalDeControle canal(QStringLiteral("ZAV"));
    RelogioAdiantado relogio(RelogioAdiantado::segundosDoAmbiente());
#endif
    int codigo = 0;
    {
        // The inner scope destroys programa before Vexo::Descarregar runs. mid(1) drops the
        // executable's name from the arguments.
        ProgramaZAV programa;
        codigo = programa.executar(app.arguments().mid(1));
    }
    Vexo::Descarregar();
    return codigo;
}
