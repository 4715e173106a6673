/*
 * Builds the settings screen for the CMC7 reader from two tables, one of controls with their
 * places and one of list items with the number kept behind each text. The constructor creates the
 * controls, fills the lists by name and connects the interface list last, so filling the lists
 * does not run the handler that enables or disables the serial ones. No code here reads or writes
 * the stored settings.
 */
#include "ConfiguracoesLeitoraCMC7.h"

#include "ComboBox.h"

#include <QLabel>
#include <utility>
#include <vector>

namespace {

using Itens = std::vector<std::pair<const char*, int>>;

// Each list with its items in order; the values follow the enumerations,
// not the order.
struct Lista {
    // Must equal a ComboBox name given to montar, because the constructor finds the list by it.
    const char* nome;
    Itens itens;
};

// The number is what counts as the item's value, not its place: "SERIAL" stands third yet carries
// 1. Cd_InterfaceCMC7_Change compares the text "SERIAL", so the two must change together.
const Lista listas[] = {
    {"Cd_InterfaceCMC7", {{"NENHUM", 0}, {"TECLADO", 2}, {"SERIAL", 1}}},
    {"No_PortaCMC7",
     {{"COM 1", 1}, {"COM 2", 2}, {"COM 3", 3}, {"COM 4", 4}, {"COM 5", 5}, {"COM 6", 6}, {"COM 7", 7}, {"COM 8", 8},
      {"COM 9", 9}}},
    {"Qt_VelocidadeCMC7",
     {{"600 bps", 600},
      {"1.200 bps", 1200},
      {"1.800 bps", 1800},
      {"2.400 bps", 2400},
      {"4.800 bps", 4800},
      {"9.600 bps", 9600},
      {"19.200 bps", 19200},
      {"38.400 bps", 38400},
      {"57.600 bps", 57600},
      {"115.200 bps", 115200},
      {"128.000 bps", 128000}}},
    {"No_BitDadosCMC7", {{"7 bits", 7}, {"8 bits", 8}}},
    {"No_BitParadaCMC7", {{"0", 0}, {"1", 1}}},
    {"No_ParidadeCMC7", {{"NENHUMA", 0}, {"PAR", 2}, {"IMPAR", 1}}},
    {"No_ControleFluxoCMC7", {{"NENHUM", 0}, {"XON/XOFF", 1}, {"RTS", 2}, {"RTS XON/XOFF", 3}}},
};

// These are the lists above without Cd_InterfaceCMC7, which has to stay usable to choose the
// serial port again.
const char* const listasSeriais[] = {"No_PortaCMC7",     "Qt_VelocidadeCMC7", "No_BitDadosCMC7",
                                     "No_BitParadaCMC7", "No_ParidadeCMC7",   "No_ControleFluxoCMC7"};

// A free function, since its result is needed for the base class before the screen itself exists.
TelaDeConfiguracao::Regras regras()
{
    TelaDeConfiguracao::Regras r = TelaDeConfiguracao::regrasDoPontoDeVenda();
    r.listasPorInteiro = true;
    return r;
}

}  // namespace

// The lists come in the order the screen loads and saves them.
ConfiguracoesLeitoraCMC7::ConfiguracoesLeitoraCMC7(BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                                   QColor corDoFoco, QWidget* pai)
    : TelaDeConfiguracao("ConfiguracoesLeitoraCMC7", sistema, gravador, corDoFoco, regras(), pai)
{
    setWindowTitle(QStringLiteral("Configurações Leitora CMC7"));
    using T = TipoControle;
    // The fourth value climbs from 0 at the top of the screen to 8 at the bottom, while the rows
    // follow another order.
    montar({
        {"LblInterface", T::Label, QStringLiteral("Interface"), -1, QRect(120, 60, 3000, 195)},
        {"LblPorta", T::Label, QStringLiteral("Porta de comunicação"), -1, QRect(120, 640, 3000, 195)},
        {"LblVelocidade", T::Label, QStringLiteral("Velocidade"), -1, QRect(120, 1220, 3000, 195)},
        {"LblDados", T::Label, QStringLiteral("Bit de dados"), -1, QRect(120, 1800, 3000, 195)},
        {"LblParada", T::Label, QStringLiteral("Bit de parada"), -1, QRect(120, 2380, 3000, 195)},
        {"LblParidade", T::Label, QStringLiteral("Paridade"), -1, QRect(120, 2960, 3000, 195)},
        {"LblFluxo", T::Label, QStringLiteral("Controle de fluxo"), -1, QRect(120, 3540, 3000, 195)},
        {"No_ControleFluxoCMC7", T::ComboBox, {}, 6, QRect(120, 3750, 3000, 315)},
        {"No_ParidadeCMC7", T::ComboBox, {}, 5, QRect(120, 3170, 3000, 315)},
        {"No_BitParadaCMC7", T::ComboBox, {}, 4, QRect(120, 2590, 3000, 315)},
        {"No_BitDadosCMC7", T::ComboBox, {}, 3, QRect(120, 2010, 3000, 315)},
        {"Qt_VelocidadeCMC7", T::ComboBox, {}, 2, QRect(120, 1430, 3000, 315)},
        {"Cd_InterfaceCMC7", T::ComboBox, {}, 0, QRect(120, 270, 3000, 315)},
        {"No_PortaCMC7", T::ComboBox, {}, 1, QRect(120, 850, 3000, 315)},
        {"cmdGravarFechar", T::CommandButton, QStringLiteral("&Gravar e fechar"), 7, QRect(120, 4250, 3000, 375)},
        {"cmdFecharSemGravar", T::CommandButton, QStringLiteral("&Fechar sem gravar"), 8, QRect(120, 4700, 3000, 375)},
        {"ShapeFoco", T::ShapeFoco},
    });
    definirTamanhoTwips(3300, 5400);
    for (const Lista& l : listas) {
        auto* lista = controle<ComboBox>(l.nome);
        for (const auto& [texto, valor] : l.itens) {
            lista->AddItem(QLatin1String(texto));
            // NewIndex names the row just added, so the value lands on the same row as its text.
            lista->setItemData(lista->NewIndex(), valor);
        }
        // An index of -1 means no choice in Qt, so "NENHUM" is not shown as if someone had picked
        // it.
        lista->setCurrentIndex(-1);
    }
    connect(controle<ComboBox>("Cd_InterfaceCMC7"), &ComboBox::Click, this,
            &ConfiguracoesLeitoraCMC7::Cd_InterfaceCMC7_Change);
}

// Before any interface is chosen every list stays enabled.
void ConfiguracoesLeitoraCMC7::Cd_InterfaceCMC7_Change()
{
    // Both "TECLADO" and "NENHUM" give false and disable the six serial lists together.
    const bool serial = controle<ComboBox>("Cd_InterfaceCMC7")->Text() == QLatin1String("SERIAL");
    for (const char* nome : listasSeriais)
        controle<ComboBox>(nome)->setEnabled(serial);
}
