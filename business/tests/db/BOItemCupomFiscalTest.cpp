/*
 * Follows a coupon item through its sale: validation, the stock ledger entry, the settling of a
 * fuel dispensing, the stored row, and the undoing of these on deletion. Tests fill the item with
 * preencher, call the object, then compare the tables, the item's record and the signals recorded
 * in eventos. The object keeps the product, dispensing and ledger records it has read, so a test
 * that changes a table behind its back must clear the held record first. A second fixture adds the
 * commission settings and grid rows on which the seller's commission depends.
 */
#include "VendaDeItemDeTeste.h"

#include "../ValidacaoEsperada.h"
#include "BOAbastecimento.h"
#include "BOCardex.h"
#include "BOGradeComissao.h"
#include "BOProduto.h"
#include "Erro.h"
#include "ErroLancado.h"

// Reaches the private reversal of the ledger entry.
class EstornoDoCardexDeTeste {
public:
    // Being private, the method can be reached only through friendship. The class therefore stays
    // outside the unnamed namespace below: declared in there it would be a different type from the
    // one the friend declaration names.
    static bool estornar(BOItemCupomFiscal& item) { return item.EstornarCardex(); }
};

namespace {

using teste::erroDe;
using teste::mensagemDeValidacao;

class BOItemCupomFiscalTest : public VendaDeItemDeTeste {
protected:
    void SetUp() override
    {
        VendaDeItemDeTeste::SetUp();
        // A skip in the base SetUp returns only from that function, so without this test the code
        // below would go on with a fixture that was never made ready.
        if (IsSkipped())
            return;
        gravarEventos(item, eventos);
    }

    // Runs the validation alone, with nothing stored. The whole message is compared, so an extra
    // failure, a missing one or a different order all break the test. The validation may also
    // change the item, as with a dropped fraction or a zeroed ICMS, and callers check that
    // afterwards on the record.
    void esperarFalhas(Tp_VendaEnum venda, Tp_EdicaoEnum tipo, const QStringList& itens)
    {
        if (itens.isEmpty()) {
            EXPECT_TRUE(item.Validar(venda, tipo));
            return;
        }
        const Erro e = erroDe([&] { item.Validar(venda, tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), mensagemDeValidacao(itens));
    }

    QStringList eventos;
};

// Item 3 of coupon 4521 of printer 1 takes its quantity out of stock with a
// sale entry named after the coupon, and the row carries the entry and the
// nature's CFOP.
TEST_F(BOItemCupomFiscalTest, ProdutoDaLojaMoveORazaoDeEstoque)
{
    preencher(item, loja, 2, 3);
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));

    const int32_t lancamento = item.ObVO().Cd_LancamentoCardex;
    ASSERT_GT(lancamento, 0);
    // Reads one column of the entry whose code the insertion left in the item's record, so the
    // checks below also prove that this code points to a real row.
    const auto doLancamento = [&](const char* campo) {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cardex WHERE Cd_LancamentoCardex = %2")
                       .arg(QLatin1String(campo))
                       .arg(lancamento));
    };
    // The name is built from the printer, the coupon and the item number: printer 1, coupon 4521,
    // item 3.
    EXPECT_EQ(doLancamento("Nm_Doc").paraString(), QStringLiteral("CF-1-4521-3"));
    EXPECT_EQ(doLancamento("No_Tipo").paraLong(), 20);
    EXPECT_DOUBLE_EQ(doLancamento("Qt_Unidade").paraDouble(), 2);
    EXPECT_EQ(doLancamento("Tx_Icms").paraCurrency(), Currency::deDouble(17.5));
    EXPECT_DOUBLE_EQ(estoque(loja), 48);
    EXPECT_EQ(doItem("Cd_LancamentoCardex", 3).paraLong(), lancamento);
    EXPECT_EQ(doItem("Cd_Cfop", 3).paraString(), QStringLiteral("5102"));
    EXPECT_EQ(doItem("Cd_CompCFOP", 3).paraString(), QStringLiteral("01"));
    // COALESCE makes a null and a 0 read the same, since either one means that the item has no
    // dispensing.
    EXPECT_EQ(doItem("COALESCE(Cd_Abastecimento, 0)", 3).paraLong(), 0);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// The ledger entry is the user company's even when the item is another's.
