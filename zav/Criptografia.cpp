/*
 * Computes a file's MD5 as text, turning any failure into an Erro that carries this method's name
 * in its source.
 */
#include "Criptografia.h"

#include "Erro.h"

#include <QCryptographicHash>
#include <QFile>

QString Criptografia::ObterMd5deArquivo(const QString& caminho)
{
    try {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro::doRuntime(arquivo.exists() ? ErroNumero::AcessoAoCaminho : ErroNumero::ArquivoNaoEncontrado);
        QCryptographicHash md5(QCryptographicHash::Md5);
        // Reads the file through to its end; false means that a read failed on the way.
        if (!md5.addData(&arquivo))
            throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
        return QString::fromLatin1(md5.result().toHex());
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> Criptografia.ObterMd5deArquivo"));
        throw e;
    }
}
