#pragma once

#include "DAL.h"
#include "VOLanCcPessoa.h"

// The entries of a person's current account. Every write recomputes the
// running balance of the person's entries from the entry's day on (each
// entry's Vl_Saldo the balance after it, by date and then number, from the
// stored balance of the last earlier entry), the write and the recompute one
// unit in a transaction of the member's label holding the person's account.
// The record keeps the balance the caller set.
class DALLanCcPessoa : public DAL<VOLanCcPessoa> {
public:
    DALLanCcPessoa();

    void Excluir() override;
    void Alterar(bool Ic_Salvando = false) override;
    void Incluir() override;

protected:
    QString origemDaInclusao() const override;
    void depoisDeIncluir() override { AtualizaSaldo(); }
    void depoisDeAlterar() override { AtualizaSaldo(); }
    void depoisDeExcluir() override { AtualizaSaldo(); }

private:
    template <class F> void emUnidade(const char* membro, F&& escrita);
    bool AtualizaSaldo();
    Currency saldoAnterior() const;
};
