#pragma once

#include "ControleVB.h"

#include <QTableWidget>

// The grid with one fixed row of titles (row 0) above the data rows, as the
// forms' code addresses it: rows count the title row, widths are in twips, a row
// is added as its cells joined by tabs.
class FlexGrid : public QTableWidget, public ControleVB {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* pai = nullptr);

    // Titles separated by "|", each led by "<", "^" or ">" for left, centre
    // or right alignment of its column; sets the column count.
    void setFormatString(const QString& FormatString);
    int Rows() const { return rowCount() + 1; }
    void setRows(int Rows) { setRowCount(qMax(Rows - 1, 0)); }
    int Cols() const { return columnCount(); }
    void setCols(int Cols) { setColumnCount(Cols); }
    QString TextMatrix(int linha, int coluna) const;
    void setTextMatrix(int linha, int coluna, const QString& texto);
    int ColWidth(int coluna) const;
    void setColWidth(int coluna, int twips);
    void AddItem(const QString& Item);
    // The row put at Index (1 is the first data row), the rows from there moving down.
    void AddItem(const QString& Item, int Index);
    void RemoveItem(int Index) { removeRow(Index - 1); }
    // The current row, in the grid's count (1 is the first data row).
    int Row() const { return currentRow() + 1; }
    void setRow(int Row) { setCurrentCell(Row - 1, qMax(currentColumn(), 0)); }

protected:
    void aplicarLocked(bool) override {}

private:
    QTableWidgetItem* celula(int linha, int coluna);
    QList<Qt::Alignment> m_alinhamentos;
};
