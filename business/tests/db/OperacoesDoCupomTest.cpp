/*
 * Exercises the life of a fiscal coupon through its business object: saving, selling items,
 * concluding, deleting, finding the last one and tying it to a note or a receivable. Each test
 * checks three things side by side: the stored rows, the side effects on stock, ledger and
 * fuelings, and the list of events raised. Tests that care about one operation's events clear that
 * list just before it. Refusals are checked by error number, text and the trailing method name in
 * the error's source.
 */
#include "CupomDeTeste.h"

#include "ErroLancado.h"

namespace {

using teste::erroDe;

class OperacoesDoCupomTest : public CupomDeTeste {};

TEST_F(OperacoesDoCupomTest, VendaPeloNegocioGravadaComoConcluida)
{
    // Fueling 77 holds the same 10 units that are sold against it below. Goods and fuel both cost
    // 5.00 here, so 2 x 5 + 10 x 5 = 60, which is exactly what is received. Stock goes from 50 to
    // 48 and from 1000 to 990.
    abastecimento(77, 10);
    cupom.Salvar();
    EXPECT_EQ(eventos, QStringList({"RegistroIncluido", "RegistroSalvo"}));

    ASSERT_TRUE(vender(loja, 2, 1));
    ASSERT_TRUE(vender(combustivel, 10, 2, 77));
    receber(1, "60");
    eventos.clear();
    cupom.ObVO().Ic_CupomConcluido = true;
    cupom.Salvar();

    EXPECT_EQ(eventos, QStringList({"RegistroAlterado", "RegistroSalvo"}));
    EXPECT_NE(doCupom("Ic_CupomConcluido").paraLong(), 0);
    EXPECT_EQ(doCupom("Vl_TotalLiquido").paraCurrency(), Currency::deInteiro(60));
    EXPECT_EQ(itensVivos(), 2);
    EXPECT_DOUBLE_EQ(estoque(loja), 48);
    EXPECT_DOUBLE_EQ(estoque(combustivel), 990);
    EXPECT_TRUE(baixado(77));
}

TEST_F(OperacoesDoCupomTest, ConcluidaComRecebimentoDiferenteRecusada)
{
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 2, 1));
    // Two units at 5.00 make 10.00, so one cent is missing. The refusal must come before the
    // concluded flag reaches the table, which is why the stored flag is read again at the end.
    receber(1, "9.99");
    cupom.ObVO().Ic_CupomConcluido = true;
    const Erro e = erroDe([&] { cupom.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral(") O valor recebido:9,99 não confere com o valor do cupom:10,00")))
        << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.Salvar"))) << e.fonte().toStdString();
    EXPECT_EQ(doCupom("Ic_CupomConcluido").paraLong(), 0);
}

TEST_F(OperacoesDoCupomTest, ItemDeCupomAindaNaoGravadoGravaOCupomETentaDeNovo)
{
    // There is no Salvar first, on purpose. The sale has to store coupon 4600 itself and then
    // repeat the item. One ledger entry and a stock of 49 show that the first attempt left no
    // write-off behind.
    ASSERT_TRUE(vender(loja, 1, 1));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE No_CupomFiscal = 4600")), 1);
    EXPECT_EQ(itensVivos(), 1);
    EXPECT_DOUBLE_EQ(estoque(loja), 49);
    EXPECT_EQ(lancamentos(loja), 1);
}

TEST_F(OperacoesDoCupomTest, ItemRepetidoDesisteNaTerceiraViolacaoSemBaixarDeNovo)
{
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 1, 1));
    eventos.clear();

    // Item 1 already exists, so each attempt breaks the key. After the first and the second
    // violation the coupon is saved again, giving the two pairs of events; the third violation is
    // passed on. Stock stays at 49, not 46, so none of the three attempts wrote off its 3 units.
    const Erro e = erroDe([&] { vender(loja, 3, 1); });

    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.VenderItem"))) << e.fonte().toStdString();
    EXPECT_EQ(eventos, QStringList({"RegistroAlterado", "RegistroSalvo", "RegistroAlterado", "RegistroSalvo"}));
    EXPECT_DOUBLE_EQ(estoque(loja), 49);
    EXPECT_EQ(lancamentos(loja), 1);
}