TEST_F(BOItemCupomFiscalTest, LancamentoDaEmpresaUsuaria)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (7)"));
    // The coupon is stored under company 7 with the same printer, number and date that preencher
    // gives the item, so that after the change of company below the item's key still names an
    // existing coupon.
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                            "VALUES (7, 1, 4521, %1)")
                 .arg(DialetoSql::date(produtos::dia(5))));
    preencher(item, loja, 1).Cd_PessoaUsuaria = 7;
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    // The query has no filter and relies on this sale's entry being the only one in the ledger.
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_PessoaUsuaria AS v FROM Cardex")).paraLong(), 1);
}

// A fuel item is written off against its dispensing: the row carries the
// dispensing, which is stored settled.
TEST_F(BOItemCupomFiscalTest, CombustivelBaixaSeuAbastecimento)
{
    // Dispensing 7 has 20 litres and is still open. The sale of the same 20 litres brings the fuel
    // stock from 1000 to 980.
    abastecimento(7, 20);
    preencher(item, combustivel, 20, 1, 4521, 7);
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));

    EXPECT_EQ(doItem("Cd_Abastecimento").paraLong(), 7);
    EXPECT_TRUE(baixado(7));
    EXPECT_DOUBLE_EQ(estoque(combustivel), 980);
}

// The third argument stores the dispensing already settled. The refusal comes from the settling
// step, as the error's source shows, and not from the validation, so it has its own number and an
// unnumbered text. No insertion signal may have gone out by then.
TEST_F(BOItemCupomFiscalTest, AbastecimentoJaBaixadoRecusado)
{
    abastecimento(7, 20, true);
    preencher(item, combustivel, 20, 1, 4521, 7);
    const Erro e = erroDe([&] { item.Incluir(Tp_VendaAcertadaSemEmissaoNF); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x8004032D));
    EXPECT_EQ(e.descricao(), QStringLiteral("Este abastecimento ja foi baixado, operacao nao permitida"));
    EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BOItemCupomFiscal.BaixarAbastecimento, ")));
    EXPECT_TRUE(eventos.isEmpty());
}

// Another item already carries the dispensing: it is stored settled and the
// check refuses the sale.
TEST_F(BOItemCupomFiscalTest, AbastecimentoEmOutroItemFalhaNaConferencia)
{
    abastecimento(7, 20);
    // Item 9 is written by SQL, which gives it dispensing 7 without settling it. The settling in
    // Incluir therefore finds it open and goes through, and only the check that follows meets the
    // other item.
    executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "No_Item, Cd_Produto, Cd_Abastecimento) VALUES (1, 1, 4521, %1, 9, %2, 7)")
                 .arg(DialetoSql::date(produtos::dia(5)))
                 .arg(combustivel));
    preencher(item, combustivel, 20, 1, 4521, 7);
    const Erro e = erroDe([&] { item.Incluir(Tp_VendaAcertadaSemEmissaoNF); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x8004026F));
    EXPECT_TRUE(baixado(7));
}

