#pragma once

// Qt's own dialogs and standard buttons in Brazilian Portuguese (the
// translations shipped with Qt). Each program calls it once, after its
// QApplication exists; false when the translations are not installed.
bool instalarTraducaoDoQt();
