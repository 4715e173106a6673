/*
 * Measures the title in the program's font made bold, plus eight font heights for icon and
 * buttons.
 */
#include "LarguraDoTitulo.h"

#include <QApplication>
#include <QFontMetrics>

int larguraDoTitulo(const QString& titulo)
{
    QFont fonte = QApplication::font();
    fonte.setBold(true);
    const QFontMetrics medida(fonte);
    constexpr int IconeEBotoes = 4;
    return medida.horizontalAdvance(titulo) + IconeEBotoes * 2 * medida.height();
}
