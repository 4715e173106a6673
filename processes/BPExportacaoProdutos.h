#pragma once

#include "ExportacaoPAFECF.h"

// The PAF-ECF products file: P1 with the company, one P2 per product of
// the company, P9 with their count.
class BPExportacaoProdutos : public ExportacaoPAFECF {
public:
    BPExportacaoProdutos();

    // True once the file is written; false after a No to the overwrite
    // question, a builder's false or a failure (logged and shown).
    bool ExportaProdutos();
};
