#pragma once

#include <QString>

class VOSistema;

namespace teste {

// A server address whose packets go unanswered: a socket of 127.0.0.1 that
// listens but never accepts, so a client's connection is made by the system
// (or waits for it) and never hears a word, until its own time-out.
class ServidorQueNaoResponde {
public:
    ServidorQueNaoResponde();
    ~ServidorQueNaoResponde();
    ServidorQueNaoResponde(const ServidorQueNaoResponde&) = delete;
    ServidorQueNaoResponde& operator=(const ServidorQueNaoResponde&) = delete;

    // A start waits on it for the connection's time-out (15 s, counted by
    // the engine in whole seconds) once: from a second short of it to it and
    // a little (a loaded machine, the sanitizers), never as long again.
    static constexpr qint64 EsperaMinimaMs = 14'000;
    static constexpr qint64 EsperaMaximaMs = 20'000;

    bool disponivel() const { return m_porta != 0; }
    QString servidor() const;  // "127.0.0.1:<port>"
    // The settings, current and default server, pointed at it as a
    // PostgreSQL station's.
    void apontar(VOSistema& vo) const;

private:
    int m_socket = -1;
    int m_porta = 0;
};

}  // namespace teste
