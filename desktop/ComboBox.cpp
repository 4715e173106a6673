/*
 * Adapts QComboBox to the forms' calls. Both the user's pick and setListIndex end in Click, and
 * while Locked() is true the popup, key and wheel handlers hold back before Qt can change the
 * entry.
 */
#include "ComboBox.h"

#include <QKeyEvent>
#include <QWheelEvent>

ComboBox::ComboBox(QWidget* pai)
    : QComboBox(pai)
{
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::AddItem(const QString& Item)
{
    addItem(Item, 0);
    // addItem appends, so the last index is the new entry's.
    m_newIndex = count() - 1;
}

int ComboBox::ItemData(int indice) const
{
    return itemData(indice).toInt();
}

void ComboBox::setItemData(int indice, int valor)
{
    QComboBox::setItemData(indice, valor);
}

void ComboBox::setListIndex(int ListIndex)
{
    setCurrentIndex(ListIndex);
    // Qt emits activated only for the user's picks, so code has to raise Click itself, even when
    // the index stays the same.
    emit Click();
}

void ComboBox::showPopup()
{
    if (!Locked())
        QComboBox::showPopup();
}

// Tab and the keys the form watches still pass; only the ones that change
// the entry are held back.
void ComboBox::keyPressEvent(QKeyEvent* e)
{
    if (Locked() && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e)
{
    if (Locked()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}
