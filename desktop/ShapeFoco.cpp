/*
 * Moves a single frame from control to control by making it a sibling of the framed one, so that
 * both share the same coordinates. Both framing methods change the parent, set the geometry, then
 * raise and show, in that order, because Qt hides a widget when its parent changes. They need a
 * control that is not null; realcar tests for that first.
 */
#include "ShapeFoco.h"

#include "Twips.h"

namespace {
// Equal to the border's width, so the border lies just outside the control: one at (10, 10) sized
// 100 by 20 gets a frame at (8, 8) sized 104 by 24.
constexpr int Margem = 2;
}

ShapeFoco::ShapeFoco(QWidget* pai)
    : QFrame(pai)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setCor(QColor(0x00, 0x00, 0xc0));
    hide();
}

// A style sheet set again restyles the frame even in the same colour, and a
// new parent rebuilds it: both at every move of the focus otherwise.
void ShapeFoco::setCor(const QColor& cor)
{
    if (cor == m_cor)
        return;
    m_cor = cor;
    setStyleSheet(QStringLiteral("ShapeFoco { border: 2px solid %1; background: transparent; }").arg(cor.name()));
}

void ShapeFoco::irPara(QWidget* container)
{
    if (parentWidget() != container)
        setParent(container);
}

void ShapeFoco::envolverEmTwips(QWidget* controle, int esquerda, int topo, int maisLargura, int maisAltura)
{
    const QRect g = controle->geometry();
    irPara(controle->parentWidget());
    setGeometry(Twips::retangulo(g.x() * Twips::PorPixel + esquerda, g.y() * Twips::PorPixel + topo,
                                 g.width() * Twips::PorPixel + maisLargura, g.height() * Twips::PorPixel + maisAltura));
    raise();
    show();
}

void ShapeFoco::envolver(QWidget* controle)
{
    irPara(controle->parentWidget());
    setGeometry(controle->geometry().adjusted(-Margem, -Margem, Margem, Margem));
    raise();
    show();
}

void ShapeFoco::realcar(QWidget* ativo, const QColor& cor)
{
    // Hidden before the tests, so an early return leaves no frame round the previous control.
    hide();
    if (!ativo)
        return;
    // The comparison is case-sensitive: PicFoto is skipped, picFoto is framed.
    const QString prefixo = ativo->objectName().left(3);
    if (prefixo == QLatin1String("Pic") || prefixo == QLatin1String("SST"))
        return;
    setCor(cor);
    // The frame passes the control by 25 twips on the left, 50 - 25 = 25 on the right, 15 above
    // and 40 - 15 = 25 below.
    envolverEmTwips(ativo, -25, -15, 50, 40);
}
