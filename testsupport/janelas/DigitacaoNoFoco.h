#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

namespace teste {

// A person at the keyboard: every key goes to the widget that has the focus
// when it is struck, so a field that loses the focus after one key gets no
// more of them. A key struck with no widget focused fails the test.
class DigitacaoNoFoco {
public:
    static void digitar(const QString& texto);
    static void teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    // A typist ahead of the screen: the keys are struck at once, as a
    // keyboard queues them, each taken by the widget with the focus when its
    // turn comes, also inside a handler that yields to the event loop; back
    // when all were taken. "\r" is Enter, "\x1b" Esc, "\t" Tab.
    static void digitarAFrente(const QString& teclas);
    // The key struck again and again, the event loop run after each stroke,
    // until the focus stays where it was: the objectNames of the widgets it
    // went to, in order, the start left out. A walk that never stops fails.
    static QStringList andarAteParar(Qt::Key tecla, int limite = 200);
    // Esc struck back to the first stop and `aMais` times beyond it, the
    // event loop run after each stroke, as a person does who holds Esc to
    // leave a screen: the walk back, as andarAteParar gives it.
    static QStringList escAlemDaPrimeiraParada(int aMais = 3);
    // The objectName of the widget with the focus, "(none)" when none has it.
    static QString nomeDoFoco();

private:
    static QWidget* foco();
};

}  // namespace teste
