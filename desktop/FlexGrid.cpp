/*
 * Presents a table widget through grid coordinates in which row 0 is the header and row n is the
 * widget's row n - 1. Cells are created when first written, taking the alignment their column got
 * from the format string, so that string should be set before the rows are filled. Column widths
 * are exchanged in twips and kept in pixels.
 */
#include "FlexGrid.h"

#include "Twips.h"

#include <QHeaderView>

FlexGrid::FlexGrid(QWidget* pai)
    : QTableWidget(pai)
{
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
}

void FlexGrid::setFormatString(const QString& FormatString)
{
    const QStringList titulos = FormatString.split(QLatin1Char('|'));
    setColumnCount(int(titulos.size()));
    m_alinhamentos.clear();
    // "<Nome|>Valor|^Data" gives a left, a right and a centred column titled Nome, Valor and Data.
    // A title without a mark is left-aligned and keeps its first character.
    for (int c = 0; c < titulos.size(); ++c) {
        QString titulo = titulos[c];
        Qt::Alignment alinhamento = Qt::AlignLeft;
        if (titulo.startsWith(QLatin1Char('>')))
            alinhamento = Qt::AlignRight;
        else if (titulo.startsWith(QLatin1Char('^')))
            alinhamento = Qt::AlignHCenter;
        if (titulo.startsWith(QLatin1Char('<')) || alinhamento != Qt::AlignLeft)
            titulo.remove(0, 1);
        m_alinhamentos << (alinhamento | Qt::AlignVCenter);
        setTextMatrix(0, c, titulo);
    }
}

QString FlexGrid::TextMatrix(int linha, int coluna) const
{
    const QTableWidgetItem* c = linha == 0 ? horizontalHeaderItem(coluna) : item(linha - 1, coluna);
    // A cell never written has no item and reads as an empty text.
    return c ? c->text() : QString();
}

void FlexGrid::setTextMatrix(int linha, int coluna, const QString& texto)
{
    celula(linha, coluna)->setText(texto);
}

QTableWidgetItem* FlexGrid::celula(int linha, int coluna)
{
    if (linha == 0) {
        if (!horizontalHeaderItem(coluna))
            setHorizontalHeaderItem(coluna, new QTableWidgetItem);
        return horizontalHeaderItem(coluna);
    }
    if (!item(linha - 1, coluna)) {
        auto* novo = new QTableWidgetItem;
        // Alignment is given only on creation; cells that already exist keep theirs when the
        // format string changes.
        if (coluna < m_alinhamentos.size())
            novo->setTextAlignment(m_alinhamentos[coluna]);
        setItem(linha - 1, coluna, novo);
    }
    return item(linha - 1, coluna);
}

int FlexGrid::ColWidth(int coluna) const
{
    return columnWidth(coluna) * Twips::PorPixel;
}

void FlexGrid::setColWidth(int coluna, int twips)
{
    setColumnWidth(coluna, Twips::pixels(twips));
}

void FlexGrid::AddItem(const QString& Item)
{
    AddItem(Item, Rows());
}

void FlexGrid::AddItem(const QString& Item, int Index)
{
    // Index counts the header, so 1 inserts above the first data row.
    insertRow(Index - 1);
    const QStringList celulas = Item.split(QLatin1Char('\t'));
    // Texts beyond the last column are dropped; columns without a text get no item.
    for (int c = 0; c < celulas.size() && c < Cols(); ++c)
        setTextMatrix(Index, c, celulas[c]);
}
