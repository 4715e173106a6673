#pragma once

#include <QString>
#include <functional>

class QWidget;

// The typing rules of the settings and data-entry forms, by the first two
// letters of the control's name: "VL" and "TX" take "." as the decimal
// comma; "DT" drops "/"; a "VL", "DT", "NO" or "TX" box takes only digits,
// ",", "-" and "?" (a list too, unless the form frees its lists); every key
// is upper-cased; the characters that would break the statements the
// libraries write (double quote, "%", apostrophe, "_") are refused. A
// refusal warns through the message box. Enter, Esc, Ctrl+C and the
// editing keys are the form's and pass untouched.
namespace FiltroDeTeclas {

// The keys that edit a box's text without typing a character into it:
// Backspace, Ctrl+A (select all), Ctrl+X, Ctrl+V and Ctrl+Z. Every box
// takes them, a number box too: what a paste leaves there is refused when
// the record is concluded, not at the key.
bool teclaDeEdicao(int KeyAscii);

// The forms word the digits-only warning each their own way.
inline const QString AvisoSoNumeros = QStringLiteral("Aqui so e permitido a digitacao de numeros");

// The character code to deliver: the key itself, another one, or 0 (dropped).
// listaLivre: the control is a list the digits-only rule leaves alone.
int filtrar(int KeyAscii, const QString& nomeDoControle, bool listaLivre,
            const QString& avisoSoNumeros = AvisoSoNumeros);

// The login windows' keys: the codes some keyboards and readers send with
// no character of their own (0, 16, 144) are dropped; Enter and Esc are
// dropped after `andar` moved the focus forward or back; every other key goes
// through filtrar for the control with the focus (a list is free), whose
// failure lets the key through.
int doLogin(int KeyAscii, const QWidget* ativo, const std::function<void(bool frente)>& andar,
            const QString& avisoSoNumeros = AvisoSoNumeros);

}  // namespace FiltroDeTeclas
