#include "FocoDaPrincipal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

FocoDaPrincipal::FocoDaPrincipal(QMainWindow& principal, QMdiArea& area)
    : QObject(&principal), m_principal(principal), m_area(area)
{
    QCoreApplication::instance()->installEventFilter(this);
}

// Looked at once the closing handler has run: its dialog may close right
// after its box.
bool FocoDaPrincipal::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::Hide) {
        if (const auto* dialogo = qobject_cast<QDialog*>(alvo); dialogo && dialogo->isWindow())
            QTimer::singleShot(0, this, [this] { devolverSePerdido(); });
    }
    return QObject::eventFilter(alvo, evento);
}

namespace {

// A dialog still shown (or just opened, not yet active) takes the keyboard itself.
bool dialogoAberto()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<const QDialog*>(w) && w->isVisible())
            return true;
    return false;
}

}  // namespace

void FocoDaPrincipal::devolverSePerdido()
{
    const QWidget* ativa = QApplication::activeWindow();
    if (!m_principal.isVisible() || (ativa && ativa->isVisible()) || dialogoAberto())
        return;
    m_principal.activateWindow();
    QWidget* alvo = &m_principal;
    if (QMdiSubWindow* filha = m_area.activeSubWindow(); filha && filha->widget())
        alvo = filha->widget()->focusWidget() ? filha->widget()->focusWidget() : filha->widget();
    else if (m_principal.focusWidget())
        alvo = m_principal.focusWidget();
    alvo->setFocus(Qt::ActiveWindowFocusReason);
}
