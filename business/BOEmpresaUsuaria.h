#pragma once

#include "BO.h"
#include "DALEmpresaUsuaria.h"
#include "VOEmpresaUsuaria.h"

#include <QString>
#include <cstdint>
#include <limits>
#include <memory>

class Andamento;
class BOBairro;
class BOLayOutNotaFiscalSaida;
class BOLogradouro;
class BOProduto;
class QDateTime;

// The user company: the station whose data the database holds, with the
// operating settings of the whole station. Every program reads its row at
// start and writes it back whole (Consultar, then Alterar): the last writer
// wins.
class BOEmpresaUsuaria : public BO<VOEmpresaUsuaria, DALEmpresaUsuaria> {
public:
    BOEmpresaUsuaria();
    ~BOEmpresaUsuaria() override;

    // Also hands the system object to the district, street and layout.
    void setObBOSistema(BOSistema* sistema) override;

    // The company's district (Cd_Bairro), street (Cd_Logradouro) and invoice
    // print layout (its own code), each read again only when it holds
    // another code. A code of 0 is never read; one naming no row (or refused)
    // leaves an empty object, read again at the next access.
    BOBairro& ObBOBairro() const;
    void setObBOBairro(std::shared_ptr<BOBairro> bairro);
    BOLogradouro& ObBOLogradouro() const;
    void setObBOLogradouro(std::shared_ptr<BOLogradouro> logradouro);
    BOLayOutNotaFiscalSaida& ObBOLayOutNotaFiscalSaida() const;
    void setObBOLayOutNotaFiscalSaida(std::shared_ptr<BOLayOutNotaFiscalSaida> layout);


    // Dt_UltimoFechamento read again from the row, the rest of the record as
    // it was; a missing row is refused as Consultar(False) refuses it. The
    // caller holds the connection.
    const QDateTime& ConsultarUltimoFechamento();
    // The same, locking the company's row until the caller's transaction ends.
    const QDateTime& TravarUltimoFechamento();

    // The automatic credit block, when the company has it switched on
    // (Fl_BloqAutCredito 1); false, and nothing done, otherwise. The caller
    // holds the connection.
    bool RotinaDiaria();

    // The back office's daily-routine tick: while the last routine's day is
    // before today (the clock's), re-reads the row and runs RotinaDiaria;
    // only when it ran is today stamped and the row written back. True when
    // it stamped. The connection is held under the caller's label.
    bool ExecutarRotinaDiariaPendente(const QString& rotulo = QStringLiteral("BOEmpresaUsuaria.ExecutarRotinaDiariaPendente"));

    // The consolidated stock of a day for the system object's user company
    // (see PreparacaoEstoqueConsolidado): for a day after the last closed
    // one, with the ledger recomputed first; with the flag the rows whose
    // stock is 0 are deleted at the end. The window is shown and left shown.
    void PreparaEstoqueConsolidado(const QDateTime& Dt_Referencia, Andamento& ObAndamento,
                                   bool Ic_ApagaEstoqueConsolidadoIgualZero = true);
    // For a closed day: copied from the ledger, zero-stock rows deleted.
    void PreparaEstoqueConsolidadoFechado(const QDateTime& Dt_Referencia, Andamento& ObAndamento);
    db::Recordset rsEstoque(const QDateTime& Dt_Movimento);
    db::Recordset rsEstoqueConsolidado(const QDateTime& Dt_Movimento, orderByEstoqueConsolidado Order);

