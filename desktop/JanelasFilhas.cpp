/*
 * Manages the child windows of an MDI area: showing one, closing them and listing them in a menu.
 * A window is tied to its frame by searching the area's frames, so nothing is remembered between
 * calls.
 */
#include "JanelasFilhas.h"

#include "Formulario.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>

namespace JanelasFilhas {

void mostrar(QMdiArea& area, QWidget* janela)
{
    QMdiSubWindow* moldura = nullptr;
    for (QMdiSubWindow* s : area.subWindowList())
        if (s->widget() == janela)
            moldura = s;
    // Only a window without a frame gets one; a second call for the same window reuses the frame
    // found above.
    if (!moldura) {
        moldura = area.addSubWindow(janela);
        semIconeDoQt(*moldura);
    }
    moldura->showMaximized();
    area.setActiveSubWindow(moldura);
    // The field the window chose while hidden keeps the focus it was given.
    QWidget* campo = janela->focusWidget();
    (campo && janela->isAncestorOf(campo) ? campo : janela)->setFocus();
}

void semIconeDoQt(QMdiSubWindow& moldura)
{
    if (!QApplication::windowIcon().isNull())
        return;
    // The transparent pixmap makes an icon that is not null yet draws nothing; a null icon would
    // bring the default one back.
    QPixmap vazio(16, 16);
    vazio.fill(Qt::transparent);
    moldura.setWindowIcon(QIcon(vazio));
}

// A form counts while loaded, hidden or not; any other window while shown.
void fecharOutras(QMdiArea& area, const QWidget* principal)
{
    // subWindowList returns a copy, so closing children does not disturb the loop.
    for (QMdiSubWindow* s : area.subWindowList())
        s->close();
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela == principal || !(qobject_cast<QDialog*>(janela) || qobject_cast<QMainWindow*>(janela)))
            continue;
        if (auto* formulario = qobject_cast<Formulario*>(janela)) {
            if (formulario->Carregado())
                formulario->Unload();
        } else if (janela->isVisible()) {
            janela->close();
        }
    }
}

void listar(QMenu& menu, QMdiArea& area)
{
    // Clearing first drops the entries of the previous call, so children are not listed twice.
    menu.clear();
    for (QMdiSubWindow* s : area.subWindowList()) {
        QAction* a = menu.addAction(s->windowTitle());
        a->setCheckable(true);
        a->setChecked(s == area.activeSubWindow());
        QObject::connect(a, &QAction::triggered, &area, [&area, s] { area.setActiveSubWindow(s); });
    }
}

}  // namespace JanelasFilhas
