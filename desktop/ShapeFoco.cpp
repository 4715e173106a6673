#include "ShapeFoco.h"

namespace {
constexpr int Margem = 2;
}

ShapeFoco::ShapeFoco(QWidget* pai)
    : QFrame(pai)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("ShapeFoco { border: 2px solid #0000c0; background: transparent; }"));
    hide();
}

void ShapeFoco::envolver(QWidget* controle)
{
    setParent(controle->parentWidget());
    setGeometry(controle->geometry().adjusted(-Margem, -Margem, Margem, Margem));
    raise();
    show();
}
