#pragma once

#include <QApplication>
#include <functional>
#include <memory>

class GravadorDeLogDeErros;
class UsoDaPasta;

// The application object of the three programs. An error that a handler let
// escape is not let through Qt's event loop, which would end the program:
// it is written to the program's error log and shown, and the program goes
// on. The handlers' own traps come first (Formulario::ligar); this is what
// is left when one was missed.
class AplicacaoDoPrograma : public QApplication {
    Q_OBJECT

public:
    AplicacaoDoPrograma(int& argc, char** argv);
    ~AplicacaoDoPrograma() override;

    // The program's error log writer, asked for when an error arrives; with
    // none the error goes to standard error only.
    static void definirGravador(std::function<GravadorDeLogDeErros&()> gravador);
    // The error being handled, logged and shown by the program's writer with
    // ", " + janela + "." + rotina after its source.
    static void relatarFalha(const QString& janela, const QString& rotina);
    // The program folder's claim (UsoDaPasta), held from now on for the
    // program's life: called before anything reads the folder's settings.
    // While the server command holds the folder this waits, saying so on
    // standard error; where the folder cannot keep the claim the program
    // goes on, saying that too.
    void usarAPasta();

    bool notify(QObject* alvo, QEvent* evento) override;

private:
    std::unique_ptr<UsoDaPasta> m_uso;
};
