#pragma once

#include "ControleVB.h"

#include <QListWidget>

// The list box with a check box on every line (the original's checkbox
// style): lines are added, inserted, replaced and removed in place, so a
// line keeps its tick while it stays. ItemCheck comes when the user or code
// changes a line's tick, after the change.
class ListBox : public QListWidget, public ControleVB {
    Q_OBJECT

public:
    explicit ListBox(QWidget* pai = nullptr);

    // Index -1: at the end; a sorted list puts it in its order (NewIndex says where).
    void AddItem(const QString& Item, int Index = -1);
    void RemoveItem(int Index) { delete takeItem(Index); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    int NewIndex() const { return m_newIndex; }
    QString List(int Index) const { return item(Index)->text(); }
    // The line's text changed; its tick stays.
    void setList(int Index, const QString& texto) { item(Index)->setText(texto); }
    bool Selected(int Index) const { return item(Index)->checkState() == Qt::Checked; }
    void setSelected(int Index, bool Selected);
    int SelCount() const;

signals:
    void ItemCheck(int Item);

protected:
    void aplicarLocked(bool) override {}

private:
    int m_newIndex = -1;
};
