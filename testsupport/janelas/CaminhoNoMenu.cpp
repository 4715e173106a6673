/*
 * Walks an open menu by real key strokes, failing the running test where the walk gets stuck.
 * percorrerMenu() uses descerAte() at each level and moves into the submenu it opens.
 */
#include "CaminhoNoMenu.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace teste {

bool descerAte(QMenu& menu, const QAction* alvo)
{
    // At most one stroke per action, so an unreachable entry ends the loop; an entry already
    // highlighted takes none.
    for (qsizetype i = 0; i < menu.actions().size() && menu.activeAction() != alvo; ++i)
        QTest::keyClick(&menu, Qt::Key_Down);
    if (menu.activeAction() == alvo)
        return true;
    ADD_FAILURE() << "the keys do not reach an entry of " << menu.objectName().toStdString();
    return false;
}

QMenu* percorrerMenu(QMenu& aberto, const QObject& raiz, const std::vector<const char*>& caminho)
{
    QMenu* menu = &aberto;
    for (std::size_t i = 0; i < caminho.size(); ++i) {
        const char* nome = caminho[i];
        auto* submenu = raiz.findChild<QMenu*>(QLatin1String(nome));
        const QAction* alvo = submenu ? submenu->menuAction() : raiz.findChild<QAction*>(QLatin1String(nome));
        if (!alvo) {
            ADD_FAILURE() << "no menu entry " << nome;
            return nullptr;
        }
        if (!descerAte(*menu, alvo))
            return nullptr;
        // Returns before Right is struck, so a submenu named last stays closed.
        if (i + 1 == caminho.size())
            return menu;
        if (!submenu) {
            ADD_FAILURE() << nome << " opens no submenu";
            return nullptr;
        }
        QTest::keyClick(menu, Qt::Key_Right);
        // The next strokes go to the submenu, so it must be the active popup first; the wait gives
        // up after 1000 ms.
        if (!QTest::qWaitFor([submenu] { return QApplication::activePopupWidget() == submenu; }, 1000)) {
            ADD_FAILURE() << "Right does not open " << nome;
            return nullptr;
        }
        menu = submenu;
    }
    return menu;
}

}  // namespace teste
