/*
 * Lays out the fiscal printer's settings form, fills its model and port lists, and prepares the
 * check-out number for the base class's save. Each list entry carries a numeric code as item data,
 * separate from its position, and the fields that are only shown are disabled once everything is
 * built. On save, the check-out text is normalised first and the base handler then does the rest.
 */
#include "ConfiguracoesECF.h"

#include "ComboBox.h"
#include "TextBox.h"
#include "Variant.h"

#include <QLabel>

namespace {

// Code 7 came after the list was first made and sits before 5 and 6.
const std::pair<const char*, int> modelos[] = {
    {"NENHUM", 0},           {"BEMATECH MP20 FI", 1},     {"BEMATECH MP20 FI II", 2}, {"BEMATECH MP25 FI", 3},
    {"BEMATECH MP2000TH FI", 4}, {"BEMATECH MP3000TH FI", 7}, {"DARUMA FS345", 5},      {"ITAUTEC ECF-IF 3E II", 6},
};

// A list starts with nothing chosen: the stored value chooses its entry.
void preencher(ComboBox& lista, const QString& texto, int valor)
{
    lista.AddItem(texto);
    // The entry just added is the last one, so its code goes at ListCount() - 1; after the third
    // entry that is index 2.
    lista.setItemData(lista.ListCount() - 1, valor);
    // Repeated after each entry, because a Qt combo box selects the first item added to an empty
    // list.
    lista.setListIndex(-1);
}

}  // namespace

ConfiguracoesECF::ConfiguracoesECF(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                                   QWidget* pai)
    : TelaDeConfiguracao("ConfiguracoesECF", sistema, gravador, corDoFoco, regrasDoPontoDeVenda(), pai)
{
    setWindowTitle(QStringLiteral("Configurações ECF"));
    using T = TipoControle;
    montar({
        {"Qt_LinhasECFAposStatusPoucoPapel", T::TextBox, {}, 4, QRect(120, 2880, 800, 285), {}, 3},
        {"No_Serie", T::TextBox, {}, 3, QRect(120, 2145, 3000, 285), {}, 100},
        {"No_Ecf", T::TextBox, {}, 2, QRect(120, 1560, 800, 285), {}, 2},
        {"Cd_ModeloECF", T::ComboBox, {}, 0, QRect(120, 330, 3000, 315)},
        {"No_PortaECF", T::ComboBox, {}, 1, QRect(120, 945, 3000, 315)},
        {"cmdGravarFechar", T::CommandButton, QStringLiteral("&Gravar e fechar"), 5, QRect(120, 3270, 3000, 330)},
        {"cmdFecharSemGravar", T::CommandButton, QStringLiteral("&Fechar sem gravar"), 6,
         QRect(120, 3630, 3000, 330)},
        {"Lbl(0)", T::Label, QStringLiteral("Marca / Modelo"), -1, QRect(120, 120, 3000, 195)},
        {"Lbl(1)", T::Label, QStringLiteral("Porta de comunicação"), -1, QRect(120, 735, 3000, 195)},
        {"Lbl(2)", T::Label, QStringLiteral("Número do check-out"), -1, QRect(120, 1350, 3000, 195)},
        {"Lbl(3)", T::Label, QStringLiteral("Número de série"), -1, QRect(120, 1935, 3000, 195)},
        {"Lbl(4)", T::Label, QStringLiteral("Linhas permitidas após status pouco papel"), -1,
         QRect(120, 2490, 3000, 390)},
        {"ShapeFoco", T::ShapeFoco},
    });
    definirTamanhoTwips(3285, 4035);
    controle<QLabel>("Lbl(4)")->setWordWrap(true);
    auto& lista = *controle<ComboBox>("Cd_ModeloECF");
    // Position and code part ways at index 5, which holds code 7, followed by code 5 at index 6
    // and code 6 at index 7. Use the item data, not the index, as the model's code.
    for (const auto& [texto, codigo] : modelos)
        preencher(lista, QLatin1String(texto), codigo);
    auto& portas = *controle<ComboBox>("No_PortaECF");
    preencher(portas, QStringLiteral("DEFAULT"), 0);
    // Here the code is the port number itself, 1 for COM 1 up to 9 for COM 9, with 0 left for
    // DEFAULT.
    for (int porta = 1; porta <= 9; ++porta)
        preencher(portas, QStringLiteral("COM %1").arg(porta), porta);
    // Disabling stops the user's edits only; code can still write these fields, as the save does
    // with No_Ecf.
    for (const char* soLeitura : {"No_Serie", "No_Ecf", "Cd_ModeloECF"})
        controle<QWidget>(soLeitura)->setEnabled(false);
}

void ConfiguracoesECF::cmdGravarFechar_Click()
{
    TextBox& checkout = *controle<TextBox>("No_Ecf");
    // Blank text is tested on its own beside the numeric test: "12" is kept, while "abc" and a run
    // of spaces both become "0".
    if (!Variant(checkout.Text()).ehNumerico() || checkout.Text().trimmed().isEmpty())
        checkout.setText(QStringLiteral("0"));
    TelaDeConfiguracao::cmdGravarFechar_Click();
}
