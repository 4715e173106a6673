#pragma once

#include "ArquivoDoFiscoEstadual.h"

// The Sintegra file of the user company for one month: records 10 and 11,
// the invoices day by day (50, 53, 54), each printer day's 60M, 60A, 60D
// and 60I, the month's 60R, the stock of the last day (74), the products
// (75) and the totals (90).
class BPExportacaoSintegra : public ArquivoDoFiscoEstadual {
public:
    BPExportacaoSintegra();

    // True once every line is written. No to the overwrite question: false,
    // the file untouched, nothing shown. Any failure is shown in a box and
    // logged in the library's log of the day, the file closed as far as it
    // was written, and false.
    bool ExportaSintegra();

private:
    // Rounded, kept from 1 to 100, on a bar of 100.
    void setPercentualAndamento(double valor) override;
    void exportar();
    void geraRegistro50(double inicio, double faixa);
    void geraRegistro53(double inicio, double faixa);
    void geraRegistro54(double inicio, double faixa);
    void geraRegistro60_CF(double inicio, double faixa);
    // The percentage and the text of a step, then its lines.
    void passo(double percentual, const QString& descricao, const std::function<void()>& corpo);
};
