#include "ValorDigitado.h"

#include "CaixaMensagem.h"
#include "Variant.h"

bool ValorDigitado::recusadoAlemDoDigitavel(const QString& digitado, const QString& legenda)
{
    if (!Variant(digitado).moedaAlemDoDigitavel())
        return false;
    CaixaMensagem::atual().mostrar(QStringLiteral("O valor de %1 é grande demais.").arg(legenda),
                                   QStringLiteral("Valor inválido"), vbOKOnly, vbExclamation);
    return true;
}
