#pragma once

#include <QString>
#include <cstdint>

// The process library's module: its name and its own error log.
namespace ModuloOlvesk {

// The library's name, as its error records give it.
inline const QString NomeBiblioteca = QStringLiteral("Olvesk");

// Shows the description first when asked (a critical box titled with the
// program's title), then appends the six-line record to the day's
// "LogErros\yyyy-mm-dd" + Nm_ArquivoLog of the program folder; a missing
// folder loses the record. Funcao and the last flag are taken for the
// callers' sake and not used. Never raises; always true.
bool GravaLogEMostraErro(int32_t Numero, const QString& Descricao, const QString& Source, const QString& Funcao,
                         bool Fl_MostrarMensagem, const QString& Nm_ArquivoLog,
                         bool Ic_FecharMensagemAposDeterminadoTempo);

// Inside a handler: the error in flight logged and shown as an export
// reports it, its source followed by ", <classe>.<membro>"; false.
bool registrarFalhaDoMembro(const char* classe, const char* membro);

}  // namespace ModuloOlvesk
