#pragma once

#include "ExportacaoPAFECF.h"

class QDateTime;

// The PAF-ECF stock file of a day: E1 with the company, one E2 per product
// with its consolidated stock of the day (prepared by the caller), E9 with
// their count.
class BPExportarEstoque : public ExportacaoPAFECF {
public:
    BPExportarEstoque();

    // True once the file is written; false after a No to the overwrite
    // question, a builder's false or a failure (logged and shown).
    bool ExportarEstoque(const QDateTime& Dt_Referencia);
};
