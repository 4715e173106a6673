/*
 * Hides every top-level window while focus events are swallowed application-wide and the
 * application object emits no signals.
 */
#include "JanelasAoEncerrar.h"

#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QWidget>

namespace {

// Installed on the application, it sees every object's events first.
class SemFoco : public QObject {
public:
    bool eventFilter(QObject* /*alvo*/, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange: return true;
        default: return false;
        }
    }
};

}  // namespace

void esconderJanelasAoEncerrar()
{
    SemFoco semFoco;
    qApp->installEventFilter(&semFoco);
    // QApplication announces focus moves with its own focusChanged signal, which an event filter
    // does not stop, so its signals are blocked too.
    const QSignalBlocker semSeguidores(qApp);
    for (QWidget* janela : QApplication::topLevelWidgets())
        janela->hide();
    qApp->removeEventFilter(&semFoco);
}
