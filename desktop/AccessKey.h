#pragma once

class QKeyEvent;
class QWidget;

// A window's own access keys (Alt + the letter marked "&" in a caption): the
// shown, enabled button captioned so, or the control a label so captioned
// names as its buddy. A form shown inside the main window's frame answers
// them before the main window's menus do.
namespace AccessKey {

// The one control the key reaches in the window; null when none or several.
QWidget* target(const QWidget& janela, const QKeyEvent& tecla);
// As Qt answers an access key: a button is clicked a moment later, a
// label's buddy takes the focus.
void activate(QWidget& alvo);

}  // namespace AccessKey
