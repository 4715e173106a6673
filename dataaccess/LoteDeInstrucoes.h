#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What one row each needs written (its statement, or its values for one
// statement of many rows), sent together: up to `PorTexto` at a time, one
// round trip each on a server rather than one per row. The sender runs them
// whole or not at all (Connection::executarJuntas, or a single statement),
// so a failure undoes its own send and leaves those sent before it; what is
// sent after the batch waits for it (enviar).
class LoteDeInstrucoes {
public:
    static constexpr qsizetype PorTexto = 500;
    using Envio = std::function<void(const QStringList& instrucoes)>;

    explicit LoteDeInstrucoes(Envio envio);
    LoteDeInstrucoes(const LoteDeInstrucoes&) = delete;
    LoteDeInstrucoes& operator=(const LoteDeInstrucoes&) = delete;

    // Kept for the next send; a full set is sent at once.
    void executar(const QString& sql);
    // What is kept, now.
    void enviar();

private:
    Envio m_envio;
    QStringList m_instrucoes;
};
