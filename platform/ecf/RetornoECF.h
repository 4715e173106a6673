#pragma once

#include <QString>
#include <QStringList>

struct ReducaoZECF;

// The return file "C:\Retorno.txt" of the type-60 reports: one value per
// line after its label, in fixed columns counted from 1. Every line of the
// analytic report keeps a date or digits in columns 43 to 52, where its
// reader tells the report's lines from what follows them.
namespace RetornoECF {

// Master: emission date 43-52, equipment 49-52, document model 49-52, first
// and last COO 44-52, reduction and restart counters 49-52, gross sale and
// grand total 39-53 (cents).
QStringList mestre(const ReducaoZECF& dia, int equipamento);
// Analytic: emission date, serial number, cancellations and discounts, then
// one line per totalizer ("F", "I", "N", each ICMS rate), amounts in 39-53.
QStringList analitico(const ReducaoZECF& dia, const QString& serie, int equipamento);
// Writes the lines in Windows-1252 with CR LF; false when it cannot.
bool gravar(const QString& arquivo, const QStringList& linhas);

}  // namespace RetornoECF