// A quantity of 0 reaches the settling step, which has to stop it on its own account. The message
// ends with the code of the dispensing, and the error comes before the settling is stored, so
// dispensing 7 stays open.
TEST_F(BOItemCupomFiscalTest, QuantidadeZeroSemValidacaoNaoBaixaOAbastecimento)
{
    abastecimento(7, 20);
    preencher(item, combustivel, 0, 1, 4521, 7);
    item.ObBOAbastecimento();  // the dispensing held, as the sale screen reads it
    const Erro e = erroDe([&] { item.Incluir(Tp_VendaAcertadaSemEmissaoNF, false, true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Durante a baixa do abastecimento a quantidade foi alterada para zero(7)"));
    EXPECT_FALSE(baixado(7));
}

// Deleting the item takes its stock back and reopens its dispensing.
TEST_F(BOItemCupomFiscalTest, ExcluirDesfazAsBaixas)
{
    abastecimento(7, 20);
    preencher(item, combustivel, 20, 1, 4521, 7);
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    // Drops the signal of the insertion, so that the list compared at the end holds only what the
    // deletion emits.
    eventos.clear();

    // The two records are deleted in different ways: the ledger entry leaves its table, while the
    // item row stays and is only marked in Ic_Excluido. Stock goes from 980 back to 1000.
    EXPECT_TRUE(item.Excluir(Tp_VendaAcertadaSemEmissaoNF));
    EXPECT_DOUBLE_EQ(estoque(combustivel), 1000);
    EXPECT_EQ(lancamentos(combustivel), 0);
    EXPECT_FALSE(baixado(7));
    EXPECT_EQ(doItem("Ic_Excluido").paraLong(), 1);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroExcluido")});
}

TEST_F(BOItemCupomFiscalTest, ExcluirComAbastecimentoQueNaoExisteMaisDevolveFalso)
{
    abastecimento(7, 20);
    preencher(item, combustivel, 20, 1, 4521, 7);
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    executar(QStringLiteral("DELETE FROM Abastecimento"));
    eventos.clear();

    // A return of false does not mean that nothing was done: the row is already marked and the
    // ledger entry already gone. What the missing dispensing holds back is the success, so no
    // RegistroExcluido is emitted.
    EXPECT_FALSE(item.Excluir(Tp_VendaAcertadaSemEmissaoNF));
    EXPECT_EQ(doItem("Ic_Excluido").paraLong(), 1);
    EXPECT_EQ(lancamentos(combustivel), 0);
    EXPECT_TRUE(eventos.isEmpty());
}

// The reversal deletes the entry the item's keys name and puts its
// quantity back into stock; the item row and another item's entry stay.
TEST_F(BOItemCupomFiscalTest, EstornoDoCardexApagaOLancamentoDoItem)
{
    preencher(item, loja, 2, 3);
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    // A second object is needed because each one keeps a single record: item must still hold the
    // keys of item 3 when the reversal is called. Stock goes from 50 to 43 with the two sales, 2
    // and 5, and the reversal of the first one brings it to 45.
    BOItemCupomFiscal outro;
    outro.setObBOSistema(&sistema);
    preencher(outro, loja, 5, 4);
    ASSERT_TRUE(outro.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    ASSERT_DOUBLE_EQ(estoque(loja), 43);

    EXPECT_TRUE(EstornoDoCardexDeTeste::estornar(item));
    EXPECT_DOUBLE_EQ(estoque(loja), 45);
    EXPECT_EQ(lancamentos(loja), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM Cardex")).paraLong(),
              outro.ObVO().Cd_LancamentoCardex);
    // The reversal leaves the item row alone: it still carries the code of the entry just deleted,
    // and it is not marked as deleted.
    EXPECT_EQ(doItem("Cd_LancamentoCardex", 3).paraLong(), item.ObVO().Cd_LancamentoCardex);
    EXPECT_EQ(doItem("Ic_Excluido", 3).paraLong(), 0);
}

// A new item is inserted; a stored one is updated with its ledger entry.
TEST_F(BOItemCupomFiscalTest, SalvarIncluiOuAltera)
{
    preencher(item, loja, 2);
    item.Salvar(Tp_VendaAcertadaSemEmissaoNF);
    // The signal of the operation chosen comes first and the one of the save follows, so a
    // listener to both hears of one save twice.
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("RegistroIncluido"), QStringLiteral("RegistroSalvo")}));
    EXPECT_DOUBLE_EQ(estoque(loja), 48);

    eventos.clear();
    item.ObBOCardex();  // the stored entry held, as an update expects it
    // Only the quantity changes, from 2 to 3. The ledger entry must follow it in place: a reversal
    // by a further entry would make the count below 2.
    item.ObVO().Qt_Unidade = 3;
    item.Salvar(Tp_VendaAcertadaSemEmissaoNF);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("RegistroAlterado"), QStringLiteral("RegistroSalvo")}));
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 3);
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Unidade AS v FROM Cardex")).paraDouble(), 3);
    EXPECT_EQ(lancamentos(loja), 1);
}

