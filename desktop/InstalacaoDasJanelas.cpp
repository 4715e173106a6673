#include "InstalacaoDasJanelas.h"

#include "AplicacaoPlanilhaPadrao.h"
#include "JanelaFormularioDialogo.h"

void instalarJanelasDaAreaDeTrabalho()
{
    static AplicacaoPlanilhaPadrao aplicacao;
    AplicacaoPlanilha::instalar(&aplicacao);
    FormularioDialogo::instalar([] { return std::make_unique<JanelaFormularioDialogo>(); });
}
