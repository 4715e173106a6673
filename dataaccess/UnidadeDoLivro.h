#pragma once

#include "DialetoSql.h"
#include "TransacaoAberta.h"

#include <QString>
#include <cstdint>

class VOSistema;

// A write to a book with running balances and the recompute after it, as one
// unit: the member's own transaction (joining the caller's under the owner
// rule), holding the book from its start, so that two stations posting to
// one book take turns and a kill leaves the book as before or as after.
class UnidadeDoLivro {
public:
    UnidadeDoLivro(VOSistema& sistema, const QString& rotulo, DialetoSql::Livro livro, int32_t dono);

    // Whether this unit began the transaction (and so ends it).
    bool propria() const { return m_propria; }
    void gravar() { m_transacao.gravar(); }

    // Holds the book for the rest of a running transaction; outside one a
    // single write needs no turn.
    static void travarNaTransacao(VOSistema& sistema, DialetoSql::Livro livro, int32_t dono);

private:
    TransacaoAberta m_transacao;
    bool m_propria;
};
