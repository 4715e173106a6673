#pragma once

#include <QList>
#include <QString>

#include <functional>

class FlexGrid;
class Variant;

// The screens' grids of joined rows.
namespace GradeDaTela {

// One column declared once: its caption after its alignment mark ("<" left,
// ">" right), its width in twips and, for a number, the pattern its cells
// show: a cell has its column's decimals, whatever precision its value was
// kept in.
struct Coluna {
    const char* legenda;
    int largura;
    const char* padrao = nullptr;  // none: the value's own text
};

// A row's text, each value in its column's cell; a Null or Empty value
// leaves its cell blank.
QString linha(const QList<Coluna>& colunas, const QList<Variant>& valores);

// Empties the grid and lays it out (format and column widths), then fills
// it through `linhas` inside the connection bracket `colchete`. A field the
// rows lack ends the filling silently with the rows so far; any other
// error goes to the error log writer as <modulo>.<rotina>'s, in a message
// box unless `mostrar` is off. The blank row a new grid starts with is
// dropped once a row came.
void carregar(FlexGrid& grade, const QString& colchete, const char* modulo, const char* rotina, const QString& formato,
              const QList<int>& larguras, const std::function<void(FlexGrid&)>& linhas, bool mostrar = true);
// The same laid out by its declared columns.
void carregar(FlexGrid& grade, const QString& colchete, const char* modulo, const char* rotina,
              const QList<Coluna>& colunas, const std::function<void(FlexGrid&)>& linhas, bool mostrar = true);

}  // namespace GradeDaTela
