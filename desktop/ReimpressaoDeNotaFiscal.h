#pragma once

#include <QString>

class BOSistema;

// The reprint of one outgoing invoice of the company's billing type: its
// number asked, the invoice read, a question naming it, and its print on
// Yes. Each program words the input box and its refusal in its own way.
// Failures (an invoice without a row among them) are raised, nothing printed.
class ReimpressaoDeNotaFiscal {
public:
    struct Textos {
        QString pergunta;
        QString titulo;
        QString numeroInvalido;
        QString tituloNumeroInvalido;
    };

    // `dono` owns the connection of the read; `tituloDoPrograma` heads the question.
    static void executar(BOSistema& sistema, const Textos& textos, const QString& dono, const QString& tituloDoPrograma);
};
