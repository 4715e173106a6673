#pragma once

#include "DAL.h"
#include "VOEmpenho.h"

namespace db {
class Recordset;
}

// A customer's commitments, keyed by company, customer and the identifier
// the user types; nothing is generated. Deleting one deletes its items with
// it, in one transaction, so a commitment stays whole or goes whole.
class DALEmpenho : public DAL<VOEmpenho> {
public:
    // Where a stopped process may end Excluir: the items gone, the header not.
    static constexpr const char* pontoItensExcluidos = "itens-do-empenho-excluidos";

    DALEmpenho();

    void Excluir() override;

    // The commitment's items by item number, each with its product's name
    // last; an item whose product is gone is left out. Detached, read-only.
    db::Recordset rsItens();

protected:
    QString origemDaInclusao() const override;
};
