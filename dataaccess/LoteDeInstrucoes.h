#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Statements of one row each, sent together: in texts of up to `PorTexto`
// statements, one round trip each on a server rather than one per row. The
// sender runs a text whole or not at all (Connection::executarJuntas), so a
// failure, naming its statement, undoes its own text and leaves the texts
// sent before it; what is sent after the batch waits for it (enviar).
class LoteDeInstrucoes {
public:
    static constexpr qsizetype PorTexto = 500;
    using Envio = std::function<void(const QStringList& instrucoes)>;

    explicit LoteDeInstrucoes(Envio envio);
    LoteDeInstrucoes(const LoteDeInstrucoes&) = delete;
    LoteDeInstrucoes& operator=(const LoteDeInstrucoes&) = delete;

    // Kept for the text; the full text is sent.
    void executar(const QString& sql);
    // What is kept, now.
    void enviar();

private:
    Envio m_envio;
    QStringList m_instrucoes;
};
