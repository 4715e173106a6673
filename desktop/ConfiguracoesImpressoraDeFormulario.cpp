/*
 * Builds the settings window shared by the pre-printed documents, with the names of its fields
 * supplied by the derived class. The constructor lays out the controls, keeps pointers to the five
 * fields the pickers fill, locks or hides the ones not meant for typing and connects the two "..."
 * buttons. A picker returns an optional result, and only a real choice is copied into the fields
 * as text. Nothing here writes the settings; that is left to TelaDeConfiguracao.
 */
#include "ConfiguracoesImpressoraDeFormulario.h"

#include "DialogoImpressora.h"
#include "DialogosComuns.h"
#include "TextBox.h"
#include "Variant.h"

#include <QLabel>
#include <QPushButton>

namespace {

TelaDeConfiguracao::Regras regras(const QString& avisoSoNumeros)
{
    TelaDeConfiguracao::Regras r = TelaDeConfiguracao::regrasTolerantes(avisoSoNumeros);
    // The one departure from the tolerant rules: the settings are read again after "Gravar e
    // fechar".
    r.relerAposGravarFechar = true;
    return r;
}

}  // namespace

ConfiguracoesImpressoraDeFormulario::ConfiguracoesImpressoraDeFormulario(
    const char* nome, const QString& titulo, const NomesDaImpressora& n, const QString& avisoSoNumeros,
    BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco, QWidget* pai)
    : TelaDeConfiguracao(nome, sistema, gravador, corDoFoco, regras(avisoSoNumeros), pai)
{
    setWindowTitle(titulo);
    // The names from `n` become the object names of the text boxes, while labels and buttons have
    // fixed ones. This is how one layout serves several documents, and why the lookups below go
    // through `n` as well.
    montar({
        {"lblImpressora", TipoControle::Label, QStringLiteral("Nome Impressora"), -1, QRect(120, 120, 2625, 195)},
        {n.impressora, TipoControle::TextBox, {}, 0, QRect(120, 330, 2625, 285), {}, 60},
        {"CmdImpressora", TipoControle::CommandButton, QStringLiteral("..."), 1, QRect(2820, 330, 300, 285)},
        {"lblPorta", TipoControle::Label, QStringLiteral("Porta"), -1, QRect(120, 690, 1500, 195)},
        {n.porta, TipoControle::TextBox, {}, 2, QRect(120, 900, 1500, 285), {}, 60},
        {"lblDriver", TipoControle::Label, QStringLiteral("Driver"), -1, QRect(120, 1260, 1500, 195)},
        {n.driver, TipoControle::TextBox, {}, 3, QRect(120, 1470, 1500, 285), {}, 60},
        {"lblFonte", TipoControle::Label, QStringLiteral("Nome da fonte"), -1, QRect(120, 1830, 2000, 195)},
        {n.fonte, TipoControle::TextBox, {}, 4, QRect(120, 2040, 2000, 285), {}, 60},
        {"CmdFonte", TipoControle::CommandButton, QStringLiteral("..."), 5, QRect(2200, 2040, 300, 285)},
        {"lblTamanho", TipoControle::Label, QStringLiteral("Tamanho da fonte"), -1, QRect(120, 2400, 2000, 195)},
        {n.tamanho, TipoControle::TextBox, {}, 6, QRect(120, 2610, 800, 285), {}, 60},
        {"lblTopo", TipoControle::Label, QStringLiteral("Margem superior (em mm)"), -1, QRect(120, 2970, 3000, 195)},
        {n.topo, TipoControle::TextBox, {}, 7, QRect(120, 3180, 800, 285), {}, 60},
        {"lblEsquerda", TipoControle::Label, QStringLiteral("Margem esquerda (em mm)"), -1,
         QRect(120, 3540, 3000, 195)},
        {n.esquerda, TipoControle::TextBox, {}, 8, QRect(120, 3750, 800, 285), {}, 60},
        {"lblAltura", TipoControle::Label, QStringLiteral("Altura do papel  (em mm)"), -1,
         QRect(1320, 2970, 1900, 195)},
        {n.altura, TipoControle::TextBox, {}, 9, QRect(1320, 3180, 800, 285), {}, 60},
        {"lblLargura", TipoControle::Label, QStringLiteral("Largura do papel (em mm)"), -1,
         QRect(1320, 3540, 1900, 195)},
        {n.largura, TipoControle::TextBox, {}, 10, QRect(1320, 3750, 800, 285), {}, 60},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 11,
         QRect(120, 4215, 3000, 330)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 12,
         QRect(120, 4575, 3000, 330)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(3285, 5100);
    // These lookups have to follow montar, which creates the controls.
    m_impressora = controle<TextBox>(n.impressora);
    m_porta = controle<TextBox>(n.porta);
    m_driver = controle<TextBox>(n.driver);
    m_fonte = controle<TextBox>(n.fonte);
    m_tamanho = controle<TextBox>(n.tamanho);
    // Locked stops only the user's typing; CmdImpressora_Click can still fill the three fields.
    // They change together, so a port or driver typed by hand cannot part from its printer.
    for (TextBox* soLeitura : {m_impressora, m_porta, m_driver})
        soLeitura->setLocked(true);
    // Hidden but still created, so the paper size keeps its place among the window's fields though
    // the user cannot change it. The list mixes labels and text boxes, hence the lookup as plain
    // QWidget.
    for (const char* oculto : {"lblAltura", n.altura, "lblLargura", n.largura})
        controle<QWidget>(oculto)->hide();
    // The handlers ignore their index, so 0 is only a filler.
    connect(controle<QPushButton>("CmdImpressora"), &QPushButton::clicked, this, [this] { CmdImpressora_Click(0); });
    connect(controle<QPushButton>("CmdFonte"), &QPushButton::clicked, this, [this] { CmdFonte_Click(0); });
}

// Cancelling changes nothing and says nothing.
void ConfiguracoesImpressoraDeFormulario::CmdImpressora_Click(int)
{
    const std::optional<ImpressoraDoSistema> escolhida = DialogoImpressora::escolher(this);
    if (!escolhida)
        return;
    // All three texts come from the same choice and are stored in capitals.
    m_impressora->setText(escolhida->nome.toUpper());
    m_porta->setText(escolhida->porta.toUpper());
    m_driver->setText(escolhida->driver.toUpper());
}

// Printer fonts only; the size keeps its decimals. Italic and bold are the
// document's own.
void ConfiguracoesImpressoraDeFormulario::CmdFonte_Click(int)
{
    const std::optional<QFont> fonte = DialogosComuns::escolherFonte(this, true);
    if (!fonte)
        return;
    m_fonte->setText(fonte->family());
    // pointSizeF is needed for sizes such as 8.25, which pointSize would round to 8.
    m_tamanho->setText(Variant(float(fonte->pointSizeF())).paraString());
}

// The font's "..." leaves the frame where it was.
bool ConfiguracoesImpressoraDeFormulario::segueFoco(const QWidget& controle) const
{
    // The button is matched by object name, so renaming "CmdFonte" in the layout means renaming it
    // here. Every other control gets the base class's answer.
    return controle.objectName() != QLatin1String("CmdFonte") && TelaDeConfiguracao::segueFoco(controle);
}
