/*
 * Asks whether the printed fuel book carries page numbers, and keeps the answer in the dialog
 * after it hides. Both buttons only hide it, so the opener can still read the cancel flag and the
 * option; the flag has to be read first, since the option has a value after a cancel as well.
 */
#include "OpcoesImpressaoLmc.h"

#include "FacadeForm.h"
#include "OptionButton.h"

#include <QApplication>
#include <QPushButton>

OpcoesImpressaoLmc::OpcoesImpressaoLmc(QWidget* pai) : CancellingDialog(pai)
{
    setObjectName(QStringLiteral("OpcoesImpressaoLmc"));
    setWindowTitle(QStringLiteral("Emissao LMC"));
    construirControles({
        {"Frame1", TipoControle::Frame, QStringLiteral("Imprimir número da página"), -1, {120, 120, 3000, 1000}},
        {"OptSim", TipoControle::OptionButton, QStringLiteral("Sim"), 0, {240, 360, 1000, 300}, {}, 0, "Frame1"},
        {"OptNao", TipoControle::OptionButton, QStringLiteral("Não"), 1, {240, 660, 1000, 300}, {}, 0, "Frame1"},
        {"OKButton", TipoControle::CommandButton, QStringLiteral("OK"), 2, {3360, 180, 1215, 375}},
        {"CancelButton", TipoControle::CommandButton, QStringLiteral("Cancelar"), 3, {3360, 660, 1215, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(4800, 1380);
    setKeyPreview(true);
    setEnterDosBotoesNaPrevia(true);
    m_sim = controle<OptionButton>("OptSim");
    // "Sim" is the answer when the user presses OK without choosing.
    m_sim->setValue(true);
    ligar(controle<QPushButton>("OKButton"), &QPushButton::clicked, "OKButton_Click", [this] { OKButton_Click(); });
    ligar(controle<QPushButton>("CancelButton"), &QPushButton::clicked, "CancelButton_Click",
          [this] { CancelButton_Click(); });
    // The signal covers the whole application, so changes between widgets outside this dialog are
    // left out. Either pointer is null when focus comes from or goes to no widget.
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            FacadeForm::RealcaFoco(*this);
    });
}

bool OpcoesImpressaoLmc::Ic_ImprimirNumeroPagina() const
{
    return m_sim->Value();
}

void OpcoesImpressaoLmc::OKButton_Click()
{
    hide();
}

void OpcoesImpressaoLmc::CancelButton_Click()
{
    Ic_Cancelar = true;
    hide();
}

void OpcoesImpressaoLmc::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = FacadeForm::GerenciaAsTeclasPressionadas(*this, static_cast<int16_t>(KeyAscii), true);
}
