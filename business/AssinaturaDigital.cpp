#include "AssinaturaDigital.h"

#include "AssinaturaEAD.h"
#include "Caminhos.h"
#include "Erro.h"
#include "SistemaDeArquivos.h"

QString Criptografia::AssinarArquivoDigitalmente(QString& Ds_CaminhoENomeArquivo, bool& Ic_IncluirQuebraDeLinha)
{
    const QString rotina = QStringLiteral("Criptografia.AssinarArquivoDigitalmente");
    try {
        const QString arquivo = Caminhos::doWindows(Ds_CaminhoENomeArquivo);
        if (Ic_IncluirQuebraDeLinha)
            SistemaDeArquivos::acrescentarArquivo(arquivo, "\r\n\r\n");
        QString resultado(256, u' ');
        QString motivo;
        const QString assinatura = AssinaturaEAD::assinar(arquivo, motivo);
        if (assinatura.isEmpty())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Erro na assinatura do arquivo") + (motivo.isEmpty() ? QString() : ": " + motivo),
                       rotina);
        return resultado.replace(0, assinatura.size(), assinatura);
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> ") + rotina);
        throw e;
    }
}
