#pragma once

#include <QObject>

class QMainWindow;
class QMdiArea;

// Keeps the keyboard with the program once a dialog or a box closes: when no
// window of the program is left active (a box whose dialog closed with it),
// the main window is activated again and the focus goes back to its active
// child window, where it was, or to the main window. Lives as the main
// window's child.
class FocoDaPrincipal : public QObject {
public:
    FocoDaPrincipal(QMainWindow& principal, QMdiArea& area);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void devolverSePerdido();

    QMainWindow& m_principal;
    QMdiArea& m_area;
};
