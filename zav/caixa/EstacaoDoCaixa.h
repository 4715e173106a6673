#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class BOCaixa;
class BOSistema;
class ImpressoraFiscal;

// What the cash screens work with: the program's system object and open
// shift, and, from the sale screen, its bound printer driver and its printer
// identity and grand-total check, which must pass before a cash screen opens.
struct EstacaoDoCaixa {
    BOSistema* sistema = nullptr;
    BOCaixa* caixa = nullptr;
    ImpressoraFiscal* driver = nullptr;
    std::function<bool()> ConfereSerieEGTdoECF;

    // The program's system object and shift with the sale screen's driver and check.
    static EstacaoDoCaixa doPrograma(ImpressoraFiscal* driver, std::function<bool()> ConfereSerieEGTdoECF);

    // A cash document sent to the printer through the driver: the printer's
    // coupon counter (COO) after it. A counter that did not move means the
    // printer kept nothing: 0x800405F9 with the description and source given.
    int32_t registrarNoECF(const std::function<void(ImpressoraFiscal&)>& comando, const QString& descricao,
                           const QString& fonte) const;
};
