#include "HandlerFailure.h"

#include "EditingContext.h"
#include "GravadorDeLogDeErros.h"

void HandlerFailure::relatar(const Erro& erro, const char* modulo, const char* handler, Relato relato)
{
    GravadorDeLogDeErros& g = EditingContext::gravador();
    const QString fonte = erro.fonte() + QStringLiteral(", %1.%2").arg(QLatin1String(modulo), QLatin1String(handler));
    g.GravaLogEMostraErro(erro.numero(), erro.descricao(), fonte, QLatin1String(handler), relato.mostrar,
                          g.NomeArquivoLog(), false, relato.fechar);
}
