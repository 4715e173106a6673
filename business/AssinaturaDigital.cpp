/*
 * Wraps the EAD signing routines so that a refusal becomes a raised error and every error carries
 * the routine's name. Both entry points pass their work as a function to assinaturaDaRotina, which
 * supplies the text for the reason and treats an empty signature as refusal. One signs a finished
 * file, the other a digest.
 */
#include "AssinaturaDigital.h"

#include "AssinaturaEAD.h"
#include "Caminhos.h"
#include "Erro.h"
#include "SistemaDeArquivos.h"

#include <functional>

namespace {

const QString Rotina = QStringLiteral("Criptografia.AssinarArquivoDigitalmente");

// The signature's digits from `assinar`, or its refusal raised with the
// routine's texts; every error leaves with the routine in its source.
QString assinaturaDaRotina(const std::function<QString(QString&)>& assinar)
{
    try {
        QString motivo;
        const QString assinatura = assinar(motivo);
        if (assinatura.isEmpty())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Erro na assinatura do arquivo") + (motivo.isEmpty() ? QString() : ": " + motivo),
                       Rotina);
        return assinatura;
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> ") + Rotina);
        throw e;
    }
}

}  // namespace

QString Criptografia::AssinarArquivoDigitalmente(QString& Ds_CaminhoENomeArquivo, bool& Ic_IncluirQuebraDeLinha)
{
    const QString assinatura = assinaturaDaRotina([&](QString& motivo) {
        const QString arquivo = Caminhos::doWindows(Ds_CaminhoENomeArquivo);
        // The line breaks go in before signing, so the digest covers them.
        if (Ic_IncluirQuebraDeLinha)
            SistemaDeArquivos::acrescentarArquivo(arquivo, "\r\n\r\n");
        return AssinaturaEAD::assinar(arquivo, motivo);
    });
    // The digits overwrite the start of 256 blanks; a full signature of 256 digits replaces them
    // all.
    QString resultado(256, u' ');
    return resultado.replace(0, assinatura.size(), assinatura);
}

QByteArray Criptografia::LinhaDeAssinatura(const QByteArray& resumoMd5)
{
    return AssinaturaEAD::linha(
        assinaturaDaRotina([&](QString& motivo) { return AssinaturaEAD::assinarResumo(resumoMd5, motivo); }));
}
