/*
 * Builds a scripted answer that fills in the data source dialog by sending keys to the focused
 * widget, checking where the focus is before it types into a field.
 */
#include "FonteDeDadosPorTeclas.h"

#include "BancoDeTeste.h"
#include "DigitacaoNoFoco.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace teste {

ExecutorModalRoteirizado::Resposta fonteDeDadosPorTeclas(const BancoDeTeste& banco)
{
    // Copied into the answer, which runs later and so does not need the BancoDeTeste to be alive.
    const QString provedor = banco.provider();
    const QString servidor = banco.servidor();
    return [provedor, servidor](QDialog& d) {
        d.activateWindow();
        // A failed ASSERT leaves only this lambda; the dialog stays open and rodar() reports that
        // as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Provider"));
        DigitacaoNoFoco::digitar(provedor.left(1));
        DigitacaoNoFoco::teclar(Qt::Key_Tab);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("DataSource"));
        DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
        DigitacaoNoFoco::digitar(servidor);
        DigitacaoNoFoco::teclar(Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
    };
}

}  // namespace teste
