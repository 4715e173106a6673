#pragma once

#include "CaixaMensagem.h"
#include "Programa.h"

#include <QString>
#include <functional>

class BOSistema;
class GravadorDeLogDeErros;
class VOSistema;

// The start-up of every program reaching its database.
class PartidaDoBanco {
public:
    // The command that prepares a station's database on a server.
    static constexpr const char ComandoQuePreparaOServidor[] = "./run.sh --postgresql HOST[:PORTA] BANCO USUARIO";

    // Whether the database the settings name opens but holds no station
    // the login may use: no schema holds one, and a box says so (an SQLite
    // file holding another program's tables, what it holds) and, on a
    // server, names the command that prepares it; or, on a server, a station
    // the login may not use (AcessoAEstacao), and a box says where it is,
    // what the login lacks and what an administrator runs. The program's log
    // keeps the box's words too. The open is nested in the caller's when
    // there is one, so the caller closes its own. A database that does not
    // open is left to the caller's own open: false.
    static bool avisarSeSemEstacao(BOSistema& sistema, GravadorDeLogDeErros& gravador);
    // The refusal's box, its words kept in the program's log first; the
    // shared connection is left as the caller holds it.
    static void mostrarRecusa(GravadorDeLogDeErros& gravador, const QString& texto, const QString& titulo,
                              const QString& fonte);
    // Inside the handler of a failed open: the refusal of an SQLite file
    // that is there (not a database, another program's in WAL mode, a
    // journal not its own), or of a server that answered why it serves no
    // station (older than the station runs on, or a pooler whose pool has
    // no session free); empty for a missing file or another server
    // failure, which the caller's log alone keeps.
    static QString recusaDoArquivo(const VOSistema& vo);
    // That refusal in a box, before the question for another source; none
    // when it is empty.
    static void mostrarRecusaDoArquivo(const QString& recusa);

    // One round of a start-up's database test under one open, so that a
    // server that does not answer is waited for once a round: the shared
    // connection opened under the label of the program's company read (a
    // failure goes through registrando, which logs it as that read's own
    // and gives false, an SQLite file's refusal shown first), an empty
    // database or a station the login may not use told of, then lerEmpresa,
    // which opens and closes under the same label, so that its close ends
    // the round's open. True once the company was read.
    using Registro = std::function<bool(const std::function<void()>& passo)>;
    static bool testarNumaAbertura(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& rotulo,
                                   const Registro& registrando, const std::function<bool()>& lerEmpresa);

    // Opens the shared connection under the program's label. While it does
    // not open, the failure is logged and the user is asked whether to point
    // at another database: Yes opens the database-location screen and tries
    // again; No gives up. True once the connection is open.
    static bool abrir(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& metodo);

    // The question after a failed open, naming the current server in
    // capitals under the given title; true for Yes.
    static bool perguntarNovaFonte(const VOSistema& vo, const QString& titulo,
                                   BotaoPadraoMsgBox padrao = vbDefaultButton1);

    // A program's start: the settings read; the default server is the one
    // given on the command line, else the settings', else (a new
    // installation) the embedded database; the current server is set to it;
    // then abrir.
    static bool iniciar(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& metodo,
                        const QString& servidor = {});

    // A program's whole run until its own start-up lands: the windows
    // installed, the schema catalogue made current, iniciar under "<executavel>.Main" with the server of the
    // first argument, comBancoAberto, the connection closed. The exit code;
    // an error is written to standard error.
    static int executar(int argc, char** argv, Programa programa, const QString& executavel,
                        const std::function<void(BOSistema&)>& comBancoAberto = {});
};
