/*
 * Builds the window that chooses the font for reports and documents. Neither the font name nor the
 * italic box accepts the user's input directly: both are filled from the font dialog by
 * CmdFonte_Click, and the font name is the only setting on show that the choice changes for good.
 */
#include "ConfiguracoesImpressoraDoc.h"

#include "CheckBox.h"
#include "DialogosComuns.h"
#include "TextBox.h"

#include <QPushButton>

ConfiguracoesImpressoraDoc::ConfiguracoesImpressoraDoc(BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                                       QColor corDoFoco, QWidget* pai)
    : TelaDeConfiguracao("ConfiguracoesImpressoraDoc", sistema, gravador, corDoFoco,
                         regrasTolerantes(QStringLiteral("Aqui so e permitido a digitacao de Números")), pai)
{
    setWindowTitle(QStringLiteral("Configurações Impressora Documentos"));
    montar({
        {"lblFonte", TipoControle::Label, QStringLiteral("Fonte documentos"), -1, QRect(120, 120, 2625, 195)},
        {"Nm_FonteImpressoraDoc", TipoControle::TextBox, {}, 0, QRect(120, 330, 2625, 285), {}, 60},
        {"CmdFonte", TipoControle::CommandButton, QStringLiteral("..."), 1, QRect(2820, 330, 300, 285)},
        {"Ic_ItalicoFonteImpressoraDoc", TipoControle::CheckBox, QStringLiteral("Itálico"), -1,
         QRect(120, 720, 2000, 255)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 2,
         QRect(120, 1245, 3000, 330)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 3,
         QRect(120, 1650, 3000, 330)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(3330, 2115);
    m_fonte = controle<TextBox>("Nm_FonteImpressoraDoc");
    // Locked and not disabled, so the name can still take the focus while code alone changes it.
    m_fonte->setLocked(true);
    m_italico = controle<CheckBox>("Ic_ItalicoFonteImpressoraDoc");
    // Disabling blocks the user only; setValue still moves the check mark.
    m_italico->setEnabled(false);
    connect(controle<QPushButton>("CmdFonte"), &QPushButton::clicked, this, [this] { CmdFonte_Click(0); });
}

// Screen and printer fonts; the size is the report's own. Cancelling
// changes nothing and says nothing.
void ConfiguracoesImpressoraDoc::CmdFonte_Click(int)
{
    const std::optional<QFont> fonte = DialogosComuns::escolherFonte(this, false);
    if (!fonte)
        return;
    m_fonte->setText(fonte->family());
    // Value takes 1 for checked and 0 for unchecked. When the state is already right, setValue
    // returns early and emits no Click.
    m_italico->setValue(fonte->italic() ? 1 : 0);
}

// The frame follows the buttons only.
bool ConfiguracoesImpressoraDoc::segueFoco(const QWidget& controle) const
{
    // The cast gives null for anything but a push button, and null converts to false. The base
    // class is not consulted, so its own exceptions do not apply here.
    return qobject_cast<const QPushButton*>(&controle);
}
