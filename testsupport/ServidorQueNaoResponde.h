#pragma once

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

class VOSistema;

namespace teste {

// A server address whose connections go unanswered: a socket of 127.0.0.1
// whose every connection is taken and held open without a word, so a
// client waits on it until its own time-out. It counts the connections it
// took: a start that waits on it once has made one, whatever the machine's
// load made that wait last.
class ServidorQueNaoResponde {
public:
    ServidorQueNaoResponde();
    ~ServidorQueNaoResponde();
    ServidorQueNaoResponde(const ServidorQueNaoResponde&) = delete;
    ServidorQueNaoResponde& operator=(const ServidorQueNaoResponde&) = delete;

    bool disponivel() const { return m_porta != 0; }
    QString servidor() const;  // "127.0.0.1:<port>"
    // The settings, current and default server, pointed at it as a
    // PostgreSQL station's.
    void apontar(VOSistema& vo) const;
    // The connections taken so far.
    int conexoes() const { return m_conexoes.load(); }

private:
    void aceitar();

    int m_socket = -1;
    int m_parar[2] = {-1, -1};
    int m_porta = 0;
    std::atomic<int> m_conexoes{0};
    std::vector<int> m_aceitas;
    std::thread m_aceitador;
};

}  // namespace teste
