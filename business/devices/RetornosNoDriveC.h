#pragma once

#include <QString>
#include <QStringList>

// The files the printer library leaves at the root of drive C, by name
// ("Retorno.txt"), wherever that drive lives on this machine. Failures of
// the file system raise its numbered errors.
namespace RetornosNoDriveC {

// The library's return file.
inline const QString Retorno = QStringLiteral("Retorno.txt");

QString caminho(const QString& nome);
bool existe(const QString& nome);
void apagarSeExistir(const QString& nome);
// The lines of the file, read as Windows-1252.
QStringList linhas(const QString& nome);
// A report the library wrote under a name of its own takes the return
// file's place; a return file it displaces is kept under deslocado.
void assumirRetorno(const QString& proprio, const QString& deslocado);
// A copy of the return file under the name, for whoever looks afterwards.
void guardarCopia(const QString& nome);

}  // namespace RetornosNoDriveC