TEST_F(BOItemCupomFiscalTest, ConsultarLeOItem)
{
    preencher(item, loja, 2);
    ASSERT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    BOItemCupomFiscal outro;
    outro.setObBOSistema(&sistema);
    // Filled with the same keys but a quantity of 0, so the 2 returned can only have come from the
    // stored row.
    preencher(outro, loja, 0);
    EXPECT_DOUBLE_EQ(outro.Consultar(Tp_VendaAcertadaSemEmissaoNF).Qt_Unidade, 2);
    // A key without a row is an error and not an empty record, so callers must be ready to catch
    // it.
    outro.ObVO().No_Item = 5;
    EXPECT_EQ(erroDe([&] { outro.Consultar(Tp_VendaAcertadaSemEmissaoNF); }).numero(),
              ErroNumero::RegistroNaoEncontrado);
}

// ---- validation ----

TEST_F(BOItemCupomFiscalTest, ConsultaEExclusaoNaoValidamNada)
{
    // An emptied record lacks every required code, and the credit sale by plate is the type with a
    // rule of its own. Passing even so shows that these two edit types skip the rules altogether.
    item.ObVO().Default();
    EXPECT_TRUE(item.Validar(Tp_VendaACreditoPlaca, Tp_EdicaoConsulta));
    EXPECT_TRUE(item.Validar(Tp_VendaACreditoPlaca, Tp_EdicaoExclusao));
}

TEST_F(BOItemCupomFiscalTest, ChaveDoCupomFaltandoDaTresErros)
{
    preencher(item, loja, 1);
    item.ObVO().No_Impressora = 0;
    item.ObVO().No_CupomFiscal = 0;
    item.ObVO().Dt_Emissao = Data::zero();
    const Erro e = erroDe([&] { item.Incluir(Tp_VendaAcertadaSemEmissaoNF); });
    // Written out in full here to fix the format: the plural heading, two digit numbers, a
    // carriage return before each item, commas between items and a full stop at the end. A single
    // failure gets the singular heading "Erro:".
    EXPECT_EQ(e.descricao(), QStringLiteral("Erros:\r01) É obrigatório informar código da impressora,\r"
                                            "02) É obrigatório informar o número do cupom,\r"
                                            "03) É obrigatório informar a data de emissão."));
    // The validation runs before the stock is touched, so a refused item leaves no ledger entry
    // behind.
    EXPECT_EQ(lancamentos(loja), 0);
}

// A product sold whole drops a fraction under a tenth; more is refused.
TEST_F(BOItemCupomFiscalTest, QuantidadeFracionada)
{
    const QString fracao = QStringLiteral(") Não é permitido vender quantidade fracionada para esse produto");
    // 2.05 exceeds 2 by less than a tenth and becomes 2. 2.1 is already at the limit and is
    // refused, and 2.95 is refused too instead of being rounded up to 3. A refused quantity stays
    // as it was typed.
    const struct {
        double quantidade;
        double depois;
        bool recusada;
    } casos[] = {{2.05, 2, false}, {2.1, 2.1, true}, {2.95, 2.95, true}, {3, 3, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quantidade);
        preencher(item, loja, c.quantidade);
        esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao, c.recusada ? QStringList{fracao} : QStringList{});
        // The dropped fraction is written back to the item's record, so what is stored later is
        // the 2 and not the 2.05.
        EXPECT_DOUBLE_EQ(item.ObVO().Qt_Unidade, c.depois);
    }
}

