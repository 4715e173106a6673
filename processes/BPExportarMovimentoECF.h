#pragma once

#include "ExportacaoPAFECF.h"

#include <QDateTime>

class BOECF;

// The PAF-ECF "Movimento por ECF" file of one printer over a period of
// movement days: R01, then every R02 to R07 line, identified by the
// printer's latest reduction Z of the period.
class BPExportarMovimentoECF : public ExportacaoPAFECF {
public:
    BPExportarMovimentoECF();

    // ObBOECF holds the printer's record as read. True once every step ran
    // and the file is closed; false after a No to the overwrite question
    // (asked only when the flag is set) or a builder's false. Any failure,
    // a period without a reduction Z (0x80040202) among them, is raised with
    // " -> BPExportarMovimentoECF.ExportarMovimentoECF" appended; a file
    // begun stays as far as it was written.
    bool ExportarMovimentoECF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                              bool Ic_ConfirmarAntesDeSobrescreverArquivo, BOECF& ObBOECF);
};
