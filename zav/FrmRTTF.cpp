/*
 * Shows a rich-text note in a read-only box with a close button. The caller loads the note through
 * setTextRTF and can use its result to decide whether the window is worth showing.
 */
#include "FrmRTTF.h"

#include "LeitorRtf.h"
#include "Twips.h"

#include <QPushButton>
#include <QTextEdit>

FrmRTTF::FrmRTTF(QWidget* pai) : FormularioDoPontoDeVenda("FrmRTTF", pai)
{
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    // The window is the box's parent, so Qt deletes it with the window.
    m_mensagem = new QTextEdit(this);
    m_mensagem->setObjectName(QStringLiteral("Mensagem"));
    m_mensagem->setGeometry(Twips::retangulo(0, 0, 7200, 5415));
    m_mensagem->setReadOnly(true);
    construirControles({
        {"cmdFechar", TipoControle::CommandButton, QStringLiteral("&Fechar"), 1, QRect(5880, 5520, 1095, 330)},
        {"ShapeFoco", TipoControle::ShapeFoco, {}, -1, QRect(0, 0, 195, 195)},
    });
    definirTamanhoTwips(7230, 5985);
    seguirFoco();
    ligar(controle<QPushButton>("cmdFechar"), &QPushButton::clicked, "cmdFechar_Click", &FrmRTTF::cmdFechar_Click);
}

bool FrmRTTF::setTextRTF(const QByteArray& rtf)
{
    LeitorRtf::ler(rtf, *m_mensagem->document());
    // Judged on the plain text, so a note holding nothing but formatting gives false.
    return !Text().isEmpty();
}

QString FrmRTTF::Text() const
{
    return m_mensagem->toPlainText();
}

void FrmRTTF::cmdFechar_Click()
{
    Unload();
}
