/*
 * Makes the single installation call and checks by dynamic_cast that the dialog factory and the
 * three shared services now give the desktop classes.
 */
#include "InstalacaoDasJanelas.h"

#include "AplicacaoPlanilhaPadrao.h"
#include "CaixaMensagemQt.h"
#include "JanelaFormularioDialogo.h"
#include "VisualizadorDeRelatorioQt.h"

#include <gtest/gtest.h>

TEST(InstalacaoDasJanelas, NegocioPassaAUsarAsJanelasDaAreaDeTrabalho)
{
    instalarJanelasDaAreaDeTrabalho();
    const std::unique_ptr<FormularioDialogo> dialogo = FormularioDialogo::criar();
    EXPECT_NE(dynamic_cast<JanelaFormularioDialogo*>(dialogo.get()), nullptr);
    EXPECT_NE(dynamic_cast<AplicacaoPlanilhaPadrao*>(&AplicacaoPlanilha::atual()), nullptr);
    EXPECT_NE(dynamic_cast<CaixaMensagemQt*>(&CaixaMensagem::atual()), nullptr);
    EXPECT_NE(dynamic_cast<VisualizadorDeRelatorioQt*>(&VisualizadorDeRelatorio::atual()), nullptr);
    // The installed objects are shared by the process, so they are removed here to keep later
    // tests from finding desktop windows in place.
    VisualizadorDeRelatorio::instalar(nullptr);
    CaixaMensagem::instalar(nullptr);
    FormularioDialogo::instalar({});
    AplicacaoPlanilha::instalar(nullptr);
}