    // Rebuilds today's consolidated stock (zero stock kept) and writes the
    // stock-count workbook of the products within the bounds (see
    // ExportacaoInventarioEstoque); Ds_CaminhoArquivoExcel receives its full
    // path. The result is always false.
    bool GerarArquivoExcelInventarioEstoque(Andamento& ObAndamento, QString& Ds_CaminhoArquivoExcel,
                                            int32_t Cd_ProdutoInicial = 0,
                                            int32_t Cd_ProdutoFinal = std::numeric_limits<int32_t>::max(),
                                            int16_t Cd_GrupoProdutoInicial = 0,
                                            int16_t Cd_GrupoProdutoFinal = std::numeric_limits<int16_t>::max());
    // Posts the counts typed into a stock-count workbook as stock-ledger
    // surpluses and losses (see ImportacaoInventarioEstoque). The result is
    // always false.
    bool importarArquivoExcelInventarioEstoque(Andamento& ObAndamento, const QString& Ds_pathArquivoExcel);
    // Covers every product whose stock has gone below zero through its
    // automatic packaging rule (see TransferenciaAutomaticaDeEmbalagem). A
    // zero date becomes now, in the caller's variable too, and every transfer
    // of the run bears it.
    bool GerarTransferenciaEmbalagemTodosProdutos(Andamento& ObAndamento, QDateTime& Dt_Transferencia);
    // One automatic packaging transfer into the product of ObBOProduto, large
    // enough to cover Qt_UnidadeVenda beyond the stock its record holds; a
    // zero date is now. False when the product has no automatic rule (or
    // needs no pack).
    bool TransferenciaAutomaticaEmbalagem(BOProduto& ObBOProduto, double Qt_UnidadeVenda, QDateTime Dt_Transferencia);

    // Lays the period's pump sales out day by day (one month) on the first
    // three worksheets of the workbook at the path, or of a new one when no
    // file is there, and leaves it open in the spreadsheet application; the
    // file itself is neither written nor created. The result is always false.
    bool GerarArquivoExcelVendaCombustivel(const QString& Ds_CaminhoArquivoExcel, const QDateTime& Dt_Inicial,
                                           const QDateTime& Dt_Final);
    // Turns every non-zero amount of the workbook's first worksheet into an
    // item of the expense No_Despesa (see ImportacaoDeDespesas), numbered from
    // No_ItemDespesa on; all items or none. ObAndamento may be null.
    void ImportarDespesasDeArquivoExcel(Andamento* ObAndamento, const QString& Ds_pathArquivoExcel,
                                        int16_t No_Despesa, int16_t& No_ItemDespesa);

    // Company-wide queries, as the data access gives them (see
    // DALEmpresaUsuaria): the same arguments, the same result. Unless the
    // data access opens its own bracket the caller holds the connection.
    bool AtualizarPrecoCondicaoEspecial();
    bool CnpjOuCpfCadastradoComoEmpresaUsuaria();
    bool CnpjOuCpfCadastradoComoPessoa();
    db::Recordset rsTipoRecebimento();
    db::Recordset rsBombas();
    db::Recordset rsTransferenciaEntrada();
    db::Recordset rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo(const QDateTime& Dt_Inicial,
                                                                   const QDateTime& Dt_Final);
    db::Recordset rsPagamentoDeContasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    db::Recordset rsContaAPagarEmAbertoVencimentoMenorIgualA(const QDateTime& Dt_Vencimento);
    db::Recordset rsRecebimentosDasVendas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void GerarResumoContaAReceber(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    db::Recordset rsEtiquetaProdutos(const QString& Produtos);
    bool ExisteControleResponsabilidadePorTrocaTurno();
    bool ExisteControleResponsabilidadePorDesbloqueioDeBico();
    db::Recordset rsCuponsDeContaAReceber(int32_t Cd_ContaAReceber);
    QDateTime ObterDataUltimoLmc();
    QDateTime ObterDataPrimeiroMovimento();
    db::Recordset rsConciliacaoEstoqueSisTubulacao(const QDateTime& Dt_Conciliacao);
    db::Recordset rsEncerranteInicialFinalEVenda(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    db::Recordset rsECFsCadastrados();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool rotinaPendente() const;
    void AtualizarBairro() const;
    void AtualizarLogradouro() const;
    void AtualizarLayOutNotaFiscalSaida() const;
    // The data-access member of the same name under this member's handler.
    template <auto membro, class... Args> auto encaminhar(const char* nome, const Args&... args);

    std::shared_ptr<BOBairro> m_bairro;
    std::shared_ptr<BOLogradouro> m_logradouro;
    std::shared_ptr<BOLayOutNotaFiscalSaida> m_layout;
};
