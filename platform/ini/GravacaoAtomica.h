#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Replacing a file's content whole so that a crash leaves either the old
// content or the new, never a truncated file: the bytes go to a temporary file
// in the same folder, are flushed to the disk, and the temporary takes the
// file's name in one rename.
namespace GravacaoAtomica {

// Whether the folder is synced after the rename. Without it the new content
// is still whole once written, but a power cut may bring the old one back:
// fit for a value rewritten every moment, such as a heartbeat's stamp.
enum class Pasta { Sincronizada, SemSincronizar };

// False with the reason in motivo when the file cannot be written: a missing
// or read-only folder, or an existing file that is read-only (refused as the
// Windows file functions refuse it, although a rename could replace it).
bool gravar(const QString& caminho, const QByteArray& bytes, QString* motivo = nullptr,
            Pasta pasta = Pasta::Sincronizada);

// The file takes the other name in one rename, the folder synced; a file
// already under that name is never replaced. False with the reason in
// motivo when it cannot.
bool renomear(const QString& origem, const QString& destino, QString* motivo = nullptr);

// Test seam: called with the temporary's path once it is written and synced,
// before the rename. Returning false stops the save there, as a crash at that
// moment would: the temporary stays behind and the file is untouched.
using Gancho = std::function<bool(const QString& temporario)>;
void definirGanchoAntesDeRenomear(Gancho gancho);

}  // namespace GravacaoAtomica
