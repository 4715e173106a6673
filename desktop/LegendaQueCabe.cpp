#include "LegendaQueCabe.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace LegendaQueCabe {

namespace {

// Half a point smaller at a time, down to 6 points, until every text fits.
QFont queCabe(QFont fonte, const QStringList& textos, int largura)
{
    const auto cabem = [&] {
        const QFontMetrics medida(fonte);
        return std::all_of(textos.begin(), textos.end(),
                           [&](const QString& t) { return medida.horizontalAdvance(t) <= largura; });
    };
    while (fonte.pointSizeF() > 6 && !cabem())
        fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    return fonte;
}

int larguraDoTexto(const QComboBox& lista)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(&lista);
    opcao.editable = lista.isEditable();
    opcao.frame = lista.hasFrame();
    const QRect lugar =
        lista.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &lista);
    // The closed box draws its entry a pixel in from each side.
    return lugar.width() - 2;
}

}  // namespace

void ajustar(QLabel& rotulo)
{
    ajustar(rotulo, rotulo.text());
}

void ajustar(QLabel& rotulo, const QString& texto)
{
    rotulo.setFont(queCabe(rotulo.font(), {texto}, rotulo.width()));
}

void ajustar(QComboBox& lista)
{
    QStringList textos;
    for (int i = 0; i < lista.count(); ++i)
        textos << lista.itemText(i);
    lista.setFont(queCabe(lista.font(), textos, larguraDoTexto(lista)));
}

}  // namespace LegendaQueCabe
