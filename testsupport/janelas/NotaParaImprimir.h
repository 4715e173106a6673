#pragma once

#include <QString>
#include <functional>

class VOSistema;

namespace teste {

// Invoice 1234 of company 1, issued on 11/03/2025 for customer 801
// "BETO PRINTER" with one item of 2 "OLEO PRINTER" at 10,50, of type 71,
// the company's billing type, whose layout 2 prints on the settings' invoice
// printer, here the PDF queue's.
struct NotaParaImprimir {
    static constexpr int32_t Numero = 1234;
    static inline const QString Cliente = QStringLiteral("BETO PRINTER");
    static inline const QString Produto = QStringLiteral("OLEO PRINTER");

    // The rows through the fixture's statement runner; the settings get the printer.
    static void gravar(const std::function<void(const QString&)>& executar, VOSistema& sistema);
};

}  // namespace teste
