#include "DigitacaoNoFoco.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace teste {

QWidget* DigitacaoNoFoco::foco()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        ADD_FAILURE() << "no widget has the keyboard focus";
    return w;
}

void DigitacaoNoFoco::digitar(const QString& texto)
{
    for (const QChar c : texto) {
        QWidget* w = foco();
        if (!w)
            continue;
        // Qt's key table knows ASCII only; an accented letter comes as its text.
        if (c.unicode() < 0x80)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void DigitacaoNoFoco::teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    if (QWidget* w = foco())
        QTest::keyClick(w, tecla, modificadores);
}

QString DigitacaoNoFoco::nomeDoFoco()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

}  // namespace teste
