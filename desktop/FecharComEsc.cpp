/*
 * Gives a window an Esc shortcut that closes it; the window owns the shortcut.
 */
#include "FecharComEsc.h"

#include <QShortcut>
#include <QWidget>

void fecharComEsc(QWidget& janela)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &janela);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, &janela, &QWidget::close);
}