// An item refused by its own rule (goods without a point of sale) says
// its own error and leaves every ledger entry as it was, whatever ledger
// number its record still held from before: another item's entry, kept,
// or that of a sale rolled back, which no row holds. Given its point of
// sale, it sells, its stock written off once.
TEST_F(OperacoesDoCupomTest, ItemRecusadoNaoDesfazLancamentoQueNaoGravou)
{
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 1, 1));
    const int32_t doPrimeiro = cupom.ObBOItemCupomFiscal().ObVO().Cd_LancamentoCardex;
    ASSERT_GT(doPrimeiro, 0);
    // The first value is the ledger number of the item already sold; the second is one that no row
    // holds. A refusal that tried to undo the entry named in the record would remove the first or
    // complain about the second.
    for (const int32_t deAntes : {doPrimeiro, doPrimeiro + 1000}) {
        SCOPED_TRACE(deAntes);
        VOItemCupomFiscal& item = preencher(cupom.ObBOItemCupomFiscal(), loja, 2, 2, numero);
        item.Cd_PonVen = 0;
        item.Cd_LancamentoCardex = deAntes;
        const Erro e = erroDe([&] { cupom.VenderItem(true); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_TRUE(e.descricao().contains(QStringLiteral(") É obrigatório informar o ponto de venda")))
            << e.descricao().toStdString();
        EXPECT_FALSE(e.descricao().contains(QStringLiteral("kardex"))) << e.descricao().toStdString();
        EXPECT_EQ(lancamentos(loja), 1);
        EXPECT_DOUBLE_EQ(estoque(loja), 49);
        EXPECT_EQ(itensVivos(), 1);
    }
    // The record still carries the ledger number left by the last pass, and the sale must not be
    // misled by it: a second entry appears and stock falls by 2, from 49 to 47.
    cupom.ObBOItemCupomFiscal().ObVO().Cd_PonVen = 1;
    ASSERT_TRUE(cupom.VenderItem(true));
    EXPECT_EQ(lancamentos(loja), 2);
    EXPECT_DOUBLE_EQ(estoque(loja), 47);
    EXPECT_EQ(itensVivos(), 2);
}

TEST_F(OperacoesDoCupomTest, IncluirComChaveRepetidaDesisteNaViolacao)
{
    // Coupon 4521 is already in the table. Unlike a sale, a plain insert does not save and try
    // again: the violation comes straight out and no event is raised.
    preencherCupom(cupom.ObVO(), 4521);
    const Erro e = erroDe([&] { cupom.Incluir(false); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.Incluir"))) << e.fonte().toStdString();
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(OperacoesDoCupomTest, ExcluirLevaRecebimentosEItensEDesfazAsBaixas)
{
    abastecimento(77, 10);
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 2, 1));
    ASSERT_TRUE(vender(combustivel, 10, 2, 77));
    receber(1, "60");
    eventos.clear();

    // Deleting treats the rows differently: the coupon's row stays, flagged as deleted and no
    // longer found by Consultar, while receipts and their coupon links are removed. Stock returns
    // to 50 and fueling 77 is free again. One event covers it all.
    EXPECT_TRUE(cupom.Excluir());

    EXPECT_EQ(eventos, QStringList({"RegistroExcluido"}));
    EXPECT_NE(doCupom("Ic_Excluido").paraLong(), 0);
    EXPECT_EQ(itensVivos(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom")), 0);
    EXPECT_DOUBLE_EQ(estoque(loja), 50);
    EXPECT_FALSE(baixado(77));
    EXPECT_EQ(teste::numeroDoErro([&] { cupom.Consultar(); }), ErroNumero::RegistroNaoEncontrado);
}

TEST_F(OperacoesDoCupomTest, ExcluirDeDiaFechadoRecusadoAntesDeTudo)
{
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 2, 1));
    // The closing date is moved to the coupon's own day after the sale, so that day already counts
    // as closed.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(produtos::dia(5))));
    eventos.clear();

    const Erro e = erroDe([&] { cupom.Excluir(); });

    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(itensVivos(), 1);
    EXPECT_EQ(doCupom("Ic_Excluido").paraLong(), 0);
}

TEST_F(OperacoesDoCupomTest, ConsultarUltimoDoDia)
{
    executar(QStringLiteral("UPDATE CupomFiscal SET Hr_Emissao = '08:00:00' WHERE No_CupomFiscal = 4521"));
    cupom.Salvar();
    // The latest is decided by issue time, not by number: 4601 at 11:30 wins over 4602 at 09:15,
    // although 4602 was saved later.
    preencherCupom(cupom.ObVO(), 4601, QStringLiteral("11:30:00"));
    cupom.Salvar();
    preencherCupom(cupom.ObVO(), 4602, QStringLiteral("09:15:00"));
    cupom.Salvar();

    VOCupomFiscal& vo = cupom.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_Impressora = 1;
    EXPECT_TRUE(cupom.ConsultarUltimo(produtos::dia(5)));
    EXPECT_EQ(vo.No_CupomFiscal, 4601);

    // Day 9 has no coupon. The record held 4601 from the search before, and a failed search must
    // not leave it there.
    const Erro e = erroDe([&] { cupom.ConsultarUltimo(produtos::dia(9)); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.ConsultarUltimo")));
    EXPECT_EQ(vo.No_CupomFiscal, 0);
}

TEST_F(OperacoesDoCupomTest, AlterarParaFaturadoMarcaALinhaSoComUmEvento)
{
    cupom.Salvar();
    eventos.clear();
    // The change goes to the table alone: the row is marked closed and given receivable 31, while
    // the record in memory keeps its empty flag. A caller that needs the new state has to read the
    // coupon again.
    cupom.AlterarParaFaturado(31, produtos::dia(20), 5, produtos::dia(30), produtos::dia(15));
    EXPECT_EQ(eventos, QStringList({"RegistroExcluido"}));
    EXPECT_EQ(doCupom("FL_Fechada").paraString(), QStringLiteral("S"));
    EXPECT_EQ(doCupom("Cd_ContaAReceber").paraLong(), 31);
    EXPECT_TRUE(cupom.ObVO().FL_Fechada.isEmpty());
}

TEST_F(OperacoesDoCupomTest, NotaDosAbastecimentosEmDoisCupons)
{
    abastecimento(77, 10);
    abastecimento(78, 5);
    cupom.Salvar();
    ASSERT_TRUE(vender(combustivel, 10, 1, 77));
    preencherCupom(cupom.ObVO(), 4601);
    cupom.Salvar();
    ASSERT_TRUE(vender(combustivel, 5, 1, 78));
    eventos.clear();

    // The fuelings belong to different coupons, 77 to 4600 and 78 to 4601, so one call must update
    // two rows. The record in memory, which is 4601, receives the note number as well, and no
    // event is raised.
    cupom.AssociarCupomANotaFiscalPeloCodigoAbastecimento(555, QStringLiteral("77,78"));

    EXPECT_EQ(doCupom("No_NF", 4600).paraLong(), 555);
    EXPECT_EQ(doCupom("No_NF", 4601).paraLong(), 555);
    EXPECT_EQ(cupom.ObVO().No_NF, 555);
    EXPECT_TRUE(eventos.isEmpty());
}

}  // namespace
