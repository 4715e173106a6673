#pragma once

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

// What a main window with an area of child windows does with them.
namespace JanelasFilhas {

// Shows the window as a child of the area (the one frame it already has, or
// a new one), maximised, active and with the focus.
void mostrar(QMdiArea& area, QWidget* janela);
// A child's frame never shows Qt's own icon: the program's icon when it has
// one, an empty place otherwise.
void semIconeDoQt(QMdiSubWindow& moldura);
// Closes every window of the program but the main one: the children, then
// each loaded form (hidden ones too) and each other window shown.
void fecharOutras(QMdiArea& area, const QWidget* principal);
// The window list: one checkable entry a child, the active one checked,
// each making its child the active one.
void listar(QMenu& menu, QMdiArea& area);

}  // namespace JanelasFilhas
