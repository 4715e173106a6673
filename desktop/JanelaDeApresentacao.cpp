#include "JanelaDeApresentacao.h"

#include "Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

const QString JanelaDeApresentacao::TituloDoProduto =
    QStringLiteral("Vexo - Gestão de Postos de Combustíveis");

JanelaDeApresentacao::JanelaDeApresentacao(const char* nome, int larguraTwips, int alturaTwips, QWidget* pai)
    : Formulario(pai)
{
    setObjectName(QLatin1String(nome));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(Twips::pixels(larguraTwips), Twips::pixels(alturaTwips));
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    setKeyPreview(true);
}

QLabel* JanelaDeApresentacao::rotulo(const char* nome, int topoTwips, int alturaTwips, double pontos,
                                     const QString& texto)
{
    auto* r = new QLabel(texto, this);
    r->setObjectName(QLatin1String(nome));
    r->setGeometry(0, Twips::pixels(topoTwips), width(), Twips::pixels(alturaTwips));
    r->setAlignment(Qt::AlignCenter);
    r->setWordWrap(true);
    r->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    r->setFont(fonte);
    return r;
}

void JanelaDeApresentacao::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = 0;
    Unload();
}

// The product's artwork: a deep blue field with a lighter band where the
// title sits.
void JanelaDeApresentacao::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, QColor(0x0b, 0x2a, 0x5b));
    fundo.setColorAt(0.35, QColor(0x1d, 0x5f, 0xa8));
    fundo.setColorAt(1, QColor(0x06, 0x18, 0x36));
    p.fillRect(rect(), fundo);
    p.setPen(QPen(QColor(0xf2, 0xa9, 0x00), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}
