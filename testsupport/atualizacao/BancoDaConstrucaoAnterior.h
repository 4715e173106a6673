#pragma once

#include "BancoDeTeste.h"

#include <QStringList>
#include <cstdint>

class VOSistema;
namespace db {
enum class Motor;
}

namespace teste {

// A database as an earlier build of this program made it, stamped 501: the
// tables, keys, indexes and first rows its catalogue generated on the
// engine under test, recorded once as they stood when this work began
// (construcaoanterior/), and in them a small station: the company named
// with its fuel retail activity; the manager as person, employee and user
// with every right the user table holds; two products; a customer with a
// card type and card; a coupon with its item, paid by that card; a supplier's
// purchase invoice with its item; an expense whose tax line carries a CFOP code no
// CFOP table holds (that build had none). Later rows go in by plain
// statements over the columns that form holds.
class BancoDaConstrucaoAnterior {
public:
    static constexpr int32_t Versao = 501;
    static constexpr int32_t Produto = 10;
    static constexpr int32_t SegundoProduto = 11;
    static constexpr int32_t Cliente = 20;
    static constexpr int32_t TipoCartao = 3;
    static constexpr int32_t Cartao = 500;
    static constexpr int32_t Cupom = 100;
    static constexpr int32_t Fornecedor = 30;
    static constexpr int32_t Entrada = 1;
    static constexpr int32_t Despesa = 1;
    // The expense tax line's code, which no step inserts.
    static constexpr int32_t CfopDaDespesa = 1999;
    // Before the road's day (DiaDaEstrada), as a station's past is: a road
    // on this database counts the coupons from its day on as its own.
    static inline const QString DiaDoCupom = QStringLiteral("2026-05-04 00:00:00");

    BancoDaConstrucaoAnterior();

    bool disponivel() const { return m_banco.disponivel(); }
    const BancoDeTeste& banco() const { return m_banco; }
    void apontar(VOSistema& sistema) const { m_banco.apontar(sistema); }

    // The statements in one transaction, foreign keys checked; a failure is
    // raised with nothing of them kept.
    void executar(const QStringList& comandos) const;

    // What that build ran to create a new database on the engine: its DDL,
    // then its first rows.
    static QStringList criacao(db::Motor motor);
    // What this database, brought to the revision, differs in from a new one
    // on the engine: the expense line's key, which its stored line refuses,
    // stays unchecked where the engine marks keys so.
    static QStringList diferencasNaRevisao(db::Motor motor);

private:
    QStringList posto() const;

    BancoDeTeste m_banco;
};

}  // namespace teste
