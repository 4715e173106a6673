/*
 * Supplies the invoice's title, wording and setting names to the shared printer window, which does
 * all the work.
 */
#include "ConfiguracoesImpressoraNF.h"

namespace {

// The order has to match the fields of NomesDaImpressora, as the values are assigned by position
// and all have the same type; the compiler cannot notice a swap.
constexpr NomesDaImpressora Nomes{
    "Nm_ImpressoraNF",
    "Nm_PortaImpressoraNF",
    "Nm_DriverImpressoraNF",
    "Nm_FonteImpressoraNF",
    "Qt_TamanhoFonteImpressoraNF",
    "Qt_MargemTopoNF",
    "Qt_MargemEsquerdaNF",
    "Qt_AlturaPapelNF",
    "Qt_LarguraPapelNF",
};

}  // namespace

ConfiguracoesImpressoraNF::ConfiguracoesImpressoraNF(BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                                     QColor corDoFoco, QWidget* pai)
    : ConfiguracoesImpressoraDeFormulario("ConfiguracoesImpressoraNF",
                                          QStringLiteral("Configurações Impressora NF"), Nomes,
                                          QStringLiteral("Aqui so e permitido a digitacao de Números"), sistema,
                                          gravador, corDoFoco, pai)
{
}