// A service the printer would charge as none is refused: under half a
// unit; at half a unit it is charged one. Goods are charged by thousandths:
// four tenths of one is a quantity.
TEST_F(BOItemCupomFiscalTest, QuantidadeCobradaComoNadaRecusada)
{
    // Every case allows fractions, so the rule for products sold whole cannot fail first and hide
    // the one tested here. A null text means that the quantity is accepted.
    const struct {
        int tipo;
        bool fracao;
        double quantidade;
        const char* falha;
    } casos[] = {
        {TipoServicos, true, 0.4, ") Serviço é cobrado em unidades inteiras, informe quantidade de no mínimo 1"},
        {TipoServicos, true, 0.5, nullptr},
        {TipoServicos, true, 1, nullptr},
        {TipoServicos, true, 2.4, nullptr},
        {TipoProdutos, true, 0.4, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.quantidade);
        executar(QStringLiteral("UPDATE Produto SET No_Tipo = %1, Ic_PermitidoVenderFracaoDeUnidade = %2 "
                                "WHERE Cd_Produto = %3")
                     .arg(c.tipo)
                     .arg(c.fracao ? 1 : 0)
                     .arg(loja));
        // The object still holds the product as read for the previous case. Emptying that record
        // forces a new reading; otherwise the UPDATE above would have no effect on the validation.
        item.ObBOProduto().ObVO().Default();
        preencher(item, loja, c.quantidade);
        esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao,
                      c.falha ? QStringList{QString::fromUtf8(c.falha)} : QStringList{});
    }
    // A service refused on insertion writes nothing; the quantity mended sells.
    executar(QStringLiteral("UPDATE Produto SET No_Tipo = %1, Ic_PermitidoVenderFracaoDeUnidade = 1 WHERE Cd_Produto = %2")
                 .arg(TipoServicos)
                 .arg(loja));
    item.ObBOProduto().ObVO().Default();
    preencher(item, loja, 0.4);
    EXPECT_EQ(erroDe([&] { item.Incluir(Tp_VendaAcertadaSemEmissaoNF); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(lancamentos(loja), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal")).paraLong(), 0);
    preencher(item, loja, 2);
    EXPECT_TRUE(item.Incluir(Tp_VendaAcertadaSemEmissaoNF));
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 2);
}

// Fuel may differ from its dispensing by one litre.
TEST_F(BOItemCupomFiscalTest, QuantidadeDoCombustivelPertoDoAbastecimento)
{
    abastecimento(7, 20);
    // 20.9 is 0.9 away from the 20 litres dispensed and passes; 21.01 is 1.01 away and fails.
    preencher(item, combustivel, 20.9, 1, 4521, 7);
    esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao, {});
    preencher(item, combustivel, 21.01, 1, 4521, 7);
    esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao,
                  {QStringLiteral(") A quantidade do item é diferente da quantidade do abastecimento")});
    // Without a dispensing there is nothing for the 20 litres to match, so the quantity fails as
    // well, and its message comes before the one about the missing code.
    preencher(item, combustivel, 20, 1, 4521, 0);
    esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao,
                  {QStringLiteral(") A quantidade do item é diferente da quantidade do abastecimento"),
                   QStringLiteral(") É obrigatório informar código do abastecimento")});
}

// A typed discount is refused only on a credit sale by plate.
TEST_F(BOItemCupomFiscalTest, DescontoDigitadoNaVendaPorPlaca)
{
    // A negative Vl_AltDig is the discount. The other two credit sales are in the list to show
    // that the refusal depends on the plate and not on credit as such.
    for (Tp_VendaEnum venda : {Tp_VendaACreditoCartao, Tp_VendaACreditoRequisicao, Tp_VendaAcertadaSemEmissaoNF}) {
        preencher(item, loja, 1).Vl_AltDig = Currency::deDouble(-0.5);
        esperarFalhas(venda, Tp_EdicaoInclusao, {});
    }
    preencher(item, loja, 1).Vl_AltDig = Currency::deDouble(-0.5);
    esperarFalhas(Tp_VendaACreditoPlaca, Tp_EdicaoInclusao,
                  {QStringLiteral(") Não é permitido conceder desconto para vendas a crédito, cadastre desconto automático")});
}

