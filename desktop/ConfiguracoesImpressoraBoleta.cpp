/*
 * Supplies the bank slip's title, wording and setting names to the shared printer window, which
 * does all the work.
 */
#include "ConfiguracoesImpressoraBoleta.h"

namespace {

// Filled by position, so the order has to follow the fields of NomesDaImpressora. Two names
// swapped would still compile, and each value would land in the other's field.
constexpr NomesDaImpressora Nomes{
    "Nm_ImpressoraBoleta",
    "Nm_PortaImpressoraBoleta",
    "Nm_DriverImpressoraBoleta",
    "Nm_FonteImpressoraBoleta",
    "Qt_TamanhoFonteImpressoraBoleta",
    "Qt_MargemTopoBoleta",
    "Qt_MargemEsquerdaBoleta",
    "Qt_AlturaPapelBoleta",
    "Qt_LarguraPapelBoleta",
};

}  // namespace

ConfiguracoesImpressoraBoleta::ConfiguracoesImpressoraBoleta(BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                                             QColor corDoFoco, QWidget* pai)
    : ConfiguracoesImpressoraDeFormulario("ConfiguracoesImpressoraBoleta",
                                          QStringLiteral("Configurações Impressora Boleta"), Nomes,
                                          QStringLiteral("Aqui so e permitido a digitacao de Numeros"), sistema,
                                          gravador, corDoFoco, pai)
{
}
