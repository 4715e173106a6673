#include "ListBox.h"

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
        linha->setData(MarcaAnterior, marca);
        emit ItemCheck(row(linha));
    });
}

void ListBox::AddItem(const QString& Item, int Index)
{
    auto* linha = new QListWidgetItem(Item);
    linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
    linha->setCheckState(Qt::Unchecked);
    linha->setData(MarcaAnterior, int(Qt::Unchecked));
    const QSignalBlocker semAviso(this);
    insertItem(Index < 0 ? count() : Index, linha);
    m_newIndex = row(linha);
}

void ListBox::setSelected(int Index, bool Selected)
{
    item(Index)->setCheckState(Selected ? Qt::Checked : Qt::Unchecked);
}

int ListBox::SelCount() const
{
    int marcadas = 0;
    for (int i = 0; i < count(); ++i)
        marcadas += Selected(i) ? 1 : 0;
    return marcadas;
}
