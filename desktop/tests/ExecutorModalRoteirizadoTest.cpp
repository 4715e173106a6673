/*
 * Tests the scripted modal executor itself: each block provokes one failure that it should report,
 * and EXPECT_NONFATAL_FAILURE catches that failure and checks its message.
 */
#include "ExecutorModalRoteirizado.h"

#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

int rodarDialogo(const char* nome)
{
    QDialog d;
    d.setObjectName(QLatin1String(nome));
    return ExecutorModal::executar(d);
}

}  // namespace

TEST(ExecutorModalRoteirizado, DialogoInesperadoFalhaOTeste)
{
    // Exactly one failure is accepted, so the inner EXPECT_EQ must hold: the unexpected dialog
    // also ends as Rejected.
    EXPECT_NONFATAL_FAILURE(
        {
            teste::ExecutorModalRoteirizado executor;
            EXPECT_EQ(rodarDialogo("Sobre"), QDialog::Rejected);
        },
        "diálogo inesperado: Sobre");
    EXPECT_NONFATAL_FAILURE(
        {
            teste::ExecutorModalRoteirizado executor;
            executor.esperar(QStringLiteral("Splash"), [](QDialog& d) { d.accept(); });
            EXPECT_EQ(rodarDialogo("Sobre"), QDialog::Rejected);
        },
        "esperado Splash");
}

TEST(ExecutorModalRoteirizado, DialogoQueFicaAbertoOuQueNaoVemFalha)
{
    EXPECT_NONFATAL_FAILURE(
        {
            teste::ExecutorModalRoteirizado executor;
            executor.esperar(QStringLiteral("Sobre"), [](QDialog&) {});
            rodarDialogo("Sobre");
        },
        "ficou aberto");
    // No dialog runs here, so the failure has to be raised when the executor goes out of scope,
    // inside the block.
    EXPECT_NONFATAL_FAILURE(
        {
            teste::ExecutorModalRoteirizado executor;
            executor.esperar(QStringLiteral("Sobre"), [](QDialog&) {});
        },
        "esperado e não aberto: Sobre");
}
