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

protected:
    void antesDeEscrever() override;

private:
    enum class Ligacao { Conta, Despesa };
    QString pagamentosRelacionados(Ligacao ligacao, bool soDivergentes) const;
};
