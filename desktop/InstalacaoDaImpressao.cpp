#include "InstalacaoDaImpressao.h"

#include "CatalogoDeImpressoras.h"
#include "DialogosComuns.h"
#include "RLBoletaPreImpressa.h"
#include "RLNotaSaidaPreImpressa.h"
#include "SuperficieEmPdf.h"
#include "SuperficieNaImpressora.h"

#include <QApplication>
#include <memory>

namespace {

std::unique_ptr<SuperficieDeImpressao> superficieDaMaquina()
{
    if (!CatalogoDeImpressoras::atual().impressoras().empty())
        return std::make_unique<SuperficieNaImpressora>();
    return std::make_unique<SuperficieEmPdf>(QStringList{QStringLiteral("Arquivo PDF")}, [] {
        return DialogosComuns::salvarPdf(QApplication::activeWindow(), QStringLiteral("Salvar documento em PDF"));
    });
}

}  // namespace

void instalarImpressaoDosDocumentos()
{
    static std::unique_ptr<SuperficieDeImpressao> superficie;
    std::unique_ptr<SuperficieDeImpressao> nova = superficieDaMaquina();
    SuperficieDeImpressao::instalar(nova.get());
    superficie = std::move(nova);
    RLBoleta::instalar([] { return std::make_unique<RLBoletaPreImpressa>(); });
    RLNotaSaida::instalar([] { return std::make_unique<RLNotaSaidaPreImpressa>(); });
}
