#pragma once

#include "DAL.h"
#include "DALPapelDePessoa.h"
#include "Enumeracoes.h"
#include "VOEmpresaUsuaria.h"

#include <QHash>

class TabelaDePreparo;

class ListaDeCodigos;
class QDateTime;
namespace db {
class Recordset;
}

// The user company: its person row in Pessoa and the station's operating
// settings in EmpresaUsuaria under the same code. The caller supplies the
// code; nothing is generated.
//
// Every program and screen reads the company and writes it back, some after
// seconds of work: an update of the rows this object last read or wrote
// writes only the columns whose value the record changed since, so a day
// another station closed meanwhile is not put back open. A record whose rows
// this object has not read is written whole.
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
    void Incluir() override;
    // Reads the company row's Dt_UltimoFechamento alone into the record, the
    // rest of it as it was; false, and the record untouched, when the row is
    // missing. The caller holds the connection.
    bool ConsultarUltimoFechamento();
    // The same read locking the company's row until the running transaction
    // ends, so two stations' day work on the company runs one after the other.
    bool ConsultarUltimoFechamentoTravado();
    bool temCampoSequencial() const override { return false; }
    // Whether the company of the record's own code is stored with a person
    // holding exactly the record's CPF/CNPJ.
    bool CnpjOuCpfCadastradoComoEmpresaUsuaria();
    using DALPapelDePessoa::SalvarPessoa;
    // Fills a screen's list with every user company in the server's order,
    // with no "SELECIONE ->": its trade name, or "DIGITAR FANTASIA" when that
    // is blank, carrying its code. No company raises 0x80040202.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox);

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

    // Recomputes the stored price of every special price condition of the
    // company (ObVO) from its product's list price by the condition's kind;
    // a kind it does not know is left as stored. Own connection bracket, no
    // transaction: each row is written on its own. True when all were done.
    bool AtualizarPrecoCondicaoEspecial();

    // The lists below are static copies detached from the connection, so they
    // stay readable after it closes. Unless marked "own bracket" the caller
    // holds the connection.

    // Every receipt type, of no company in particular.
    db::Recordset rsTipoRecebimento();
    // Every nozzle row of the company (ObVO).
    db::Recordset rsBombas();
    // Every packaging-transfer item row, of no company in particular.
    db::Recordset rsTransferenciaEntrada();

    // The work tables these refill are TabelaDePreparo: each replaces and
    // returns only the system record's own rows, in writing order.
    // Refill the payments report table TempRelPagamento1 with the company's
    // (system record) payments of the period, both days whole, of expenses
    // ("DESPESA") and of purchase-invoice payables ("COMPRA
    // P/COMERCIALIZAÇÃO"), by origin, date and supplier name, and return its
    // rows; the first keeps only documents with an invoice number.
    db::Recordset rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo(const QDateTime& Dt_Inicial,
                                                                   const QDateTime& Dt_Final);
    db::Recordset rsPagamentoDeContasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The company's (system record) payables with a balance, not settled,
    // due up to the day, with supplier name and bank, by due date and name.
    db::Recordset rsContaAPagarEmAbertoVencimentoMenorIgualA(const QDateTime& Dt_Vencimento);
    // Refills TempRelRecebimento4 with what the company's (system record)
    // coupons of the period were paid with, by payment kind and receipt
    // type, plus the credit sales ("A CREDITO"), with each type's and group's
    // share worked out on whole currency units, and returns its rows. A share
    // over a total of no whole unit is Null.
    db::Recordset rsRecebimentosDasVendas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // Rebuilds TempContaAReceber10, the receivables summary of the period over
    // the whole database: credit coupons not yet invoiced, receivables,
    // receipts and interest, with per-customer detail and the open items at
    // the end. Own bracket per statement.
    void GerarResumoContaAReceber(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // Rebuilds TempRelProduto5 from the list "code;name;bar code;price|..."
    // three labels to a row, and returns its rows. Own bracket per statement.
    db::Recordset rsEtiquetaProdutos(const QString& Produtos);

    // Whether a nozzle of the company (system record) records its attendant
    // at shift change, respectively at each delivery. Own bracket.
    bool ExisteControleResponsabilidadePorTrocaTurno();
    bool ExisteControleResponsabilidadePorDesbloqueioDeBico();
    // The coupons, of any company, invoiced into the receivable.
    db::Recordset rsCuponsDeContaAReceber(int32_t Cd_ContaAReceber);
    // The company's (ObVO) last fuel-book day; the empty date when none.
    QDateTime ObterDataUltimoLmc();
    // The company's (ObVO) first day of movement: its earliest coupon,
    // dispensing or stock-ledger entry, without its time; the empty date
    // when it has none.
    QDateTime ObterDataPrimeiroMovimento();
    // Each pipe system of the company (ObVO) whose product exists, with the
    // product's name and the number of its reconciliations on the day.
    db::Recordset rsConciliacaoEstoqueSisTubulacao(const QDateTime& Dt_Conciliacao);
    // Every fiscal printer row of the company (ObVO).
    db::Recordset rsECFsCadastrados();

protected:
    QString codigoDoPapel() const override;
    bool gravarNaAlteracao(const QString& coluna) const override;

private:
    // The record's values as this object last read or wrote the rows of
    // that company; an empty set when it holds nothing of them.
    struct Lido {
        int32_t empresa = 0;
        QHash<QString, Variant> valores;
    };
    void lembrar();
    void lembrar(const QString& coluna);
    Lido m_lido;

    bool lerUltimoFechamento(const QString& trava);

    // The user company of the system record.
    int32_t empresaDoSistema() const;
    // The distinct debtor and guarantor pairs of the qualifying receivables.
    QString listaDeRecebiveis(const QString& condicoes) const;
    void elevarSituacao(int32_t Cd_Cliente, int situacao) const;
    // The consolidated rows of the system record's company and the day.
    QString linhasDoDia(const QDateTime& Dt_Referencia) const;
    QString insercaoFechada(const QDateTime& Dt_Referencia, const db::Recordset& estoque) const;
    QString rotulo(const char* membro) const;
    // One statement or query inside the member's own connection bracket.
    void executarComConexao(const char* membro, const QString& sql) const;
    db::Recordset desligadaComConexao(const char* membro, const QString& sql) const;
    bool existeControleResponsabilidade(const char* membro, int tipo);
    db::Recordset pagamentosNoPeriodo(const char* membro, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                      bool somenteComNota);
    // The three labels as the preparer's row after `linhas` rows.
    void inserirEtiquetas(const TabelaDePreparo& etiquetas, int linhas, const QStringList (&linha)[3]) const;
};
