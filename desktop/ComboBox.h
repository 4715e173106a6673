#pragma once

#include "ControleVB.h"

#include <QComboBox>

// The combo box with a number kept beside each entry (ItemData). Click comes
// when the user picks an entry and when code sets ListIndex: a form's Click
// serves both. Locked keeps the list closed and the entry as it is.
class ComboBox : public QComboBox, public ControleVB {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* pai = nullptr);

    void AddItem(const QString& Item);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    // The entry last added.
    int NewIndex() const { return m_newIndex; }
    QString List(int indice) const { return itemText(indice); }
    int ItemData(int indice) const;
    void setItemData(int indice, int valor);
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int ListIndex);
    QString Text() const { return currentText(); }

signals:
    void Click();

protected:
    void aplicarLocked(bool) override {}
    void showPopup() override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    int m_newIndex = -1;
};
