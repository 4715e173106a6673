#pragma once

#include "LigacaoQt.h"

#include <QString>
#include <optional>

namespace db {

// The PostgreSQL sessions that connections closed cleanly leave for the next
// open with the same parameters: logging in again is a new server process,
// too dear for a bracket opened around every member call. A session serves
// one connection at a time, only in the thread that opened it (Qt's
// connections belong to their thread; a thread's end closes its sessions),
// at most one per thread and parameters, and only while it has waited less
// than segundosDeEspera(): the next open or close anywhere closes the stale
// ones, and the process's end closes all. A session whose text left
// something on it (TextoSql::mudaASessao) is not kept; what no text shows (a
// function, a procedure, a trigger changing the role, taking an advisory
// lock, making a temporary table or changing a setting) is undone by a
// repair its close sends before the session waits here
// (SessaoPostgreSQL::reparoEnviado), whose answers are read, with the
// server's farewell, when it is taken again. That round trip, not a reading
// of every function a query may call, is the price: a close waits for none,
// the next open for what is left of it, a login costs dozens.
// Code that drops, copies or moves a database empties the reserve first.
class ReservaPostgreSQL {
public:
    static constexpr int segundosDeEsperaPadrao = 5;

    // The repair a used session's close sent, its answers unread: how many
    // prepared statements the layer keeps on it.
    struct Reparo {
        size_t preparadas = 0;
    };
    // A session with what its owner applied on it: the statement time-out
    // and time zone in force, what the repair sets again of the session's
    // other settings, and the repair's text once built.
    struct Guardada {
        LigacaoQt ligacao;
        int commandTimeout = 0;
        QString fusoHorario;
        std::optional<QString> ajustesDaEstacao;
        QByteArray textoDoReparo;
        std::optional<Reparo> reparo;
        QList<QByteArray> informados;  // the told settings' values its login proved
    };

    // How long a session may wait idle; 0 keeps none. The environment's
    // VEXO_PG_ESPERA_DA_SESSAO (seconds) sets it at the start, else the default.
    static int segundosDeEspera();
    static void setSegundosDeEspera(int segundos);

    // The session this thread left for the parameters (their key), taken
    // out of the reserve; none when no fresh one is left.
    static std::optional<Guardada> retirar(const QString& chave);
    // Keeps an open session in place of the one this thread left for the
    // same key.
    static void devolver(Guardada sessao, const QString& chave);
    // Closes every session kept (also done at the end of each thread and of
    // the process).
    static void esvaziar();
};

}  // namespace db
