#pragma once

#include <QString>
#include <cstdint>

class ComponenteCifra;

// The settings cipher as the system calls it: the outside component with
// algorithm code 6 and the settings key. Cipher-text widths:
// ComponenteCifra::tamanhoCifrado.
namespace Criptografia {

constexpr int32_t CodigoAlgoritmo = 6;
constexpr const char* ChavePadrao = "tevibrasodunemix";

// The settings key, one for every program of the installation and never kept
// in the settings file it protects: the variable VEXO_CHAVE_CIFRA when set,
// else key "Chave" of section "Cifra" of the per-user settings of application
// "Vexo" ($XDG_CONFIG_HOME/vexo/Vexo.ini), else ChavePadrao.
QString ChaveConfigurada();

// One operation on a component object with the code and the key; a non-zero
// last error goes to DispararErroActiveCript with the source "Encriptar" or
// "Desencriptar". No handler of their own: the settings store reports through
// these unchanged.
QString cifrarCom(ComponenteCifra& componente, const QString& texto);
QString decifrarCom(ComponenteCifra& componente, const QString& cifrado);

// A fresh component object per call. An empty text is first replaced by one
// blank, also in the caller's variable. Any error is raised again with
// " -> Criptografia.Encriptar" (or Desencriptar) appended to its source.
QString Encriptar(QString& texto);
QString Desencriptar(QString& texto);
// For a value that is not a variable: the blank rule applies to a copy.
inline QString Encriptar(const QString& texto)
{
    QString copia = texto;
    return Encriptar(copia);
}
inline QString Desencriptar(const QString& texto)
{
    QString copia = texto;
    return Desencriptar(copia);
}

// The MD5 of the file's bytes in 32 lower-case hexadecimal digits; a file
// that cannot be read raises with " -> Criptografia.ObterMd5deArquivo"
// appended to its source.
QString ObterMd5deArquivo(const QString& caminho);

}  // namespace Criptografia
