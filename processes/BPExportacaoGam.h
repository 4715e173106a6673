#pragma once

#include "ArquivoDoFiscoEstadual.h"

// The GAM file of the user company's fuel for one month: records 10 and 11,
// the received fuel invoices day by day (50, 54), the pump products (75),
// each day's 88C and 88D, on the last day 88E and 88Q, then 88T, and the
// totals (90).
class BPExportacaoGam : public ArquivoDoFiscoEstadual {
public:
    BPExportacaoGam();

    // True once every line is written; No to the overwrite question: false,
    // the file untouched. A failure closes the file as far as it was written
    // and is raised with " -> BPExportacaoGam.ExportaGAM, " appended; nothing
    // is logged.
    bool ExportaGAM();

private:
    // Rounded, on the bar as it stands: no bounds, the maximum untouched.
    void setPercentualAndamento(double valor) override;
    bool exportar();
    void geraRegistro50();
    void geraRegistro54();
    void geraRegistro88();
};
