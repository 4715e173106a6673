/*
 * Keeps the process's one spreadsheet application as a plain pointer it never deletes, so the
 * installer must keep the object alive.
 */
#include "AplicacaoPlanilha.h"

#include "Erro.h"

#include <utility>

namespace {
AplicacaoPlanilha* instalada = nullptr;
}  // namespace

AplicacaoPlanilha* AplicacaoPlanilha::instalar(AplicacaoPlanilha* aplicacao)
{
    return std::exchange(instalada, aplicacao);
}

AplicacaoPlanilha& AplicacaoPlanilha::atual()
{
    if (!instalada)
        throw Erro(429, QStringLiteral("ActiveX component can't create object"));
    return *instalada;
}
