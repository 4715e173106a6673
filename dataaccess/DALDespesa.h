#pragma once

#include "DAL.h"
#include "VODespesa.h"

#include <memory>

// The expenses of the user companies; both numbers are generated. The items
// refer to their expense by Cd_SeqDespesa. Every query but rsItens comes back
// detached from the shared connection.
class DALDespesa : public DAL<VODespesa> {
public:
    DALDespesa();
    ~DALDespesa() override;

    // The items of the sequence number, then the expense, as one unit in a
    // transaction of its own label, joining the caller's; nothing without
    // the whole key.
    void Excluir() override;

    // The items by number, still on the shared connection; kept until the
    // next call.
    db::Recordset& rsItens();
    db::Recordset ContasAPagarRs();
    db::Recordset ContaCorrenteRs();
    db::Recordset CaixaGeralRs();
    db::Recordset LanCCBancariaRs();
    db::Recordset TributosDespesaRs();
    // Two rows of SomaDeVl_Pagamento: the payments made, then the payables'
    // debit negated; each 0 when nothing is tied.
    db::Recordset ObterContrapartidaRs();
    // One row: SomaDeVl_TotalItem, Null without tax rows.
    db::Recordset ObterValorTributosRs();
    // The keys the business object deletes before the expense, each once.
    db::Recordset ObterChavesParaExclusaoLancamentoContaBancaria();
    db::Recordset ObterChavesParaExclusaoLancamentoContaCorrentePessoa();
    // Every payment link left, its cash entry Null when it has none; one row
    // of Null payment for an expense without links.
    db::Recordset ObterChavesParaExclusaoLancamentoCaixa();
    db::Recordset ObterChavesParaExclusaoContaAPagar();

    // The point of the test build between the items' delete and the expense's.
    static constexpr const char* pontoItensExcluidos = "itens-da-despesa-excluidos";

protected:
    QString origemDaInclusao() const override;

private:
    // The lines that end each query: the expense's company and number.
    QStringList daDespesa(const QString& alias) const;

    std::unique_ptr<db::Recordset> m_itens;
};
