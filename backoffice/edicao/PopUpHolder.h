#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <span>

class QAction;
class QMenu;
class QWidget;

// One row of a holder, in menu order: an item (its control and the member it
// calls), a submenu (no member) or a separator (no control), each placed in
// the submenu named `menu` (none: the holder's root).
struct ItemDoPopUp {
    const char* menu;
    const char* controle;
    const char* caption;
    const char* membro;
    // Shown disabled: its member is not built yet.
    bool aguardado = false;
    // Built hidden: nothing ever shows it.
    bool oculto = false;
};

// A holder of the screens' pop-up submenus, one per program, made on first
// use and never shown, its menus built from its table. Each item calls, on
// the main window's active screen, the member of the item's row that the
// screen published (EditingScreen::publicarMembro); a screen without it fails
// with 438, reported with the source ", " + the holder's name + "." + the
// item's name + "_Click".
class PopUpHolder : public QObject {
    Q_OBJECT

public:
    // The submenu of that name; none for an unknown name.
    QMenu* submenu(const QString& nome) const;
    // The item of that name.
    QAction* item(const QString& nome) const;
    // The item's command.
    void executarItem(const QString& nome);

    // Pops the submenu up at a place of the screen's client area, in twips;
    // returns once it was dismissed or its chosen item ran.
    void mostrar(const QString& submenu, QWidget& tela, QPoint twips = {});

signals:
    // Before a submenu pops up (tests answer it here, as a user would).
    void submenuVaiAparecer(QMenu& menu);

protected:
    PopUpHolder(const QString& nome, std::span<const ItemDoPopUp> itens);
    ~PopUpHolder() override;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void comoOsMenusDaJanela(QMenu& menu);

    std::span<const ItemDoPopUp> m_itens;
    QMenu* m_raiz = nullptr;
    // The window of the screen the last submenu popped up over.
    QPointer<QWidget> m_janela;
};
