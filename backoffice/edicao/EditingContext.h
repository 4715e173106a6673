#pragma once

#include <QColor>
#include <QString>

class BOSistema;
class BOUsuario;
class GravadorDeLogDeErros;
class MainWindowEditing;

// What the form-editing framework reads of the program: the system object,
// the logged-in user, the error log writer, the colours of the focus frame
// and of the background, and the main window's editing part. The program
// sets them at start-up (tests in their fixtures); none is owned here.
class EditingContext {
public:
    // Raises 91 while none is set.
    static BOSistema& ObBOSistema();
    static void setObBOSistema(BOSistema* sistema);
    static bool temSistema();

    // Raises 91 while none is set.
    static BOUsuario& ObBOUsuario();
    static void setObBOUsuario(BOUsuario* usuario);

    // Raises 91 while none is set.
    static GravadorDeLogDeErros& gravador();
    static void setGravador(GravadorDeLogDeErros* gravador);

    // 0xFFC0C0 (Windows order) and white until the program sets the settings' colours.
    static QColor CorRealceFoco();
    static void setCorRealceFoco(const QColor& cor);
    static QColor CorFundo();
    static void setCorFundo(const QColor& cor);

    // The main window's editing part; none while no main window runs (the
    // screens' calls to it then do nothing).
    static MainWindowEditing* edicao();
    static void setEdicao(MainWindowEditing* edicao);

    // The error log writer called as the framework's handlers call it: the
    // message shown when asked, the program's own log, a running
    // transaction rolled back and the connection closed.
    static void registrar(int32_t numero, const QString& descricao, const QString& fonte,
                          const QString& procedimento, bool mostrar = true);

    // Everything unset again, the colours back to their defaults.
    static void limpar();
};
