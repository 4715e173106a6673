#pragma once

class QPushButton;
class QWidget;

// A form's cancel button, the one that answers Esc as a VB form's button
// marked Cancel did: the shown, enabled button of the window captioned
// "Cancela", "Cancelar", "Cancel" or "Fechar sem gravar" (access key aside).
namespace CancelButton {

QPushButton* of(const QWidget& janela);
// Clicks the window's cancel button; false when it has none.
bool press(const QWidget& janela);

}  // namespace CancelButton
