#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <QList>

class Andamento;
class BOEmpresaUsuaria;
class Variant;
struct Layout;

// The company's reports: its fuellings over a period, the stock-count sheet
// and the stock cards, its invoices, customers and coupons, its stock
// movement, special prices and sale receipts, its results and margin, its
// payables and credit coupons not yet billed.
class RLEmpresaUsuaria : public RelatorioBase {
public:
    RLEmpresaUsuaria();

    // The fuellings of a period (commands and layouts of their own files).
    void RelatorioProdutividadeAbastecimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoAgrupadosPorDia(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoAgrupadosPorProduto(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                                 const QDateTime& Hr_Inicial,
                                                                 const QDateTime& Hr_Final);

    // Titled with the sheet's path and, when narrower than every product,
    // the product range; the group range never shows.
    void RelatorioInventarioEstoque(const QDateTime& Dt_Referencia, int32_t Cd_ProdutoInicial, int32_t Cd_ProdutoFinal,
                                    int32_t Cd_GrupoProdutoInicial, int32_t Cd_GrupoProdutoFinal,
                                    const QString& Ds_CaminhoArquivoExcel);

    // Stock cards by product group, of the goods with stock now or of the
    // consolidated stock of a day rebuilt first (on the shared connection,
    // driving the caller's window): both flags, positive and negative; one,
    // that sign only; none, no report.
    void RelatorioCardexAtual(bool Ic_IncluirEstoquePositivo, bool Ic_IncluirEstoqueNegativo);
    void RelatorioCardexAntigo(const QDateTime& Dt_Referencia, bool Ic_IncluirEstoquePositivo,
                               bool Ic_IncluirEstoqueNegativo, Andamento& ObAndamento);

    // Lists of a period (both days included), titled "…ENTRE:<start> E <end>".
    void RelatorioNotasFiscaisDeEntrada(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioNotasFiscaisDeEntradaPorPeriodoEntrega(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioNotasFiscaisDeSaida(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCupomFiscalDeServicoSemEmissaoNF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCupomFiscalDeServico(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCupomFiscal(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The customers of the company whose credit is blocked or cancelled; the
    // released ones of any company with an automatic block due by the day;
    // the company's customers with their sale settings, all or only those
    // allowed to buy on a signed coupon.
    void RelatorioClientesBloqueadosOuCancelados();
    void RelatorioClientesComCreditoBloqueadoAutomaticamenteEm(const QDateTime& Dt_Bloqueio);
    void RelatorioClientesComercializacao(bool Ic_SomenteCFAssinado);
    // The stock moved in a period per product and kind; the customers'
    // fixed prices of every company; the company's special prices of every
    // kind beside the table price; the period's sale receipts by payment
    // kind, refilled first on the shared connection.
    void RelatorioKardexAnalitico(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCondEspecialPrecoFixo();
    void RelatorioProdutoComPrecoDiferenciado();
    void RelatorioSomaRecebVendas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // Every person's current account of a period; the expense items of a
    // company (all suppliers for code 0) by account; a company's result of a
    // month by account, its footer the month's sums over that company's leaf
    // accounts; the contribution margin of the period's sales by product.
    void RelatorioContaCorrente(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioResultadoAnalitico(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                     int32_t Cd_Fornecedor = 0, const QString& Nm_Fornecedor = {});
    void RelatorioResultadoSintetico(int32_t Cd_PessoaUsuaria, int32_t No_Ano, int32_t No_Mes);
    void RelatorioMargemDeContribuicao(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The open payables (all, or due in the period) by due date; the
    // payables paid in the period by payment day; the credit coupons not yet
    // billed, by due date and customer or one by one by customer.
    void RelatorioContasAPagarPendentes();
    void RelatorioContasAPagarPendentesPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioContasAPagarPagasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCuponsACreditoNaoFaturado();
    void RelatorioCuponsACreditoNaoFaturadoAnalitico();

    // The company's lists: expenses, packaging-transfer rules, tank stock and
    // reconciliation, cheque receipts and defaults, fuel prices, payments,
    // cheques by deposit, the cash book, purchases, billing, discounted
    // sales, the receivables summary and the price labels.
    void RelatorioDespesas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioDepesasPorPeriodoDeInclusao(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial,
                                              const QDateTime& Dt_Final);
    void RelatorioTransferenciaEmbalagemAutomatica();
    void RelatorioTransferenciaEmbalagemTodas();
    void RelatorioEstoqueSisTubulacao();
    // Everything from the system object handed in, not this object's.
    void RelatorioRecebimentoEInadiplenciaPeriodo(BOSistema& Sistema, int32_t Cd_PessoaUsuaria, uint8_t Tp_DocDebito,
                                                  const QDateTime& Dt_LancamentoInicial,
                                                  const QDateTime& Dt_LancamentoFinal);
    void RelatorioHistoricoPrecosCombustiveis(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioPagamentoComNotaFiscal(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioPagamentoDeContasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioEstoqueSisTubulacaoPorPerido(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioChequesRecebidosPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCaixaGeralPoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioConciliacaoTanques(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioComprasSintetico(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // False on every call; nothing reads it.
    bool RelatorioFaturamentoSintetico(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioVendasComDesconto(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The summary its caller has just written; the dates only title it.
    void RelatorioResumoContasAReceber(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The labels its caller has just written.
    void EtiquetaProdutos();

private:
    struct VarianteDoCardex;
    static const VarianteDoCardex* varianteDoCardex(bool positivo, bool negativo);
    void RelatorioCardexAtualTodos();
    void RelatorioCardexAtualPositivo();
    void RelatorioCardexAtualNegativo();
    void RelatorioCardexAntigoTodos(const QDateTime& Dt_Referencia);
    void RelatorioCardexAntigoPositivo(const QDateTime& Dt_Referencia);
    void RelatorioCardexAntigoNegativo(const QDateTime& Dt_Referencia);
    // The whole frame with the company key first among the command's values.
    void daEmpresa(const char* nome, Layout (*fabrica)(), const char* comando, QList<Variant> depois,
                   const QString& titulo);
    void doPeriodo(const char* nome, Layout (*fabrica)(), const char* comando, const char* prefixo,
                   const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    using Fabrica = Layout (*)();
    using Preenchimento = void (*)(BOEmpresaUsuaria&, const QDateTime&, const QDateTime&);
    // The frame's variants of the lists, one each.
    void daEmpresaDoArgumento(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                              int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void deHoje(const char* nome, Fabrica fabrica, const char* comando, const char* titulo);
    void doSistemaRecebido(const char* nome, BOSistema& sistema, Fabrica fabrica, const char* comando,
                           const QString& titulo, const QList<Variant>& valores) const;
    void daTabelaDeTrabalho(const char* nome, Preenchimento preencher, const char* sufixo,
                            const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void daTabelaPreparada(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                           const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void semMoldura(const char* nome, Fabrica fabrica, const char* comando) const;
};