// Tax substitution zeroes the item's ICMS even when another rule fails.
TEST_F(BOItemCupomFiscalTest, SubstituicaoTributariaZeraOIcms)
{
    // The situation is stored as text, and both spellings, with and without the leading zero, must
    // count as substitution.
    for (const char* situacao : {"6", "06"}) {
        executar(QStringLiteral("UPDATE Produto SET No_SitTributaria = '%1'").arg(QLatin1String(situacao)));
        // The missing point of sale makes the validation fail on purpose. The zeros checked below
        // must be in the record although Validar ended in an error.
        preencher(item, loja, 1).Cd_PonVen = 0;
        item.ObBOProduto().ObVO().Cd_Produto = 0;  // read the product again
        esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao,
                      {QStringLiteral(") É obrigatório informar o ponto de venda")});
        EXPECT_EQ(item.ObVO().Tx_Icms, 0.f) << situacao;
        EXPECT_EQ(item.ObVO().Tx_BaseCalculo, 0.f) << situacao;
    }
}

// An inactive product cannot enter a new item, but an item sold while it was active can still be
// altered.
TEST_F(BOItemCupomFiscalTest, ProdutoInativoSoNaInclusao)
{
    executar(QStringLiteral("UPDATE Produto SET Ic_Ativo = 0"));
    preencher(item, loja, 1);
    esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoInclusao,
                  {QStringLiteral(") Venda não permitida, produto inativo")});
    esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoAlteracao, {});
}

// An unknown product is reported as a missing code within the validation message, not as a record
// not found. It is also the only failure, so the rules that depend on the product's data add none
// of their own.
TEST_F(BOItemCupomFiscalTest, ProdutoQueNaoExiste)
{
    preencher(item, 99, 1);
    esperarFalhas(Tp_VendaAcertadaSemEmissaoNF, Tp_EdicaoAlteracao,
                  {QStringLiteral(") É obrigatório informar código do produto")});
}

// ---- commission ----

class ComissaoTest : public BOItemCupomFiscalTest {
protected:
    void SetUp() override
    {
        // The skip has to be tested again at this level, for the return in the parent's SetUp ends
        // only that function.
        BOItemCupomFiscalTest::SetUp();
        if (IsSkipped())
            return;
        // These settings are changed in the system's memory, where the calculation reads them. The
        // default rate of 10 is the sign that no grid row was found: 3 units at 5 make 15, and the
        // commission 1.50.
        empresa().Ic_EmpresaPagaComissao = true;
        empresa().Tx_ComissaoPadrao = Currency::deInteiro(10);
        // The customer groups and the function the grid's rows name (group 1
        // every database holds, product group 1 the shop's).
        for (const int grupo : {5, 6, 7})
            executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (%1, 'G%1')")
                         .arg(grupo));
        executar(QStringLiteral("INSERT INTO Funcao (Cd_Funcao, Nm_Funcao) VALUES (3, 'FRENTISTA')"));
    }
    // Writes a rate for company 1 and product group 1, the shop product's, so a test varies only
    // the customer group and the function.
    void grade(int32_t grupoCliente, int32_t funcao, const char* taxa)
    {
        executar(QStringLiteral("INSERT INTO GradeComissao (Cd_PessoaUsuaria, Cd_GrupoCliente, Cd_GrupoProduto, "
                                "Cd_Funcao, Tx_Comissao) VALUES (1, %1, 1, %2, %3)")
                     .arg(grupoCliente)
                     .arg(funcao)
                     .arg(QLatin1String(taxa)));
    }
    // The group is a copy here, so the code that CalcularComissao may write back to it is lost; a
    // test that needs it calls the method directly. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    Currency comissao(double quantidade, const char* unitario, int32_t grupoCliente, int32_t funcao)
    {
        preencher(item, loja, quantidade).Vl_UnitVenda = Currency::deTextoSql(QLatin1String(unitario));
        EXPECT_TRUE(item.CalcularComissao(grupoCliente, funcao));
        return item.ObVO().Vl_ComissaoVendedor;
    }
};

