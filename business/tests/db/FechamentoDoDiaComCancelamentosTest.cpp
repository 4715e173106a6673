#include "CupomDeTeste.h"

#include "DALFecDiario.h"
#include "Recordset.h"

namespace {

// A day with a coupon cancelled whole and a live coupon with one of its fuel
// items cancelled, both cancelled as the point of sale cancels them: no check
// of the day's closing hands them to a repair or reports them.
class FechamentoDoDiaComCancelamentosTest : public CupomDeTeste {
protected:
    long linhas(db::Recordset&& rs) { return rs.RecordCount(); }
};

TEST_F(FechamentoDoDiaComCancelamentosTest, CanceladosNaoSaoVendasDoDia)
{
    abastecimento(77, 10);
    abastecimento(78, 20);
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 2, 1));
    ASSERT_TRUE(vender(combustivel, 10, 2, 77));
    receber(1, "60");
    ASSERT_TRUE(cupom.Excluir());

    preencherCupom(cupom.ObVO(), 4601, QStringLiteral("11:00:00"));
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 1, 1));
    ASSERT_TRUE(vender(combustivel, 20, 2, 78));
    ASSERT_TRUE(cupom.ExcluirItem(2));
    executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal = 4521"));  // the fixture's, never sold

    DALFecDiario fechamento;
    fechamento.setObVOSistema(&sistema.ObVO());
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = produtos::dia(5);
    const QDateTime dia = produtos::dia(5);
    const QString texto;
    EXPECT_EQ(linhas(fechamento.RsItemCupomFiscalSemCardex(dia)), 0) << "no ledger row to write again";
    EXPECT_EQ(linhas(fechamento.Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(texto)), 0);
    EXPECT_EQ(linhas(fechamento.Rs_BaixaAbastecimentoDuplicidade(dia, texto)), 0);
    EXPECT_EQ(linhas(fechamento.Rs_QuantidadeBaixaEAbastecimento(dia, texto)), 0);
    EXPECT_EQ(linhas(fechamento.rsCupomFiscalSemItem(dia)), 0);

    db::Recordset soma = fechamento.RsSomaDeCupomEItens(dia);
    ASSERT_EQ(soma.RecordCount(), 1);
    EXPECT_EQ(soma.valor(QStringLiteral("No_CupomFiscal")).paraLong(), 4601);
    EXPECT_EQ(soma.valor(QStringLiteral("Vl_Total")).paraCurrency(), Currency::deInteiro(5)) << "the cancelled item left out";

    db::Recordset recebido = fechamento.Rs_SomaDeRecebimentoPorCupom(dia, texto);
    ASSERT_EQ(recebido.RecordCount(), 1);
    EXPECT_EQ(recebido.valor(QStringLiteral("No_CupomFiscal")).paraLong(), 4601);
}

}  // namespace
