#pragma once

#include "LoteDeInstrucoes.h"

class QuadroDoPasso;

// The statements of a step's data correction, one per row read, sent
// together as LoteDeInstrucoes sends them, on the step's connection: a
// text's failure fails the step as its statement's own would. Tried again
// on 3704 as QuadroDoPasso::retentar does, when asked.
class LoteDoPasso {
public:
    static constexpr qsizetype PorTexto = LoteDeInstrucoes::PorTexto;
    enum class Envio { UmaVez, Retentando };

    explicit LoteDoPasso(QuadroDoPasso& passo, Envio envio = Envio::UmaVez);

    // Kept for the text; the full text is sent.
    void executar(const QString& sql) { m_lote.executar(sql); }
    // What is kept, now.
    void enviar() { m_lote.enviar(); }

private:
    LoteDeInstrucoes m_lote;
};
