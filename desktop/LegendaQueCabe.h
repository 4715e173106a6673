#pragma once

class QComboBox;
class QLabel;
class QString;

// The forms were laid out for a narrower font than the screens have: a
// caption or a list whose text would be cut at its place gets a smaller font.
namespace LegendaQueCabe {

// The label's font made smaller, half a point at a time down to 6 points,
// until the text (its own when none is given) fits the label's width.
void ajustar(QLabel& rotulo);
void ajustar(QLabel& rotulo, const QString& texto);
// The list's font made smaller the same way until each of its entries fits
// the place the closed box shows it in, beside its arrow.
void ajustar(QComboBox& lista);

}  // namespace LegendaQueCabe
