#include "InstalacaoDasJanelas.h"

#include "AplicacaoPlanilhaPadrao.h"
#include "CaixaMensagemQt.h"
#include "JanelaFormularioDialogo.h"

#include <gtest/gtest.h>

TEST(InstalacaoDasJanelas, NegocioPassaAUsarAsJanelasDaAreaDeTrabalho)
{
    instalarJanelasDaAreaDeTrabalho();
    const std::unique_ptr<FormularioDialogo> dialogo = FormularioDialogo::criar();
    EXPECT_NE(dynamic_cast<JanelaFormularioDialogo*>(dialogo.get()), nullptr);
    EXPECT_NE(dynamic_cast<AplicacaoPlanilhaPadrao*>(&AplicacaoPlanilha::atual()), nullptr);
    EXPECT_NE(dynamic_cast<CaixaMensagemQt*>(&CaixaMensagem::atual()), nullptr);
    CaixaMensagem::instalar(nullptr);
    FormularioDialogo::instalar({});
    AplicacaoPlanilha::instalar(nullptr);
}
