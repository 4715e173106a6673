#pragma once

#include <QString>
#include <cstdint>

class BOSistema;
class Variant;

// The business library's own text logs under the program folder, in
// Windows-1252 with CR LF. Each call opens its file for appending, writes
// and closes it; the folders are the programs' to create. None of them
// raises: a failed step is dropped and the next one still runs.
namespace BOModulo {

// The library's name, as its error records give it.
inline const QString NomeBiblioteca = QStringLiteral("Melvane");

// Shows the error first when mostrar is set (a critical box titled with the
// program's title; the database login failure in plain words), then appends a six-line record to
// "LogErros\" + Nm_Arquivo, one file per name across days. Nm_Metodo and
// the last argument are taken for the callers' sake and not used.
void GravaLogEMostraErro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte,
                         const QString& Nm_Metodo, bool Ic_Mostrar, const QString& Nm_Arquivo,
                         const Variant& naoUsado);

// The six-line record of an error, stamped now with the library's name,
// appended to a file of the program folder ("\LogErros\x.log").
void acrescentarRegistroDeErro(const QString& relativo, const QString& Nm_Biblioteca, int32_t No_Erro,
                               const QString& Ds_Erro, const QString& Ds_Fonte);

// The text as one line of the day's "LogAutomacao\yyyy-mm-dd" (no extension).
void GravaLogAutomacao(const QString& Ds_Texto);

// "dd/mm/yyyy hh:nn:ss - " + the text as one line of the day's
// "LogErros\yyyy-mm-ddSage.txt", only while the system's Ic_GravarLog is on
// (never without a system object).
void GravaLogSage(const QString& Ds_Texto, const BOSistema* ObBOSistema);

}  // namespace BOModulo
