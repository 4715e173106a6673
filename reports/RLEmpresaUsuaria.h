#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

#include <QList>

class BOEmpresaUsuaria;
class Variant;
struct Layout;

// The company's reports: its fuelling reports over a period (the attendants'
// productivity, the litres and value per day and product, per product and
// day, and per day and product inside a daily time window) and the
// stock-count sheet of a reference day.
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
    using Fabrica = Layout (*)();
    using Preenchimento = void (*)(BOEmpresaUsuaria&, const QDateTime&, const QDateTime&);
    // The frame's variants of the lists, one each.
    void doPeriodo(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                   const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void daEmpresaDoArgumento(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                              int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void daListaFixa(const char* nome, Fabrica fabrica, const char* comando, const char* titulo) const;
    void deHoje(const char* nome, Fabrica fabrica, const char* comando, const char* titulo) const;
    void doSistemaRecebido(const char* nome, BOSistema& sistema, Fabrica fabrica, const char* comando,
                           const QString& titulo, const QList<Variant>& valores) const;
    void daTabelaDeTrabalho(const char* nome, Preenchimento preencher, const char* sufixo,
                            const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void daTabelaPreparada(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                           const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
    void semMoldura(const char* nome, Fabrica fabrica, const char* comando) const;
};
