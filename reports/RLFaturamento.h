#pragma once

#include "RelatorioBase.h"

#include <QString>
#include <cstdint>

// What the billing of credit sales produced: the billed coupons of a range
// of accounts, grouped by vehicle and identification, by card, or by
// identification and vehicle.
class RLFaturamento : public RelatorioBase {
public:
    RLFaturamento();

#define VEXO_DO_INTERVALO(membro)                                                                          \
    void membro(const int32_t& Cd_ContaAReceberInicial, const int32_t& Cd_ContaAReceberFinal,                 \
                const QString& Ds_ComplementoTituloRelatorio, const bool& Ic_MostrarCabecalhoGrupo);
    VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturado)
    VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturadoCartao)
#undef VEXO_DO_INTERVALO
    // Grouped by identification and vehicle; each group may end its page.
    void RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(const int32_t& Cd_ContaAReceberInicial,
                                                          const int32_t& Cd_ContaAReceberFinal,
                                                          const bool& Ic_MudarPaginaQuandoMudarPlaca,
                                                          const QString& Ds_ComplementoTituloRelatorio,
                                                          const bool& Ic_MostrarCabecalhoGrupo);

    // One account of the user company: the coupons with services, the
    // products bought, each coupon's copy, the vehicles' consumption and the
    // items by product.
    void RelatorioCuponsACreditoSomenteServicos(const int32_t& Cd_ContaAReceber,
                                                const QString& Ds_ComplementoTituloRelatorio);
    void RelatorioProdutosServicosAdquiridos(const int32_t& Cd_ContaAReceber, const int32_t& Cd_Pessoa,
                                             const QString& Nm_Pessoa);
    void RelatorioEspelhoDeCupom(const int32_t& Cd_ContaAReceber, const QString& Ds_ComplementoTituloRelatorio,
                                 const bool& Ic_UmaPaginaPorCupom);
    // The complement is taken and not printed.
    void RelConsumoDeCombustivel(const int32_t& Cd_ContaAReceber, const QString& Ds_ComplementoTituloRelatorio);
    void RelatorioCuponsAgrupadoPorProduto(const int32_t& Cd_ContaAReceber,
                                           const QString& Ds_ComplementoTituloRelatorio);
};
