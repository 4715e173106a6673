/*
 * Checks how DALCuponsFiscais sums the service items due for an invoice on a given day. The
 * fixture stores coupons and items by direct SQL, and servicos() turns the query's set into a map
 * from unit price to quantity for comparison. Coupon and item rows match only if both helpers get
 * the same number and moment.
 */
#include "BancoComCatalogo.h"

#include "Currency.h"
#include "DALCuponsFiscais.h"
#include "DALModulo.h"
#include "Data.h"

#include <map>

namespace {

// Builds a moment in March 2024, at midnight unless a time is given.
QDateTime em(int dia, int h = 0, int m = 0, int s = 0)
{
    return Data::civil(QDate(2024, 3, dia), QTime(h, m, s));
}

class DALCuponsFiscaisTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        // A skip raised in the base SetUp ends just that function, so without this check the setup
        // here would go on.
        if (IsSkipped())
            return;
        lista.setObVOSistema(&sistema);
    }

    // The printer follows from the number, odd on 2 and even on 1; item() repeats the formula, so
    // change both together.
    void cupom(int numero, const QDateTime& emissao, int envio, bool excluido = false)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "No_TipoEnvioNF, Ic_Excluido) VALUES (1, %1, %2, %3, %4, %5)")
                     .arg(numero % 2 + 1)
                     .arg(numero)
                     .arg(DALModulo::DateComHoraToSql(emissao))
                     .arg(envio)
                     .arg(excluido ? 1 : 0));
    }

    void item(int cupomNumero, const QDateTime& emissao, int item, const char* tipo, double quantidade, double preco,
              bool excluido = false)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_Unidade, Fl_Tipo, "
                                "Ic_Excluido) VALUES (1, %1, %2, %3, %4, 41, %5, %6, 'SV', '%7', %8)")
                     .arg(cupomNumero % 2 + 1)
                     .arg(cupomNumero)
                     .arg(DALModulo::DateComHoraToSql(emissao))
                     .arg(item)
                     .arg(quantidade)
                     .arg(preco)
                     .arg(QLatin1String(tipo))
                     .arg(excluido ? 1 : 0));
    }

    // Unit price -> summed quantity.
    std::map<QString, double> servicos(const QDateTime& dia)
    {
        db::Recordset& rs = lista.rsItensParaEmissaoNFServicosCupons(dia);
        std::map<QString, double> r;
        for (; !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.valor("Cd_Produto").paraLong(), 41);
            EXPECT_EQ(rs.valor("Cd_Unidade").paraString(), QStringLiteral("SV"));
            // Assigns rather than adds, so a price returned in two rows would lose one quantity
            // and fail the comparison instead of being summed here.
            r[rs.valor("Vl_UnitVenda").paraCurrency().paraTextoSql()] = rs.valor("SomaDeQt_Unidade").paraDouble();
        }
        return r;
    }

    DALCuponsFiscais lista;
};

// Live service items of live coupons marked for an invoice, on the day at
// midnight (the day a coupon is stored under), summed per price.
TEST_F(DALCuponsFiscaisTest, ServicosDoDiaSomadosPorPreco)
{
    // Price 10 expects 1 + 2 = 3 from coupons 1 and 2, and price 12 expects 1. The other rows each
    // break one condition and carry larger quantities, so one that slips in shows in the sum: the
    // deleted item would turn 3 into 103.
    cupom(1, em(5), 1);
    item(1, em(5), 1, "SERVIcO", 1, 10);
    item(1, em(5), 2, "PRODUTO", 5, 10);
    item(1, em(5), 3, "SERVICO", 5, 10);  // not the mark as written
    cupom(2, em(5), 1);
    item(2, em(5), 1, "SERVIcO", 2, 10);
    item(2, em(5), 2, "SERVIcO", 1, 12);
    item(2, em(5), 3, "SERVIcO", 100, 10, true);
    cupom(3, em(5), 0);
    item(3, em(5), 1, "SERVIcO", 50, 10);
    cupom(4, em(5), 1, true);
    item(4, em(5), 1, "SERVIcO", 70, 10);
    // One second before midnight is still day 5 on the calendar, yet the coupon is left out
    // because the query matches the exact stored moment.
    cupom(5, em(5, 23, 59, 59), 1);
    item(5, em(5, 23, 59, 59), 1, "SERVIcO", 300, 10);
    cupom(6, em(6), 1);
    item(6, em(6), 1, "SERVIcO", 1000, 10);

    EXPECT_EQ(servicos(em(5)), (std::map<QString, double>{{"10", 3}, {"12", 1}}));
    EXPECT_EQ(servicos(em(6)), (std::map<QString, double>{{"10", 1000}}));
    EXPECT_TRUE(servicos(em(7)).empty()) << "an empty set, not an error";
}

}  // namespace
