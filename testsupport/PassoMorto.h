#pragma once

#include <QMap>
#include <QString>

namespace teste {

// A step of a test run in a child process of the test binary and killed with
// SIGKILL at a named point (PontoDeParada) of the test build, as a power cut
// or a kill -9 ends a program part-way through a member. The child runs the
// same test alone; the test asks ehOPasso to know it is the child, does the
// step there and nothing else. Values the step needs (a database's
// connection string) go to the child in its environment.
class PassoMorto {
public:
    struct Resultado {
        bool mortoNoPonto = false;  // the child reached the point and the kill ended it
        QString saida;              // what the child wrote, to show when it did not
    };

    // Runs the step in a child, waits (up to prazoMs, real time) until it
    // stops at the point, kills it and waits for its end.
    static Resultado matar(const QString& passo, const char* ponto, const QMap<QString, QString>& ambiente = {},
                           int prazoMs = 60000);
    // Whether this process is the child running that step.
    static bool ehOPasso(const QString& passo);
    // A value the parent gave the child's environment.
    static QString valor(const QString& nome);
};

}  // namespace teste
