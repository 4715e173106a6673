#include "VendaNaAliquota.h"

#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Recordset.h"

using namespace DALModulo;

// The rate column is single precision: compared at its two decimals, as SQL
// Server compared it after turning the literal into a real. A cancelled item
// or coupon left the printer's rate totalizer, so it leaves this sum too.
QString VendaNaAliquota::sql(const DialetoSql& d, int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                             const QDateTime& Dt_Movimento, const Currency& Pc_Aliquota)
{
    return QStringLiteral("SELECT SUM(%1) AS Vl_TotalVenda\r"
                          "FROM   ItemCupomFiscal A\r"
                          "       INNER JOIN CupomFiscal B\r"
                          "          ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                          "         AND A.No_Impressora = B.No_Impressora\r"
                          "         AND A.No_CupomFiscal = B.No_CupomFiscal\r"
                          "         AND A.Dt_Emissao = B.Dt_Emissao\r"
                          "WHERE  B.Cd_PessoaUsuaria = %2\r"
                          "  AND  B.No_Impressora = %3\r"
                          "  AND  B.Dt_Movimento = %4\r"
                          "  AND  %5 = %6\r"
                          "  AND  A.Ic_Excluido = 0\r"
                          "  AND  B.Ic_Excluido = 0\r")
        .arg(d.roundToEven(QStringLiteral("A.Qt_Unidade * (A.Vl_UnitVenda - A.Vl_AltFinalCupom)"), 2),
             IntToSql(Cd_PessoaUsuaria, false), IntToSql(No_Impressora, false), DateSemHoraToSql(Dt_Movimento),
             d.round(QStringLiteral("A.Tx_Icms"), 2), MoneyToSql(Pc_Aliquota, 2));
}

Currency VendaNaAliquota::total(db::Recordset& rs)
{
    const Variant venda = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("Vl_TotalVenda"));
    return venda.ehNull() ? Currency() : venda.paraCurrency();
}
