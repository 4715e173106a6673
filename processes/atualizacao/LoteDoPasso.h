#pragma once

#include <QString>
#include <QStringList>

class QuadroDoPasso;

// The statements of a step's data correction, one per row read, sent
// together: in texts of up to `PorTexto` statements, one round trip each on
// a server rather than one per row. A text runs whole or not at all and its
// failure, naming the statement, fails the step as the statement's own would;
// what a step sends after it waits for it (enviar). Tried again on 3704 as
// QuadroDoPasso::retentar does, when asked.
class LoteDoPasso {
public:
    static constexpr qsizetype PorTexto = 500;
    enum class Envio { UmaVez, Retentando };

    explicit LoteDoPasso(QuadroDoPasso& passo, Envio envio = Envio::UmaVez);
    LoteDoPasso(const LoteDoPasso&) = delete;
    LoteDoPasso& operator=(const LoteDoPasso&) = delete;

    // Kept for the text; the full text is sent.
    void executar(const QString& sql);
    // What is kept, now.
    void enviar();

private:
    QuadroDoPasso& m_passo;
    Envio m_envio;
    QStringList m_instrucoes;
};
