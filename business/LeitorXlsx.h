#pragma once

class PastaDeTrabalho;
class QString;

// Reads an .xlsx file into a workbook: every worksheet by name and position,
// cells holding numbers, shared and inline texts, booleans, dates (numbers
// under a date format), formulas with their last result and error values (as
// their text), column widths and protection. Formats, charts and the rest of
// the file are not kept.
//
// 53 when there is no file at the path; 321 for any other fault (not a zip
// archive, an empty file, a missing or malformed part, a cell whose value
// does not fit its type), the description naming the file, part and cell.
namespace LeitorXlsx {
PastaDeTrabalho ler(const QString& caminho);
}  // namespace LeitorXlsx
