#pragma once

class QKeyEvent;

// The key numbers the forms' key handlers take, from a Qt key event. Computed
// from the key and its modifiers, since an event built offscreen or by QTest
// may carry no control character in its text.
namespace TeclaVB {

// The character code a key types (Windows-1252; 8 backspace, 9 tab, 13
// enter, 27 escape, 1 to 26 for Ctrl with a letter); 0 for a key that types
// nothing (arrows, function keys, a modifier alone).
int keyAscii(const QKeyEvent& e);

// The key's virtual-key code (65 for A with or without shift, 112 for F1,
// 37 to 40 for the arrows); 0 for a key without one.
int keyCode(const QKeyEvent& e);

// The Qt key that types a character code, for a key the form changed.
int teclaQt(int keyAscii);

// The modifiers as the forms' key handlers take them: 1 shift, 2 ctrl, 4 alt.
int shift(const QKeyEvent& e);

}  // namespace TeclaVB
