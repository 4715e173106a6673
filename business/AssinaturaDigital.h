#pragma once

#include <QByteArray>
#include <QString>

// The EAD signature of the fiscal files, one routine for the business
// library, the point of sale and the processes.
namespace Criptografia {

// Appends CR LF CR LF first when asked, then signs the file (a Windows path
// on drive C or a path of this machine) with the settings' key. The result
// is the signature's text, 256 characters. A refused signature raises
// 0x80040660 "Erro na assinatura do arquivo", followed by ": " and the
// reason when the key is at fault; every error leaves with
// " -> Criptografia.AssinarArquivoDigitalmente" appended to its source.
QString AssinarArquivoDigitalmente(QString& Ds_CaminhoENomeArquivo, bool& Ic_IncluirQuebraDeLinha);

// The signature line of a file still being written, given the MD5 digest of
// its bytes: the same line, and the same errors, as the routine above.
QByteArray LinhaDeAssinatura(const QByteArray& resumoMd5);

}  // namespace Criptografia
