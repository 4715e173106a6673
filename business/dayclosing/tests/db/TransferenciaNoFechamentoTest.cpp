#include "EstoqueDeTeste.h"

#include "BOFecDiario.h"
#include "ErroLancado.h"
#include "Recordset.h"

namespace {

// A box (20) of 12 units (21) under an automatic rule, the box priced 10.00
// and holding 20, the unit priced 1.50; margins allowed from 0.7 to 5.
class TransferenciaNoFechamentoTest : public EstoqueDeTeste {
protected:
    void preparar() override
    {
        EstoqueDeTeste::preparar();
        produto(20, 20, 0, 10.0);
        produto(21, 0, 0, 1.5);
        produto(22, 0, 0, 1.5);
        regra(20, 21, 12);
        empresa().Tx_MargemTransferenciaEmbalagemMaxima = Currency::deInteiro(5);
        empresa().Tx_MargemTransferenciaEmbalagemMinima = Currency::deDouble(0.7);
        fec.setObBOSistema(&sistema);
        fec.ObVO().Cd_PessoaUsuaria = 1;
    }

    BOFecDiario fec;
};

// Two packs more than the shortage rounded half to even.
TEST_F(TransferenciaNoFechamentoTest, CaixasQueCobremAFalta)
{
    const struct {
        const char* estoque;
        double caixas;
    } casos[] = {{"-5", 2}, {"-18", 4}, {"-30", 4}, {"6", 2}};
    double caixasAntes = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estoque);
        const double unidadesAntes = estoque(21);
        EXPECT_TRUE(fec.TransferenciaAutomaticaEmbalagem(21, Currency::deTextoSql(QLatin1String(c.estoque))));
        const std::vector<Variant> t = linha(QStringLiteral(
            "SELECT Cd_ProdutoBaixa, Qt_UnidadeBaixa, Cd_ProdutoEntrada, Qt_UnidadeEntrada FROM ItemTransfEmbalagem "
            "ORDER BY No_Transferencia DESC"));
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0].paraLong(), 20);
        EXPECT_DOUBLE_EQ(t[1].paraDouble(), c.caixas);
        EXPECT_EQ(t[2].paraLong(), 21);
        EXPECT_DOUBLE_EQ(t[3].paraDouble(), 12 * c.caixas);
        caixasAntes -= c.caixas;
        EXPECT_DOUBLE_EQ(estoque(20), caixasAntes);
        EXPECT_DOUBLE_EQ(estoque(21), unidadesAntes + 12 * c.caixas);
    }
}

// Without an automatic rule nothing is written; the withdrawal of more
// boxes than there are is refused with the ledger as it was.
TEST_F(TransferenciaNoFechamentoTest, SemRegraOuSemCaixasNadaMuda)
{
    EXPECT_FALSE(fec.TransferenciaAutomaticaEmbalagem(22, Currency::deInteiro(-5)));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemTransfEmbalagem")), 0);

    const Erro e = teste::erroDe([&] { fec.TransferenciaAutomaticaEmbalagem(21, Currency::deInteiro(-300)); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOFecDiario.TransferenciaAutomaticaEmbalagem")))
        << e.fonte().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemTransfEmbalagem")), 0);
    EXPECT_DOUBLE_EQ(estoque(20), 20);
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateOpen);
}

}  // namespace
