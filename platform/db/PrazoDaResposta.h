#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct pg_conn;
struct pg_cancel;

namespace db {

// The limit the program itself keeps on a server's answer. The server's
// statement_timeout ends a statement that runs too long, but a server that
// does not answer at all (its process stopped, the network cut) would hold
// the caller as long as the operating system's retries. A wait on the link
// that outlasts the command time-out and a margin is cut from this side:
// the link's socket is shut, so the waiting call returns at once as a
// fallen link, and the server is asked to cancel the statement, which it
// would otherwise run on when it answers again. A link once cut serves
// nothing more. A time-out of 0 waits without limit.
class PrazoDaResposta {
public:
    // The margin past the command time-out: the server's own time-out
    // answers well within it.
    static constexpr std::chrono::seconds margem{2};

    PrazoDaResposta() = default;
    PrazoDaResposta(const PrazoDaResposta&) = delete;
    PrazoDaResposta& operator=(const PrazoDaResposta&) = delete;

    // The link watched, once logged in; null watches nothing.
    void ligar(pg_conn* ligacao);
    pg_conn* ligacao() const { return m_ligacao; }
    void definir(int segundos) { m_segundos = segundos; }
    int segundos() const { return m_segundos; }
    // Whether a wait was cut: the link is shut for good.
    bool cortado() const { return m_cortado.load(); }
    // Shuts the link from this side, sending nothing more and asking for no
    // cancel: a session given up, whose server owes the program nothing.
    // What is let go of on it afterwards fails at once.
    void desligar();

    // While it lives, each wait on the link is cut past `limite` rather than
    // past the command time-out: what the layer itself asks of a server that
    // may have gone silent, which no time-out of the program's, 0 included,
    // makes it wait for longer.
    class Curto {
    public:
        Curto(PrazoDaResposta& prazo, std::chrono::milliseconds limite);
        ~Curto();
        Curto(const Curto&) = delete;
        Curto& operator=(const Curto&) = delete;

    private:
        PrazoDaResposta& m_prazo;
    };

    // While it lives, the link's open is cut past `limite`: the login, and
    // the driver's own first statements, which a pooler whose pool is all in
    // use keeps waiting for a server session without end once it took the
    // login. `alca` gives the link once the driver has it, null before.
    class Abertura {
    public:
        Abertura(PrazoDaResposta& prazo, std::function<pg_conn*()> alca, std::chrono::milliseconds limite);
        ~Abertura();
        Abertura(const Abertura&) = delete;
        Abertura& operator=(const Abertura&) = delete;

    private:
        PrazoDaResposta& m_prazo;
    };

    // One wait on the server, watched while the object lives.
    class Espera {
    public:
        explicit Espera(PrazoDaResposta* prazo);
        ~Espera();
        Espera(const Espera&) = delete;
        Espera& operator=(const Espera&) = delete;

    private:
        PrazoDaResposta* m_prazo;  // null when nothing is watched
    };
    Espera esperar() { return Espera(this); }

private:
    friend class Vigia;

    pg_conn* m_ligacao = nullptr;
    // Made at the login, handed to the cancelling after a cut.
    std::shared_ptr<pg_cancel> m_cancelamento;
    int m_segundos = 0;
    std::optional<std::chrono::milliseconds> m_curto;  // while a Curto lives
    std::function<pg_conn*()> m_alcaDaAbertura;         // while an Abertura lives
    std::atomic<bool> m_cortado{false};
};

}  // namespace db
