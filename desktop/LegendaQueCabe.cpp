#include "LegendaQueCabe.h"

#include <QFontMetrics>
#include <QLabel>

namespace LegendaQueCabe {

void ajustar(QLabel& rotulo)
{
    ajustar(rotulo, rotulo.text());
}

void ajustar(QLabel& rotulo, const QString& texto)
{
    QFont fonte = rotulo.font();
    while (fonte.pointSizeF() > 6 && QFontMetrics(fonte).horizontalAdvance(texto) > rotulo.width())
        fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    rotulo.setFont(fonte);
}

}  // namespace LegendaQueCabe
