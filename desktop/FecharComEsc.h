#pragma once

class QWidget;

// A window of the program's own that has no cancel button closes on Esc,
// wherever its focus is; a drop-down's list open in it keeps its Esc.
void fecharComEsc(QWidget& janela);
