#pragma once

#include "BO.h"
#include "DALDespesa.h"
#include "VODespesa.h"

#include <functional>
#include <initializer_list>
#include <memory>

class BOContaAPagarDeDespesa;
class BOFornecedor;
class BOPagamentoDeDespesa;

// One expense of the user company, split into items on accounts, with the
// payments and payables that settle it (its counterparts). Nothing is written
// or deleted on a closed day; a concluded expense must have a value, taxes
// and (when the company demands it) counterparts that add up to it.
// Deleting it deletes its counterparts first, each through its own object,
// in the caller's transaction.
class BODespesa : public BO<VODespesa, DALDespesa> {
public:
    BODespesa();
    ~BODespesa() override;

    void setObBOSistema(BOSistema* sistema) override;
    // Each read again when it is not the user company's of the expense's
    // key; one not found is left reset and raises nothing.
    BOFornecedor& ObBOFornecedor() const;
    void setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor);
    // The first payment link and the first payable link of the expense.
    BOPagamentoDeDespesa& ObBOPagamentoDeDespesa() const;
    void setObBOPagamentoDeDespesa(std::shared_ptr<BOPagamentoDeDespesa> ligacao);
    BOContaAPagarDeDespesa& ObBOContaAPagarDeDespesa() const;
    void setObBOContaAPagarDeDespesa(std::shared_ptr<BOContaAPagarDeDespesa> ligacao);

    // The items by number, on the shared connection: readable while the
    // caller keeps it open.
    db::Recordset& rsItens();
    void Excluir() override;

    // Vl_Total from the items; the record is not saved.
    void CalcularValores();
    db::Recordset ContasAPagarRs();
    db::Recordset ContaCorrenteRs();
    db::Recordset CaixaGeralRs();
    db::Recordset LanCCBancariaRs();
    db::Recordset TributosDespesaRs();
    // The payments made plus the payables raised, negated.
    Currency ObterValorContrapartida();
    Currency ObterValorTributos();
    db::Recordset ObterChavesParaExclusaoLancamentoContaBancaria();
    db::Recordset ObterChavesParaExclusaoLancamentoContaCorrentePessoa();
    db::Recordset ObterChavesParaExclusaoLancamentoCaixa();
    db::Recordset ObterChavesParaExclusaoContaAPagar();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    using Passo = std::function<void(const db::Recordset&)>;

    void regrasDoConcluido(FalhasDeValidacao& falhas);
    // Under the procedure's label: the key set read in a bracket of its
    // own, then each pass over every row, each row in a bracket.
    void removerContrapartidas(const char* procedimento, db::Recordset (DALDespesa::*chaves)(),
                               std::initializer_list<Passo> passos);
    void ExcluirContrapartidaPorContaCorrenteBancaria();
    void ExcluirContrapartidaPorContaCorrentePessoa();
    void ExcluirContrapartidaPorCaixa();
    void ExcluirContrapartidaPorContaAPagar();
    void AtualizarFornecedor() const;
    void AtualizarPagamentoDeDespesa() const;
    void AtualizarContaAPagarDeDespesa() const;

    std::shared_ptr<BOFornecedor> m_fornecedor;
    std::shared_ptr<BOPagamentoDeDespesa> m_pagamento;
    std::shared_ptr<BOContaAPagarDeDespesa> m_contaAPagar;
};
