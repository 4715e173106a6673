#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOCliente;

// The customer's reports; the two whose layout is not settled answer that
// they are being developed.
class RLCliente : public RelatorioBase {
public:
    RLCliente();

    // His receivables settled, and open as debtor or guarantor with the
    // days and interest of the last debt update; his credit coupons not yet
    // and already invoiced, by vehicle or by card; his special prices in
    // the user company.
    void RelatorioContaAReceberLiquidada(BOCliente& ObBOCliente);
    void RelatorioContaAReceberPendente(BOCliente& ObBOCliente, const QDateTime& Dt_Atualizacao);
    void RelatorioCuponsACreditoFaturado(BOCliente& ObBOCliente);
    void RelatorioCuponsACreditoFaturadoCartao(BOCliente& ObBOCliente);
    void RelatorioCuponsACreditoNaoFaturado(BOCliente& ObBOCliente);
    void RelatorioCuponsACreditoNaoFaturadoCartao(BOCliente& ObBOCliente);
    void RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado(BOCliente& ObBOCliente);
    void RelatorioProdutoComPrecoDiferenciado(BOCliente& ObBOCliente);

    void RelatorioNotasFiscaisFaturamento(BOCliente& ObBOCliente);
    void RelatorioRecebimentoDeVenda(BOCliente& ObBOCliente);
};
