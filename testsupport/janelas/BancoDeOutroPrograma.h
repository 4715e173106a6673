#pragma once

#include "CaixaMensagemRoteirizada.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

class VOSistema;

namespace teste {

// Another program's SQLite file given as the station's database: tables of
// its own, one of them named as the station's version table, in the
// rollback journal or in WAL mode with its last writes still in the -wal
// beside it (that program gone). The box a program's start shows on it,
// and the file's bytes, which no start may change.
class BancoDeOutroPrograma {
public:
    enum class Diario { Rollback, WalPendente };

    explicit BancoDeOutroPrograma(Diario diario);

    // Why the file could not be made; empty when it was.
    const QString& falha() const { return m_falha; }
    QString arquivo() const;
    // The settings, current and default server, pointed at it.
    void apontar(VOSistema& vo) const;
    // The box a start shows before its question.
    CaixaMensagemRoteirizada::Caixa aviso() const;
    // The SHA-256 of the file and of its -wal, as "arquivo=... wal=...".
    QString impressao() const;

    // A program's start on such a file: its settings pointed at it, the
    // question for another source it asks, the start itself (checking that
    // it ended) and the log it wrote.
    struct Partida {
        std::function<void(const BancoDeOutroPrograma&)> apontarNa;
        std::function<CaixaMensagemRoteirizada::Caixa(const QString& servidor)> pergunta;
        std::function<void()> iniciar;
        std::function<QString()> log;
    };
    // That start on each journal's file, the refusal answered OK and the
    // question No: the refusal's words in the log, the file and its -wal
    // byte for byte as they were. Failures are the test's.
    static void recusadoEmCadaDiario(CaixaMensagemRoteirizada& caixas, const Partida& partida);

private:
    Diario m_diario;
    QTemporaryDir m_pasta;
    QString m_falha;
};

}  // namespace teste
