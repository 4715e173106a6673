#include "TeclaVB.h"

#include "Cp1252.h"

#include <QKeyEvent>

namespace {

struct Par {
    int qt;
    int vb;
};

// Keys whose code is not their character.
constexpr Par codigosEspeciais[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},  {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

int procurar(int qt)
{
    for (const Par& p : codigosEspeciais)
        if (p.qt == qt)
            return p.vb;
    return 0;
}

bool ehLetra(int k) { return k >= Qt::Key_A && k <= Qt::Key_Z; }

}  // namespace

namespace TeclaVB {

int keyAscii(const QKeyEvent& e)
{
    const int k = e.key();
    if (e.modifiers() & Qt::ControlModifier)
        return ehLetra(k) ? k - Qt::Key_A + 1 : 0;
    switch (k) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return procurar(k);
    default: break;
    }
    // Delete comes with the DEL character as its text, which types nothing.
    const QString texto = e.text();
    if (!texto.isEmpty() && texto[0].category() != QChar::Other_Control && Cp1252::contem(texto[0]))
        return static_cast<unsigned char>(Cp1252::codificar(texto.left(1)).at(0));
    return 0;
}

int keyCode(const QKeyEvent& e)
{
    const int k = e.key();
    if (ehLetra(k) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    return procurar(k);
}

int teclaQt(int keyAscii)
{
    for (const Par& p : codigosEspeciais)
        if (p.vb == keyAscii && keyAscii != 16 && keyAscii != 17 && keyAscii != 18)
            return p.qt;
    const QString texto = Cp1252::decodificar(QByteArray(1, char(keyAscii)));
    return texto.isEmpty() ? 0 : int(texto[0].toUpper().unicode());
}

int shift(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace TeclaVB
