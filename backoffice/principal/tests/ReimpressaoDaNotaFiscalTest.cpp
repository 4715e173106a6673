/*
 * Runs the invoice reprint from its menu entry and hands the typed values, boxes and log check to
 * ReimpressaoPorTeclas, with a print-to-file queue as the printer. The fixture sets up printing,
 * records an invoice through SQL and loads the user company before the test triggers the menu.
 */
#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "FilaEmPdf.h"
#include "InstalacaoDaImpressao.h"
#include "NotaParaImprimir.h"
#include "ReimpressaoPorTeclas.h"
#include "VOSistema.h"

namespace {

// The back office's invoice reprint on a station whose invoice printer is a
// print-to-file queue.
class ReimpressaoDaNotaFiscalTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        // A skip raised in the base SetUp ends that call alone, so it is checked here before any
        // SQL runs.
        if (IsSkipped())
            return;
        instalarImpressaoDosDocumentos();
        teste::NotaParaImprimir::gravar([this](const QString& sql) { executar(sql); },
                                        ModuleVarnelo::ObBOSistema().ObVO());
        ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
    }

    teste::FilaEmPdf fila;
};

TEST_F(ReimpressaoDaNotaFiscalTest, PeloMenuComAsTeclas)
{
    const teste::ReimpressaoPorTeclas reimpressao{
        {QStringLiteral("Digite o numero da nota fiscal"), QStringLiteral("Numero nota fiscal"),
         QStringLiteral("O valor digitado nao e um numero valido"), QStringLiteral("Numero invalido")},
        ModuleVarnelo::TituloAplicacao,
        [this] { acionar("mnuRelAdmNotaFiscalReimpressao"); },
        [this] { return logDoDia(); },
        QStringLiteral("Principal.mnuRelAdmNotaFiscalReimpressao_Click")};
    reimpressao.conferir(caixas, modais, fila);
}

}  // namespace
