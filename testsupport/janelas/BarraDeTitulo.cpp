/*
 * Adds four squares to the title's width in bold: a font height of 15 gives 120 pixels more.
 */
#include "BarraDeTitulo.h"

#include <QApplication>
#include <QFontMetrics>

namespace teste {

int larguraDaBarraDeTitulo(const QString& titulo)
{
    QFont negrito = QApplication::font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    const int quadrado = 2 * medida.height();
    return medida.horizontalAdvance(titulo) + 4 * quadrado;
}

}  // namespace teste
