/*
 * Gives a QListWidget two modes: a tick box on each line, or multiple selection without boxes.
 * Selected, setSelected and SelCount hide the difference, and changes are announced by ItemCheck
 * or Click. The mode is read when a line is added, so it has to be chosen first.
 */
#include "ListBox.h"

#include <QKeyEvent>

namespace {

// The tick a line had at the last announcement, so a change of its text alone is not one.
constexpr int MarcaAnterior = Qt::UserRole;

}  // namespace

ListBox::ListBox(QWidget* pai) : QListWidget(pai)
{
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* linha) {
        const int marca = linha->checkState();
        if (linha->data(MarcaAnterior).toInt() == marca)
            return;
        // Stored before the signal goes out. Storing it raises itemChanged again, and that nested
        // call finds both values equal and returns.
        linha->setData(MarcaAnterior, marca);
        emit ItemCheck(row(linha));
    });
}

void ListBox::setMultiSelecao()
{
    m_multiSelecao = true;
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Call this once: each call adds a connection, and a second one would emit Click twice per
    // change.
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::Click);
}

void ListBox::AddItem(const QString& Item, int Index)
{
    auto* linha = new QListWidgetItem(Item);
    if (!m_multiSelecao) {
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(Qt::Unchecked);
        linha->setData(MarcaAnterior, int(Qt::Unchecked));
    }
    // With the list's signals blocked, adding a line raises neither ItemCheck nor Click.
    const QSignalBlocker semAviso(this);
    insertItem(Index < 0 ? count() : Index, linha);
    m_newIndex = row(linha);
}

bool ListBox::Selected(int Index) const
{
    if (m_multiSelecao)
        return item(Index)->isSelected();
    return item(Index)->checkState() == Qt::Checked;
}

void ListBox::setSelected(int Index, bool Selected)
{
    if (m_multiSelecao)
        item(Index)->setSelected(Selected);
    else
        item(Index)->setCheckState(Selected ? Qt::Checked : Qt::Unchecked);
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    if (m_multiSelecao && e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && count() > 0) {
        // A list given the focus by code has no focused line yet: the first.
        if (!currentItem())
            setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // Changing the selection here raises itemSelectionChanged, so Click follows as it does for
        // the mouse.
        currentItem()->setSelected(!currentItem()->isSelected());
        return;
    }
    QListWidget::keyPressEvent(e);
}

int ListBox::SelCount() const
{
    int marcadas = 0;
    for (int i = 0; i < count(); ++i)
        marcadas += Selected(i) ? 1 : 0;
    return marcadas;
}
