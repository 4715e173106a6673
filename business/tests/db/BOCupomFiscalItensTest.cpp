/*
 * Drives a coupon object against the test tables to check what it does to its items: deleting one
 * or all of them, and writing a vehicle's kilometres per litre. Items sold through the item object
 * lower the stock, so the deletion tests can watch it climb back towards 50. The consumption tests
 * write two coupons of one vehicle by SQL and let the held coupon, 4521, work from the earlier
 * reading.
 */
#include "VendaDeItemDeTeste.h"

#include "BOCupomFiscal.h"
#include "Currency.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Recordset.h"
#include "VOCupomFiscal.h"

#include <cmath>

namespace {

using teste::erroDe;

// Coupon 4521 held by a coupon object, its items sold through the item
// business object so that each carries its stock-ledger entry.
class CupomComItens : public VendaDeItemDeTeste {
protected:
    void SetUp() override
    {
        VendaDeItemDeTeste::SetUp();
        // A skip in the base set-up returns from that function alone, so it is tested again before
        // the coupon object is touched.
        if (IsSkipped())
            return;
        cupomFiscal.setObBOSistema(&sistema);
        chave(cupomFiscal.ObVO(), 4521);
    }

    static void chave(VOCupomFiscal& v, int32_t numero)
    {
        v.Cd_PessoaUsuaria = 1;
        v.No_Impressora = 1;
        v.No_CupomFiscal = numero;
        v.setDt_Emissao(produtos::dia(5));
        v.Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
    }

    void vender(uint8_t noItem, double quantidade)
    {
        preencher(item, loja, quantidade, noItem);
        ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    }

    int itensVivos()
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 4521 "
                                  "AND Ic_Excluido = 0"))
            .paraLong();
    }

    BOCupomFiscal cupomFiscal;
};

TEST_F(CupomComItens, ExcluirItemDevolveOEstoqueERefazOsTotais)
{
    // Six units at 5 each take the stock from 50 to 44 and bring the net total to 30. Item 2 has 3
    // of them, so its deletion gives back 3 units and takes off 15.
    vender(1, 2);
    vender(2, 3);
    vender(3, 1);
    ASSERT_DOUBLE_EQ(estoque(loja), 44);
    // Loads totals and item recordset before the deletion, so the 15 and the 2 rows expected later
    // must come from a refresh made by ExcluirItem.
    cupomFiscal.AtualizarSomaDosItens();
    ASSERT_EQ(cupomFiscal.ObVO().Vl_TotalLiquido, Currency::deInteiro(30));
    ASSERT_EQ(cupomFiscal.rsItens()->RecordCount(), 3);

    EXPECT_TRUE(cupomFiscal.ExcluirItem(2));

    EXPECT_DOUBLE_EQ(estoque(loja), 47);
    EXPECT_EQ(itensVivos(), 2);
    EXPECT_EQ(cupomFiscal.ObVO().Vl_TotalLiquido, Currency::deInteiro(15)) << "the totals already leave the item out";
    EXPECT_EQ(cupomFiscal.ObVO().Vl_Total, Currency::deInteiro(15));
    EXPECT_EQ(cupomFiscal.rsItens()->RecordCount(), 2) << "the items are read again after the deletion";
}

TEST_F(CupomComItens, ExcluirItemQueNaoExisteNaoApagaNada)
{
    vender(1, 2);
    // Item 9 was not sold. The lookup error reaches the caller with this member's name appended to
    // its source, and item 1 keeps its 2 units off the stock.
    const Erro e = erroDe([&] { cupomFiscal.ExcluirItem(9); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.ExcluirItem"))) << e.fonte().toStdString();
    EXPECT_EQ(itensVivos(), 1);
    EXPECT_DOUBLE_EQ(estoque(loja), 48);
}

TEST_F(CupomComItens, ExcluirItensCancelaTodosOsItens)
{
    vender(1, 2);
    vender(2, 5);
    EXPECT_TRUE(cupomFiscal.ExcluirItens());
    EXPECT_EQ(itensVivos(), 0);
    EXPECT_DOUBLE_EQ(estoque(loja), 50);
}

TEST_F(CupomComItens, ExcluirItensDeCupomSemItens)
{
    EXPECT_TRUE(cupomFiscal.ExcluirItens());
    EXPECT_EQ(cupomFiscal.ConsultarTotalRecebimentos(), Currency());
}

// ---- Consumption ----

class ConsumoDoVeiculo : public CupomComItens {
protected:
    // A pump sale of `litros` on coupon `numero` at odometer `km`.
    void abastecer(int32_t numero, int32_t km, const char* litros)
    {
        if (numero != 4521)
            cupom(numero);
        executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Veiculo = 'ABC1234', No_Km = %1, Hr_Emissao = '10:00:00' "
                                "WHERE No_CupomFiscal = %2")
                     .arg(km)
                     .arg(numero));
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, 1, %3, %4, 5, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(produtos::dia(5)))
                     .arg(combustivel)
                     .arg(QLatin1String(litros)));
    }

    void consumir(int32_t km, const QString& placa = QStringLiteral("ABC1234"))
    {
        cupomFiscal.ObVO().No_Km = km;
        cupomFiscal.ObVO().Cd_Veiculo = placa;
        cupomFiscal.CalcularConsumo();
    }

    double kmPorLitro() { return doItem("Qt_KmPorLitro").paraDouble(); }
};

TEST_F(ConsumoDoVeiculo, QuilometrosPorLitroDesdeALeituraAnterior)
{
    // 1450 - 1000 = 450 km over the 45 litres of the later sale gives 10; the 30 litres of the
    // earlier one play no part.
    abastecer(4520, 1000, "30");
    abastecer(4521, 1450, "45");
    consumir(1450);
    EXPECT_DOUBLE_EQ(kmPorLitro(), 10);

    // Changes the litres in the table alone: 450 / 45.5 = 9.89 shows the second calculation read
    // them again.
    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Qt_Unidade = 45.5 WHERE No_CupomFiscal = 4521"));
    consumir(1450);
    EXPECT_NEAR(kmPorLitro(), 450.0f / 45.5f, 1e-4);

    consumir(900);
    EXPECT_NEAR(kmPorLitro(), -100.0f / 45.5f, 1e-4) << "a reading below the previous one is written as it is";
}

TEST_F(ConsumoDoVeiculo, SemComoCalcularGravaZero)
{
    abastecer(4520, 1000, "30");
    abastecer(4521, 1450, "45");
    // The 7 is a marker: without it, a calculation that wrote nothing could pass for one that
    // wrote 0.
    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Qt_KmPorLitro = 7"));
    consumir(1450, QString());
    EXPECT_DOUBLE_EQ(kmPorLitro(), 0) << "no vehicle";

    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Qt_KmPorLitro = 7"));
    consumir(0);
    EXPECT_DOUBLE_EQ(kmPorLitro(), 0) << "no odometer reading";

    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Qt_KmPorLitro = 7"));
    // With coupon 4520 moved to another plate, ABC1234 has no reading before that of 4521.
    executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Veiculo = 'XYZ9999' WHERE No_CupomFiscal = 4520"));
    consumir(1450);
    EXPECT_DOUBLE_EQ(kmPorLitro(), 0) << "no earlier reading of the vehicle";
}

}  // namespace
