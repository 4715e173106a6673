/*
 * Sends key strokes to whichever widget holds the focus and records where the focus goes. The
 * methods that strike key by key ask foco() again for each stroke, while digitarAFrente() posts
 * the whole run to the window before any key is handled.
 */
#include "DigitacaoNoFoco.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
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

void DigitacaoNoFoco::digitarAFrente(const QString& teclas)
{
    QWidget* w = foco();
    if (!w)
        return;
    // The window hands each key to its focus widget of that moment.
    QWindow* janela = w->window()->windowHandle();
    for (const QChar c : teclas) {
        // The key code comes from the upper-case letter while the event keeps the text as given:
        // 'a' is sent as code 0x41, which is Qt::Key_A, with the text "a".
        const int tecla = c == u'\r' ? Qt::Key_Return
            : c == u'\x1b'           ? Qt::Key_Escape
            : c == u'\t'             ? Qt::Key_Tab
                                     : int(c.toUpper().unicode());
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(janela, new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(c)));
    }
    // Posted events of equal priority are delivered in order, so this call, queued last, runs
    // after the keys have been taken. `marca` must outlive the loop, since a queued call is
    // dropped with its context object.
    bool tomadas = false;
    QObject marca;
    QMetaObject::invokeMethod(&marca, [&tomadas] { tomadas = true; }, Qt::QueuedConnection);
    while (!tomadas)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QStringList DigitacaoNoFoco::andarAteParar(Qt::Key tecla, int limite)
{
    QStringList caminho;
    for (int i = 0; i < limite; ++i) {
        const QWidget* antes = QApplication::focusWidget();
        teclar(tecla);
        QCoreApplication::processEvents();
        // The stroke that moves nothing ends the walk and is not recorded: with stops A, B and C,
        // a walk from A gives "B C" after three strokes.
        if (QApplication::focusWidget() == antes)
            return caminho;
        caminho << nomeDoFoco();
    }
    ADD_FAILURE() << "the focus never stopped: " << caminho.join(QLatin1Char(' ')).toStdString();
    return caminho;
}

QStringList DigitacaoNoFoco::escAlemDaPrimeiraParada(int aMais)
{
    // This walk already includes one stroke without effect, so the `aMais` strokes come on top of
    // it.
    const QStringList volta = andarAteParar(Qt::Key_Escape);
    for (int i = 0; i < aMais; ++i) {
        teclar(Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    return volta;
}

QString DigitacaoNoFoco::nomeDoFoco()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

}  // namespace teste
