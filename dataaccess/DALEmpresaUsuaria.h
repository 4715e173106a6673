#pragma once

#include "DAL.h"
#include "DALPapelDePessoa.h"
#include "Enumeracoes.h"
#include "VOEmpresaUsuaria.h"

class QDateTime;
namespace db {
class Recordset;
}

// The user company: its person row in Pessoa and the station's operating
// settings in EmpresaUsuaria under the same code. The caller supplies the
// code; nothing is generated.
class DALEmpresaUsuaria : public DAL<VOEmpresaUsuaria, DALPapelDePessoa> {
public:
    DALEmpresaUsuaria();

    // The person row, then the company row, each with the caller's flag.
    VOEmpresaUsuaria& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // Saves the person row (update, or insert when missing), then updates the
    // company row.
    void Alterar(bool Ic_Salvando = false) override;
    // Updates the company row alone.
    void AlterarEmpresaUsuaria(bool Ic_Salvando = false);
    bool temCampoSequencial() const override { return false; }
    // Whether the company of the record's own code is stored with a person
    // holding exactly the record's CPF/CNPJ.
    bool CnpjOuCpfCadastradoComoEmpresaUsuaria();
    using DALPapelDePessoa::SalvarPessoa;

    // The daily credit policy over every receivable of the database: blocks
    // (3) released customers with automatic block whose unpaid receivable's
    // block date has come, and those receivables' guarantors; then cancels (4)
    // customers with automatic cancellation whose unpaid receivable is due
    // Qt_CanCredito days ago or more. True once both passes ran; the caller
    // holds the connection.
    bool BloqueiaAutomaticamenteCreditoClienteEmAtraso();

    // Per nozzle of the company, by nozzle code: its labels, its product's
    // name, the closing totaliser of its highest-numbered delivery ended
    // before the first day (No_EncerranteInicial) and before 23:59:59 of the
    // last (No_EncerranteFinal), and the litres of its deliveries ended in the
    // period (SomaDeQt_Litros); 0 where there is none. The caller holds the
    // connection; the work tables live on it only during the call.
    db::Recordset rsEncerranteInicialFinalEVenda(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The company's stock-card sales (movement 20) of the period, both days
    // whole, per day and product, ordered by group name, product name and
    // code: Dt_Emissao, Cd_Produto, Nm_Produto, Nm_GrupoProduto, Qt_Unidade,
    // Vl_VendaMedio, Vl_TotalVenda, Vl_CustoMedio, Vl_TotalCusto,
    // Vl_MargemContribuicaoUnitaria, Vl_TotalMargemContribuicao; each row's
    // amount rounded to cents before the sums. Only pump-sold products with
    // Ic_SomenteCombustiveis. Detached; the caller holds the connection.
    db::Recordset rsMargemContribuicaoPorProdutoEDia(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                     bool Ic_SomenteCombustiveis);

    // The consolidated stock (table EstoqueConsolidado) of a day: rows are
    // written and sought under the day alone, so a time of day is dropped.
    // The members below build and clear the rows of the system record's
    // company; the list and the closed build take this record's company.
    // Record sets come detached. The caller holds the connection, except
    // for the closed build, which brackets its own steps.

    // Reseeds the day: its rows deleted, then one per goods product at the
    // product's initial figures (nulls kept). Returns, one row each, the
    // codes (Cd_Produto) of the goods products with ledger rows up to the
    // day, in no particular order.
    db::Recordset rsProdutosComVendaNoCardexAtePeriodo(const QDateTime& Dt_Referencia);
    // The product's day row takes the stock, average cost and ICMS credit of
    // its latest ledger row up to the day (by date, then entry number)
    // numbered no higher than MaxCd_LancamentoCardex; without one, or
    // without a day row, nothing changes.
    void BuscaEGravaEstoqueConsolidado(const QDateTime& Dt_Referencia, int32_t Cd_Produto,
                                       int32_t MaxCd_LancamentoCardex);
    void ApagaEstoqueConsolidado(const QDateTime& Dt_Referencia);
    // Only the rows whose stock is exactly 0: negative and null stay.
    void ApagaEstoqueConsolidadoIgualZero(const QDateTime& Dt_Referencia);
    // The day's rows with their grouped product: Cd_GrupoProduto,
    // Nm_GrupoProduto, Cd_Produto, Nm_Produto, Vl_Preco, Qt_Estoque,
    // Vl_CustoMedio and Vl_Total (stock times cost to cents).
    db::Recordset rsEstoqueConsolidado(const QDateTime& Dt_Referencia, orderByEstoqueConsolidado Order);

    // What the closed build tells its caller's progress window.
    class AndamentoDaPreparacao {
    public:
        virtual ~AndamentoDaPreparacao() = default;
        virtual void iniciar() = 0;                // before the day's rows go
        virtual void definirTotal(int produtos) = 0;  // only when there are any
        virtual void passo(int contador) = 0;      // before the product's row, from 1
    };
    // Rebuilds the day from the ledger as it stands: every grouped product
    // of this record's company, services too, at its latest ledger figures
    // up to the day, else its initial ones, else 0. One bracket per step.
    void PreparaEstoqueConsolidadoFechado(const QDateTime& Dt_Referencia, AndamentoDaPreparacao& Ob_Andamento);

    // Every grouped product of the company by group then product name: its
    // initial figures, and Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio of its
    // latest ledger row up to the day (Null without one). Runs under a
    // 120-second command time-out.
    db::Recordset rsEstoque(const QDateTime& Dt_Movimento);
    // Every column of the company's products, by name, whose stored stock
    // has one of the chosen signs; none chosen, or all, gives every product.
    db::Recordset rsEstoqueAtual(bool Ic_IncluirEstoqueNegativo, bool Ic_IncluirEstoquePositivo,
                                 bool Ic_IncluirEstoqueIgualZero);

protected:
    QString codigoDoPapel() const override;

private:
    // The user company of the system record.
    int32_t empresaDoSistema() const;
    // The distinct debtor and guarantor pairs of the qualifying receivables.
    QString listaDeRecebiveis(const QString& condicoes) const;
    void elevarSituacao(int32_t Cd_Cliente, int situacao) const;
    // The consolidated rows of the system record's company and the day.
    QString linhasDoDia(const QDateTime& Dt_Referencia) const;
    QString insercaoFechada(const QDateTime& Dt_Referencia, const db::Recordset& estoque) const;
};
