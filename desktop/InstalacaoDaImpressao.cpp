#include "InstalacaoDaImpressao.h"

#include "RLBoletaPreImpressa.h"
#include "RLNotaSaidaPreImpressa.h"
#include "SuperficieNaImpressora.h"

#include <memory>

void instalarImpressaoDosDocumentos()
{
    static std::unique_ptr<SuperficieNaImpressora> superficie;
    auto nova = std::make_unique<SuperficieNaImpressora>();
    SuperficieDeImpressao::instalar(nova.get());
    superficie = std::move(nova);
    RLBoleta::instalar([] { return std::make_unique<RLBoletaPreImpressa>(); });
    RLNotaSaida::instalar([] { return std::make_unique<RLNotaSaidaPreImpressa>(); });
}
