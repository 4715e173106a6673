#pragma once

#include "CaixaMensagemRoteirizada.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

class VOSistema;

namespace teste {

// A copy of a station's SQLite file, in WAL mode and with no journal beside
// it, alone in a folder of its own: while the folder refuses writes, the
// engine cannot make the shared-memory file it reads the station through.
class EstacaoEmPastaSemEscrita {
public:
    // The station copied from `estacao`.
    explicit EstacaoEmPastaSemEscrita(const QString& estacao);

    // Why the copy could not be made; empty when it was.
    const QString& falha() const { return m_falha; }
    QString pasta() const { return m_pasta.path(); }
    QString arquivo() const;
    // The settings, current and default server, pointed at it.
    void apontar(VOSistema& vo) const;
    // The box a start shows on it while the folder refuses writes.
    CaixaMensagemRoteirizada::Caixa aviso() const;

    // A program's start on it: its settings pointed at it, the question for
    // another source it asks, the start refused (checking that it ended),
    // the start on the station (checking that it runs) and the log.
    struct Partida {
        std::function<void(const EstacaoEmPastaSemEscrita&)> apontarNa;
        std::function<CaixaMensagemRoteirizada::Caixa(const QString& servidor)> pergunta;
        std::function<void()> iniciarRecusada;
        std::function<void()> iniciarNaEstacao;
        std::function<QString()> log;
    };
    // That start twice with the folder refusing writes, the refusal answered
    // OK and the question No: the refusal's words in the log, the folder
    // holding only the file, byte for byte; then, the folder writable again,
    // the start runs on it. Failures are the test's; a folder that takes
    // writes all the same skips.
    static void recusadaEDepoisAberta(CaixaMensagemRoteirizada& caixas, const QString& estacao,
                                      const Partida& partida);

private:
    QTemporaryDir m_pasta;
    QString m_falha;
};

}  // namespace teste
