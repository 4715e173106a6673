#pragma once

class PastaDeTrabalho;
class QString;

// Writes a workbook as an .xlsx file with libxlsxwriter.
namespace GravadorXlsx {
// Replaces any file at the path whole: 76 when the folder is missing, 70 when
// the folder or the file refuses writing, 75 when the workbook cannot be
// written out.
void gravar(const PastaDeTrabalho& pasta, const QString& caminho);
}  // namespace GravadorXlsx
