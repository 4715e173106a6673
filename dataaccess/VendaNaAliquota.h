#pragma once

#include <QString>
#include <cstdint>

class Currency;
class DialetoSql;
class QDateTime;
namespace db {
class Recordset;
}

// The net sale of a printer's movement day at one ICMS rate, as the summary
// map and the reduction Z ask it: each item's quantity times its unit price
// less its share of the coupon's final discount, rounded to cents, then
// added. An item without a share adds nothing, nor does a cancelled item or
// an item of a cancelled coupon (the printer took it off the rate and put it
// in its cancellations).
struct VendaNaAliquota {
    static QString sql(const DialetoSql& d, int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                       const QDateTime& Dt_Movimento, const Currency& Pc_Aliquota);
    // The sum the query answered; 0 for no item.
    static Currency total(db::Recordset& rs);
};
