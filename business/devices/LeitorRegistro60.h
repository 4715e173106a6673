#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class VOECFRegistro60Analitico;
class VOECFRegistro60Mestre;

// The printer's type-60 reports as the return file holds them: one value
// per line after its label, in fixed columns counted from 1. A line carries
// a label when it begins with the label's exact characters. Values that
// should be numbers and are not raise the runtime's conversion error.
class LeitorRegistro60 {
public:
    // Fills the master record; a later line of the same label wins. False,
    // with the record half filled, when an emission date does not read as a
    // date: nothing of that report may be stored.
    static bool lerMestre(const QStringList& linhas, VOECFRegistro60Mestre& vo);

    // Walks the analytic report into one record, which every totaliser line
    // (from the first line beginning with "F" on) hands to salvar as it
    // stands; aoLerSerie runs at the serial-number line, to take the
    // printer's number into the record. Reading ends quietly at the first
    // line whose columns 43 to 52 hold neither a date nor a number.
    static void lerAnalitico(const QStringList& linhas, VOECFRegistro60Analitico& vo,
                             const std::function<void()>& aoLerSerie, const std::function<void()>& salvar);
};
