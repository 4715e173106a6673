#pragma once

#include "ReimpressaoDeNotaFiscal.h"

#include <QString>
#include <functional>

namespace teste {

class CaixaMensagemRoteirizada;
class ExecutorModalRoteirizado;
class FilaEmPdf;

// A program's reprint of an outgoing invoice run as its user does, over
// NotaParaImprimir on the PDF queue: the number typed into the input box's
// focused field and Enter, or Escape; then the question answered. Each way
// the command goes is checked: the refusals and the missing invoice print
// nothing, No prints nothing, Yes prints the invoice as one job.
struct ReimpressaoPorTeclas {
    ReimpressaoDeNotaFiscal::Textos textos;
    QString tituloDoPrograma;
    // The menu entry chosen.
    std::function<void()> escolher;
    // The program's error log of the day.
    std::function<QString()> log;
    // The failure's source as the log ends it.
    QString fonteNoLog;

    void conferir(CaixaMensagemRoteirizada& caixas, ExecutorModalRoteirizado& modais, const FilaEmPdf& fila) const;
};

}  // namespace teste
