#pragma once

#include "Currency.h"

#include <cstdint>
#include <map>

class DialetoSql;
class QDateTime;
class QString;
namespace db {
class Recordset;
}

// The final discounts of a printer's day spread over their coupons' live
// items to the cent. Each item's share is its quantity times its per-unit
// share of the discount, rounded to the cent, a tie to the even one; the
// cents those roundings leave over or take beyond the coupon's discount go,
// one each, to the items whose shares rounding moved furthest the other
// way (the first item on a tie), so a coupon's shares add up to its
// discount. The per-unit shares stored on the items are left as they are.
//
// Read from rows of the items of the day's live coupons with a final
// discount, each with its coupon's number, issue day and discount, and its
// quantity, unit price, per-unit share, ICMS rate at two places, ICMS
// taxation code, tax situation, product kind and the line at the rate as
// the rate's query gives it (Vl_LinhaNaAliquota).
class RateioDoDescontoFinal {
public:
    RateioDoDescontoFinal() = default;
    explicit RateioDoDescontoFinal(db::Recordset& itens);

    // Those rows for a printer's movement day.
    static QString sql(const DialetoSql& d, int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                       const QDateTime& Dt_Movimento);

    // What the day's sale at the rate differs from the rate's query by: each
    // item's sale less its share, over each item's sale less its per-unit
    // share line by line.
    Currency ajusteDaAliquota(const Currency& aliquota) const;
    // The shares of the services, of the goods by tax substitution (code 6),
    // of the exempt goods (tax situation "040") and of the non-taxed goods
    // (code 8).
    Currency dosServicos() const { return m_servicos; }
    Currency daSubstituicao() const { return m_substituicao; }
    Currency dasIsentas() const { return m_isentas; }
    Currency dasNaoTributadas() const { return m_naoTributadas; }

private:
    std::map<Currency, Currency> m_ajustes;
    Currency m_servicos, m_substituicao, m_isentas, m_naoTributadas;
};
