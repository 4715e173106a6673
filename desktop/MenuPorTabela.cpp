/*
 * Creates the entries of a window's menu tree one row at a time. The caller keeps the vector of
 * open menus between calls, and each row finds its parent at the end of it, so rows must arrive in
 * menu order.
 */
#include "MenuPorTabela.h"

#include "HighlightDisabledEntries.h"

#include <QKeySequence>
#include <QMenu>

namespace MenuPorTabela {

QAction* criar(QMenuBar& barra, std::vector<QMenu*>& abertos, int nivel, const QString& nome, const QString& texto,
               bool abreSubmenu, const char* atalho, bool oculta, bool aguardada)
{
    // Cutting to the level leaves the parent last: with three menus open, a row of level 1 keeps
    // one. A row must not skip a level, since growing the vector would add null menus.
    abertos.resize(size_t(nivel));
    QAction* acao = nullptr;
    if (nivel == 0 || abreSubmenu) {
        QMenu* menu = nivel == 0 ? barra.addMenu(texto) : abertos.back()->addMenu(texto);
        menu->setObjectName(nome);
        auto* estilo = new HighlightDisabledEntries;
        // QWidget::setStyle takes no ownership, so the menu is made the parent that deletes the
        // style.
        estilo->setParent(menu);
        menu->setStyle(estilo);
        abertos.push_back(menu);
        acao = menu->menuAction();
    } else if (texto == QLatin1String("-")) {
        acao = abertos.back()->addSeparator();
    } else {
        acao = abertos.back()->addAction(texto);
    }
    acao->setObjectName(nome);
    if (atalho)
        acao->setShortcut(QKeySequence(QLatin1String(atalho)));
    acao->setVisible(!oculta);
    if (aguardada) {
        tornarDisponivel(*acao, false);
        // Qt hides a menu's tooltips unless asked.
        abertos.back()->setToolTipsVisible(true);
    }
    return acao;
}

void tornarDisponivel(QAction& acao, bool disponivel)
{
    acao.setEnabled(disponivel);
    const QString motivo = disponivel ? QString() : AindaNaoDisponivel;
    acao.setToolTip(motivo);
    acao.setStatusTip(motivo);
}

}  // namespace MenuPorTabela
