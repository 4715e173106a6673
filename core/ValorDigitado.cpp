/*
 * Tests typed text as a Variant amount and shows each refusal as an exclamation box with only an
 * OK button.
 */
#include "ValorDigitado.h"

#include "CaixaMensagem.h"
#include "Variant.h"

bool ValorDigitado::recusadoAlemDoDigitavel(const QString& digitado, const QString& legenda)
{
    // Text that reads as no number passes without a box, as moedaAlemDoDigitavel is false for it.
    if (!Variant(digitado).moedaAlemDoDigitavel())
        return false;
    avisarGrandeDemais(legenda);
    return true;
}

void ValorDigitado::avisarGrandeDemais(const QString& legenda)
{
    CaixaMensagem::atual().mostrar(QStringLiteral("O valor de %1 é grande demais.").arg(legenda),
                                   QStringLiteral("Valor inválido"), vbOKOnly, vbExclamation);
}

void ValorDigitado::avisarNaoInformado(const QString& legenda)
{
    CaixaMensagem::atual().mostrar(QStringLiteral("O valor de %1 não foi informado.").arg(legenda),
                                   QStringLiteral("Valor inválido"), vbOKOnly, vbExclamation);
}
