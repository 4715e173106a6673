/*
 * Checks that the main window's menu entries and the monitor's tiles lead to the right dialogs
 * with the right starting values. Entries are triggered by their action names, and a scripted
 * executor inspects each modal dialog and closes it without saving. The script must be registered
 * before the trigger or click, which does not return until the dialog is closed.
 */
#include "PatioNoBanco.h"

#include "Bombas.h"
#include "ExecutorModalRoteirizado.h"
#include "ListBox.h"
#include "Principal.h"
#include "Timer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// The main window's pump entries: the nozzle release typed from the menu,
// the shift change, and the monitor as a child window whose tiles open the
// release of their nozzle.
class EntradasDaPrincipalTest : public PatioNoBanco {
protected:
    void preparar() override
    {
        // Only pump 4 is in a shift change, so it alone may appear in the shift dialog's list;
        // pump 2 serves the tile test.
        bico(2, "B");
        bico(4, "L", NaTrocaDeTurno);
        principal = std::make_unique<Principal>();
        principal->setEncerrar([] {});
    }
    void limpar() override { principal.reset(); }

    // The name has to match an existing action, as findChild() returns null otherwise and the
    // result is used unchecked.
    void acionar(const char* entrada) { principal->findChild<QAction*>(QLatin1String(entrada))->trigger(); }

    std::unique_ptr<Principal> principal;
    teste::ExecutorModalRoteirizado modais;
};

TEST_F(EntradasDaPrincipalTest, DesbloquearBicoPeloMenu)
{
    modais.esperar(QStringLiteral("ResponsabilidadesBico"), [](QDialog& d) {
        const auto* bico = d.findChild<QLineEdit*>(QStringLiteral("Cd_Bomba"));
        // From the menu no nozzle is known yet, so the field is empty and open for typing, unlike
        // the release opened from a tile.
        EXPECT_TRUE(bico->text().isEmpty());
        EXPECT_TRUE(bico->isEnabled());
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    acionar("mnuResponsabilidades");
    EXPECT_EQ(modais.executados(), QStringList{"ResponsabilidadesBico"});
}

TEST_F(EntradasDaPrincipalTest, TrocaDeTurnoPeloMenu)
{
    modais.esperar(QStringLiteral("ResponsabilidadesCaixa"), [](QDialog& d) {
        const auto* bicos = d.findChild<ListBox*>(QStringLiteral("ListBicos"));
        ASSERT_EQ(bicos->ListCount(), 1);
        // Pump numbers are listed with three digits, so 4 reads "004".
        EXPECT_EQ(bicos->List(0), QStringLiteral("004"));
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    acionar("mnuResponsabilidadesAntiga");
    EXPECT_EQ(modais.executados(), QStringList{"ResponsabilidadesCaixa"});
}

TEST_F(EntradasDaPrincipalTest, MonitorFilhoAbreALiberacaoDoTile)
{
    principal->show();
    acionar("mnuVisualizarBombas");
    // The second trigger must find the monitor already open and not add another child window.
    acionar("mnuVisualizarBombas");
    ASSERT_EQ(principal->Frame().subWindowList().size(), 1) << "one monitor";
    auto* monitor = qobject_cast<Bombas*>(principal->Frame().activeSubWindow()->widget());
    ASSERT_TRUE(monitor);
    EXPECT_TRUE(principal->Frame().activeSubWindow()->isMaximized());
    // The refresh is fired by hand. It fills the tiles only while the monitor is the active child,
    // so a visible tile 2 also proves that the main window reports it as active.
    monitor->TimerBombas().tick();
    auto* tile = monitor->findChild<QLabel*>(QStringLiteral("Cd_Bomba(2)"));
    ASSERT_TRUE(tile->isVisible()) << "refreshed as the active child";
    modais.esperar(QStringLiteral("ResponsabilidadesBico"), [](QDialog& d) {
        const auto* bico = d.findChild<QLineEdit*>(QStringLiteral("Cd_Bomba"));
        // The nozzle comes from the clicked tile and is locked, so the release cannot be turned to
        // another one.
        EXPECT_EQ(bico->text(), QStringLiteral("2"));
        EXPECT_FALSE(bico->isEnabled());
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(modais.executados(), QStringList{"ResponsabilidadesBico"});
}

}  // namespace
