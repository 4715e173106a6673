#include "InstalacaoDasJanelas.h"

#include "AplicacaoPlanilhaPadrao.h"
#include "CaixaMensagemQt.h"
#include "JanelaFormularioDialogo.h"
#include "JanelaMensagemProcessamento.h"
#include "VisualizadorDeRelatorioQt.h"

void instalarJanelasDaAreaDeTrabalho()
{
    static CaixaMensagemQt caixa;
    CaixaMensagem::instalar(&caixa);
    static AplicacaoPlanilhaPadrao aplicacao;
    AplicacaoPlanilha::instalar(&aplicacao);
    FormularioDialogo::instalar([] { return std::make_unique<JanelaFormularioDialogo>(); });
    MensagemProcessamento::instalar([] { return std::make_unique<JanelaMensagemProcessamento>(); });
    static VisualizadorDeRelatorioQt visualizador;
    VisualizadorDeRelatorio::instalar(&visualizador);
}
