#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

// The holder of the screens' report submenus, one for the program, made on
// first use and never shown. Each item calls, on the main window's active
// screen, the report member of the item's name that the screen published
// (EditingScreen::publicarMembro); a screen without it fails with 438,
// reported with the source ", PopUpRelatorios." + the item's name + "_Click".
// The submenus join with their screens, as rows of the one table.
class PopUpRelatorios : public QObject {
    Q_OBJECT

public:
    static PopUpRelatorios& instancia();

    // The submenu of that name (mnuMapaResumoECF); none for an unknown name.
    QMenu* submenu(const QString& nome) const;
    // The item of that name (mnuMapaResumoECFFormulario).
    QAction* item(const QString& nome) const;
    // The item's command.
    void executarItem(const QString& nome);

    // Pops the submenu up at the screen's top-left corner; returns once it
    // was dismissed or its chosen item ran.
    void mostrar(const QString& submenu, QWidget& tela);

signals:
    // Before a submenu pops up (tests answer it here, as a user would).
    void submenuVaiAparecer(QMenu& menu);

private:
    PopUpRelatorios();
    ~PopUpRelatorios() override;

    QMenu* m_raiz = nullptr;
};