// Rounded to cents, a half to the even cent.
TEST_F(ComissaoTest, TaxaDaGradeArredondadaAoCentavo)
{
    grade(5, 3, "10");
    grade(6, 3, "2.5");
    grade(7, 3, "0");
    EXPECT_EQ(comissao(1, "1.25", 5, 3), Currency::deDouble(0.12));
    EXPECT_EQ(comissao(40, "5.199", 6, 3), Currency::deDouble(5.20));
    EXPECT_EQ(comissao(3, "5", 7, 3), Currency()) << "a rate of 0 in the grid is not the default";
    EXPECT_EQ(comissao(3, "5", 8, 3), Currency::deDouble(1.5)) << "no row: the default rate";
}

// A rate of 0 saved through the grid's object is the rate of that
// combination; another combination without a row keeps the default rate.
TEST_F(ComissaoTest, TaxaZeroGravadaPelaGradeDaComissaoZero)
{
    // The company is left unset: the save inserts the row under the user company, and that is
    // where the calculation looks for it.
    BOGradeComissao celula;
    celula.setObBOSistema(&sistema);
    VOGradeComissao& vo = celula.ObVO();
    vo.Cd_GrupoCliente = 5;
    vo.Cd_GrupoProduto = 1;
    vo.Cd_Funcao = 3;
    vo.Tx_Comissao = Currency();
    EXPECT_EQ(celula.Salvar(), Tp_EdicaoInclusao);
    EXPECT_EQ(comissao(3, "5", 5, 3), Currency());
    EXPECT_EQ(comissao(3, "5", 6, 3), Currency::deDouble(1.5));
}

TEST_F(ComissaoTest, SemGrupoDeClienteUsaOCodigoDaEmpresa)
{
    grade(1, 3, "20");
    int32_t grupo = 0;
    preencher(item, loja, 1);
    // A group of 0 is replaced in the caller's own variable, which is passed by reference. The
    // rate then comes from the row of group 1: 20 per cent gives 1, where the default of 10 would
    // give 0.50.
    EXPECT_TRUE(item.CalcularComissao(grupo, 3));
    EXPECT_EQ(grupo, 1);
    EXPECT_EQ(item.ObVO().Vl_ComissaoVendedor, Currency::deInteiro(1));
}

TEST_F(ComissaoTest, EmpresaQueNaoPagaNaoMexeNaComissao)
{
    empresa().Ic_EmpresaPagaComissao = false;
    preencher(item, loja, 1).Vl_ComissaoVendedor = Currency::deInteiro(3);
    int32_t grupo = 0;
    // Neither the group nor the function is given, and still there is no error: the method leaves
    // before it fills the group or consults the grid. The 3 set beforehand shows that the
    // commission is kept and not zeroed.
    EXPECT_TRUE(item.CalcularComissao(grupo, 0));
    EXPECT_EQ(grupo, 0);
    EXPECT_EQ(item.ObVO().Vl_ComissaoVendedor, Currency::deInteiro(3));
}

TEST_F(ComissaoTest, SemFuncaoFalhaComAValidacaoDaGrade)
{
    preencher(item, loja, 1).Vl_ComissaoVendedor = Currency::deInteiro(3);
    int32_t grupo = 5;
    // The group and the product are known, so the function is the one failure. The grid's message
    // is kept whole behind a heading of the calculation, and the method's name is added to the end
    // of the source.
    const Erro e = erroDe([&] { item.CalcularComissao(grupo, 0); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Problema no cálculo da comissão\rErro:\r01) É obrigatório informar a função."));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOItemCupomFiscal.CalcularComissao, ")));
    // The error comes before the result is written, so the earlier commission survives a failed
    // calculation.
    EXPECT_EQ(item.ObVO().Vl_ComissaoVendedor, Currency::deInteiro(3));
}

}  // namespace
