#pragma once

#include <vector>

class QAction;
class QMenu;
class QObject;

namespace teste {

// A person in an open menu: Down until `alvo` is highlighted. False (with the
// test failed) when a whole round of the menu does not reach it.
bool descerAte(QMenu& menu, const QAction* alvo);

// From the open menu `aberto`, each name of `caminho` (a submenu's or an
// entry's objectName, found under `raiz`) highlighted by Down, a submenu
// entered by Right. Answers the menu that holds the last name, left
// highlighted there, or null with the test failed.
QMenu* percorrerMenu(QMenu& aberto, const QObject& raiz, const std::vector<const char*>& caminho);

}  // namespace teste
