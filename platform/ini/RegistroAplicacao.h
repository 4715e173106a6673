#pragma once

#include "GravacaoAtomica.h"

#include <QString>

// The per-user settings of each program (GetSetting, SaveSetting,
// DeleteSetting): one profile file per application, "<application>.ini" in
// $XDG_CONFIG_HOME/vexo/ (XDG_CONFIG_HOME defaults to ~/.config), with the
// rules of ArquivoIni. The application of a program's own settings is
// nomeDoPrograma().
namespace RegistroAplicacao {

QString pasta();
// The application's file; an existing file named in other letter case is found.
QString arquivoDe(const QString& aplicacao);
// The running program's file name without extension.
QString nomeDoPrograma();

// The stored value, or padrao when the application, section or key is
// missing or the file cannot be read. Values come back trimmed.
QString GetSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& padrao = {});
// Creates the folder, file, section and key as needed. A failure is raised
// as error 75 with the file and the reason; a name or value one line cannot
// hold as error 5. See GravacaoAtomica::Pasta for a value rewritten every
// moment.
void SaveSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& valor,
                 GravacaoAtomica::Pasta pasta = GravacaoAtomica::Pasta::Sincronizada);
// Removes the key, or the whole section when chave is empty; a missing one
// is error 5, so a caller hears that nothing was removed.
void DeleteSetting(const QString& aplicacao, const QString& secao, const QString& chave = {});

}  // namespace RegistroAplicacao
