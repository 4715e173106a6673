/*
 * Gathers the objects the cash screens share and confirms a printer command by its effect on the
 * coupon counter.
 */
#include "EstacaoDoCaixa.h"

#include "Erro.h"
#include "ImpressoraFiscal.h"
#include "Vexo.h"

EstacaoDoCaixa EstacaoDoCaixa::doPrograma(ImpressoraFiscal* driver, std::function<bool()> ConfereSerieEGTdoECF)
{
    return {&Vexo::ObBOSistema(), Vexo::ObBOCaixa(), driver, std::move(ConfereSerieEGTdoECF)};
}

int32_t EstacaoDoCaixa::registrarNoECF(const std::function<void(ImpressoraFiscal&)>& comando,
                                       const QString& descricao, const QString& fonte) const
{
    // Needs a driver that is not null. A counter going from 120 to 121 returns 121; one still at
    // 120 throws.
    const int32_t antes = driver->No_Cupom();
    comando(*driver);
    const int32_t depois = driver->No_Cupom();
    if (depois == antes)
        throw Erro(ErroNumero::hr(0x800405F9), descricao, fonte);
    return depois;
}
