#pragma once

#include <QString>
#include <optional>
#include <vector>

class Formulario;
class QWidget;

// A screen's controls as the framework walks them: the form's table in its
// order, then the kit's controls made outside the table and any other
// widget given a TabIndex (a tab control's tabs); each one's kind by
// its class, its tab index, tag and tab stop whatever its class.
namespace ScreenControls {

enum class Tipo { Outro, TextBox, ComboBox, MaskEdBox, CheckBox, OptionButton, DTPicker, RichTextBox, FlexGrid,
                  Label, CommandButton, Frame, Shape };

std::vector<QWidget*> controles(const Formulario& tela);
Tipo tipo(const QWidget* controle);
// None for a control without a place in the tab order (shapes).
std::optional<int> tabIndex(const QWidget* controle);
QString tag(const QWidget* controle);
bool tabStop(const QWidget* controle);
void setTabStop(QWidget* controle, bool tabStop);
// Locked of the kit's controls; false for none of them.
bool setLocked(QWidget* controle, bool locked);
// The screen's control a focused widget belongs to (a combo's line edit
// answers for its combo); none for a widget outside the screen's controls.
QWidget* controleDe(const Formulario& tela, QWidget* widget);
// The screen's active control; raises 91 when none has the focus.
QWidget& ativo(const Formulario& tela);

}  // namespace ScreenControls
