/*
 * Builds the product nature screen on top of RegisterScreen: one yes/no list for the ICMS ST
 * highlight, then a row for each entry of Pares. A row is a label, a CFOP box and a narrower
 * complement box, placed by a running top and numbered by a running index. The window's height
 * follows from where the last row ends, so the table alone decides how many rows there are.
 */
#include "NaturezaProduto.h"

#include "BONaturezaProduto.h"
#include "ComboBox.h"

namespace {

const DefinicaoDeCadastro Definicao{"NaturezaProduto", "Natureza do produto", "Cd_Natureza", "PKA", "Nm_Natureza",
                                    "NaturezaProduto", nullptr, false};

// One row of the screen: its caption and the names of its two boxes. The names are written out in
// full because the last complement's name orders its parts differently from the others, so no
// single rule would yield them all.
struct ParDeCfop {
    const char* rotulo;
    const char* cfop;
    const char* complemento;
};

// In the order of the labels and of the tab order.
const ParDeCfop Pares[] = {
    {"CFOP Venda Est.", "Cd_CFOPVendaEstadual", "Cd_CompCFOPVendaEstadual"},
    {"CFOP Venda Int.", "Cd_CFOPVendaInterestadual", "Cd_CompCFOPVendaInterestadual"},
    {"CFOP Compra Est.", "Cd_CFOPCompraEstadual", "Cd_CompCFOPCompraEstadual"},
    {"CFOP Compra Int.", "Cd_CFOPCompraInterestadual", "Cd_CompCFOPCompraInterestadual"},
    {"CFOP Devolução Est.", "Cd_CFOPDevolucaoEstadual", "Cd_CompCFOPDevolucaoEstadual"},
    {"CFOP Devolução Int.", "Cd_CFOPDevolucaoInterestadual", "Cd_CompCFOPDevolucaoInterestadual"},
    {"CFOP Nota Cupom Est.", "Cd_CFOPNotaCupomEstadual", "Cd_CompCFOPNotaCupomEstadual"},
    {"CFOP Nota Cupom Int.", "Cd_CFOPNotaCupomInterestadual", "Cd_CompCFOPNotaCupomInterestadual"},
    {"CFOP S. Remessa Est.", "Cd_CFOPSimplesRemessaEstadual", "Cd_CompCFOPSimplesRemessaEstadual"},
    {"CFOP S. Remessa Int.", "Cd_CFOPSimplesRemessaInterestadual", "Cd_CompCFOPSimplesRemessaInterestadual"},
    {"CFOP R. Conserto Est.", "Cd_CFOPRemessaConsertoEstadual", "Cd_CompCFOPRemessaConsertoEstadual"},
    {"CFOP R. Conserto Int.", "Cd_CFOPRemessaConsertoInterestadual", "Cd_CFOPCompRemessaConsertoInterestadual"},
};

constexpr int TopoDoDestaque = 1150;
constexpr int TopoDoPrimeiroPar = 1650;
constexpr int DistanciaDosPares = 400;
// Follows the 4 given to Ic_DestacarIcmsST; a control added before the pairs has to move this
// start.
constexpr int PrimeiroIndiceDosPares = 5;

}  // namespace

NaturezaProduto::NaturezaProduto(QWidget* pai)
    : RegisterScreen(Definicao, std::make_unique<BONaturezaProduto>(), pai)
{
    using T = TipoControle;
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Destacar ICMS ST"), -1, {100, TopoDoDestaque + 50, 1920, 255}},
        {"Ic_DestacarIcmsST", T::ComboBox, {}, 4, {EsquerdaDoCampo, TopoDoDestaque, 1000, AlturaDoCampo}},
    });
    // "SIM" carries -1, not 1, as its value.
    preencherLista(*controle<ComboBox>("Ic_DestacarIcmsST"), {{"NÃO", 0}, {"SIM", -1}});
    int indice = PrimeiroIndiceDosPares;
    int topo = TopoDoPrimeiroPar;
    // Each pair takes two indexes, code before complement, so the twelve pairs run from 5 to 28.
    for (const ParDeCfop& par : Pares) {
        construirControles({
            {"Lbl", T::Label, QString::fromUtf8(par.rotulo), -1, {100, topo + 50, 1920, 255}},
            {par.cfop, T::TextBox, {}, indice++, {EsquerdaDoCampo, topo, 700, AlturaDoCampo}, {}, 4},
            {par.complemento, T::TextBox, {}, indice++, {EsquerdaDoCampo + 750, topo, 350, AlturaDoCampo}, {}, 1},
        });
        topo += DistanciaDosPares;
    }
    // After twelve rows topo is 1650 + 12 * 400 = 6450, which makes the height 6750; it has to be
    // read after the loop.
    terminarConstrucao(6600, topo + 300);
}

BONaturezaProduto& NaturezaProduto::ObBONaturezaProduto() const
{
    return static_cast<BONaturezaProduto&>(objetoDeNegocio());
}
