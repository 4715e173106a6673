#pragma once

#include <functional>

class QObject;

// A dialog run modally belongs to the command that opened it, which goes on
// once the dialog closed: its report, its save, its boxes. The command
// counts as running from its first dialog until the code that ran the last
// one has returned to the event loop; a yield inside the command does not
// end it. The modal runner marks each dialog.
class ComandoComDialogo {
public:
    // Whether a dialog runs, or the command of one has not ended yet.
    static bool emAndamento();
    // `acao` once the running command has ended, told whether the command
    // answered a box since its first dialog; run from the event loop, while
    // `contexto` lives. With no command running it is queued at once.
    static void depoisDoFim(QObject& contexto, std::function<void(bool mostrouCaixa)> acao);

    static void aberto();
    static void fechado();
};
