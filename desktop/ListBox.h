#pragma once

#include "ControleVB.h"

#include <QListWidget>

// The list box with a check box on every line (its checkbox style):
// lines are added, inserted, replaced and removed in place, so a
// line keeps its tick while it stays. ItemCheck comes when the user or code
// changes a line's tick, after the change. In the multi-select style the
// lines carry no box: a line is selected by a click, Shift and Ctrl extend
// the selection, Space turns the focused line's selection over, and Click
// comes after every change of the selection.
class ListBox : public QListWidget, public ControleVB {
    Q_OBJECT

public:
    explicit ListBox(QWidget* pai = nullptr);

    // Before the first line is added.
    void setMultiSelecao();

    // Index -1: at the end; a sorted list puts it in its order (NewIndex says where).
    void AddItem(const QString& Item, int Index = -1);
    void RemoveItem(int Index) { delete takeItem(Index); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    int NewIndex() const { return m_newIndex; }
    QString List(int Index) const { return item(Index)->text(); }
    // The line's text changed; its tick stays.
    void setList(int Index, const QString& texto) { item(Index)->setText(texto); }
    bool Selected(int Index) const;
    void setSelected(int Index, bool Selected);
    int SelCount() const;
    // The value the line was built from, carried with it.
    QVariant ItemData(int Index) const { return item(Index)->data(DadoDaLinha); }
    void setItemData(int Index, const QVariant& dado) { item(Index)->setData(DadoDaLinha, dado); }

signals:
    void ItemCheck(int Item);
    void Click();

protected:
    void aplicarLocked(bool) override {}
    void keyPressEvent(QKeyEvent* e) override;

private:
    static constexpr int DadoDaLinha = Qt::UserRole + 1;
    int m_newIndex = -1;
    bool m_multiSelecao = false;
};
