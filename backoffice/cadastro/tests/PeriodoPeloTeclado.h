/*
 * Scripts the answer to a period dialog before it opens: the call only registers a handler, which
 * later runs with the dialog and types into whatever holds the focus.
 */
#pragma once

#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace teste {

// The next period picker answered by keys: both days typed, then Alt+O; or
// cancelled by Alt+C.
inline void responderPeriodo(ExecutorModalRoteirizado& modais, const QString& inicio, const QString& fim,
                             bool cancelar = false)
{
    modais.esperar(QStringLiteral("PeriodoDiaMesAno"), [=](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Keys go to the focused widget, so typing waits until the focus is inside this dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        if (!cancelar) {
            DigitacaoNoFoco::digitar(inicio);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            DigitacaoNoFoco::digitar(fim);
        }
        DigitacaoNoFoco::teclar(cancelar ? Qt::Key_C : Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
    });
}

}  // namespace teste
