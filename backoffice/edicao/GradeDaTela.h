#pragma once

#include <QList>
#include <QString>

#include <functional>

class FlexGrid;

// The screens' grids of joined rows.
namespace GradeDaTela {

// Empties the grid and lays it out (format and column widths), then fills
// it through `linhas` inside the connection bracket `colchete`. A field the
// rows lack ends the filling silently with the rows so far; any other
// error goes to the error log writer as <modulo>.<rotina>'s, in a message
// box unless `mostrar` is off. The blank row a new grid starts with is
// dropped once a row came.
void carregar(FlexGrid& grade, const QString& colchete, const char* modulo, const char* rotina, const QString& formato,
              const QList<int>& larguras, const std::function<void(FlexGrid&)>& linhas, bool mostrar = true);

}  // namespace GradeDaTela
