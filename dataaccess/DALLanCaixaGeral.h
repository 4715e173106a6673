#pragma once

#include "DAL.h"
#include "VOLanCaixaGeral.h"

namespace db {
class Recordset;
}

// The entries of a company's general cash book, found by the entry's number
// or else, to read, test or delete, by the cash shift that posted them.
// Inside a transaction every write first takes the company's cash book, as
// the recompute of its balances does.
class DALLanCaixaGeral : public DAL<VOLanCaixaGeral> {
public:
    DALLanCaixaGeral();

    // Without a key, 0x80040201 (the record untouched).
    bool Existe() override;

    // The bills and the expenses whose payments the entry of the record's
    // number made, detached; the divergent ones keep only the payments whose
    // amount differs from the entry's.
    db::Recordset ObterPagamentoDeContaAPagarRelacionada();
    db::Recordset ObterPagamentoDeDespesaRelacionada();
    db::Recordset ObterPagamentoDeContaAPagarRelacionadaComValorDivergente();
    db::Recordset ObterPagamentoDeDespesaRelacionadaComValorDivergente();
    // The same judged against an amount not yet written, the entry's new one.
    db::Recordset ObterPagamentoDeContaAPagarRelacionadaComValorDivergente(const Currency& Vl_Lancamento);
    db::Recordset ObterPagamentoDeDespesaRelacionadaComValorDivergente(const Currency& Vl_Lancamento);

protected:
    void antesDeEscrever() override;

private:
    enum class Ligacao { Conta, Despesa };
    // The payments of the entry; with `comparado` (an SQL amount), only those
    // whose amount differs from it.
    QString pagamentosRelacionados(Ligacao ligacao, const QString& comparado = {}) const;
};
