#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <cstdint>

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

    // The customer's money and fuel history.
    void RelatorioRecebimentoDeConta(BOCliente& ObBOCliente);
    void RelatorioRecebimentosEmCheque(BOCliente& ObBOCliente);
    void RelatorioContaCorrente(BOCliente& ObBOCliente, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // No_Situacao 1 pending, 2 concluded.
    void RelatorioEmpenho(BOCliente& ObBOCliente, uint8_t No_Situacao);
    void RelConsumoDeCombustivel(BOCliente& ObBOCliente, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCuponsAgrupadoPorProduto(BOCliente& ObBOCliente, QDateTime Dt_Inicial, QDateTime Dt_Final);
    // What is registered for the customer, and his envelope.
    // No_SituacaoCredito 0 all, 2 released, 3 blocked; overflow outside a byte.
    void RelatorioVeiculo(BOCliente& ObBOCliente, int16_t No_SituacaoCredito);
    void RelatorioNotasFiscaisTodas(BOCliente& ObBOCliente);
    void RelatorioItensComLiberacaoEOuBloqueioDeVenda(BOCliente& ObBOCliente);
    void RelIdentificacaoDoCliente(BOCliente& ObBOCliente);
    void ImprimirEnvelopeComEndereco(QString Nm_Cliente, QString Ds_Endereco, QString Nm_Bairro, QString Nm_Cidade,
                                     QString Nm_UF, QString Cd_Ep);
};
