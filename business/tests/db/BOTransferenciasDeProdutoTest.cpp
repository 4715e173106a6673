/*
 * Checks the two ways one product becomes another: a single transfer from a box to its units, and
 * the stored rule that links two products by a factor. The transfer tests follow an insert into
 * its two ledger entries and both stocks, then try the limits on quantity and margin. The rule
 * tests weigh the value on both sides and check that saving an automatic rule switches off
 * competing ones. Limits are read from the company record, which the tests change in memory
 * between validations.
 */
#include "EstoqueDeTeste.h"

#include "../ValidacaoEsperada.h"
#include "BOCardex.h"
#include "BOItemTransfEmbalagem.h"
#include "BOProdutoTransferencia.h"
#include "ErroLancado.h"

namespace {

using produtos::dia;
using teste::esperarValidacao;

// A box (20) priced 10.00 without an average cost yet, holding 10, and its
// units (21) priced 1.50; margins allowed from 0.7 to 5.
class BOItemTransfEmbalagemTest : public EstoqueDeTeste {
protected:
    // The box has average cost 0, so its price has to serve as its value in the transfer. The
    // margins are ratios of the units' selling value to the box's: 0.7 allows a loss of up to 30
    // %.
    void SetUp() override
    {
        EstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        produto(20, 10, 0, 10.0);
        produto(21, 0, 0, 1.5);
        empresa().Tx_MargemTransferenciaEmbalagemMaxima = Currency::deInteiro(5);
        empresa().Tx_MargemTransferenciaEmbalagemMinima = Currency::deDouble(0.7);
        item.setObBOSistema(&sistema);
    }

    // Resets the object's own record and returns it, so callers can spoil a field through the
    // reference. The transfer number and both ledger codes are back at zero, as before an insert.
    VOItemTransfEmbalagem& transferencia(double caixas, double unidades)
    {
        VOItemTransfEmbalagem& vo = item.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        // One minute before midnight, so that comparing the entry's date with the bare day shows
        // the time was dropped.
        vo.Dt_Transferencia = dia(5, 3, 2024, QTime(23, 59));
        vo.Cd_ProdutoBaixa = 20;
        vo.Qt_UnidadeBaixa = caixas;
        vo.Cd_ProdutoEntrada = 21;
        vo.Qt_UnidadeEntrada = unidades;
        return vo;
    }

    BOItemTransfEmbalagem item;
};

// The box leaves at its price, 10.00, and the 10 units enter at 1.00 each,
// both dated the transfer's day.
TEST_F(BOItemTransfEmbalagemTest, IncluirLancaABaixaEAEntrada)
{
    transferencia(1, 10);
    item.Incluir(true);
    const VOItemTransfEmbalagem& vo = item.ObVO();
    // The number was zero before the call, so Incluir has to assign it.
    EXPECT_NE(vo.No_Transferencia, 0);
    EXPECT_DOUBLE_EQ(estoque(20), 9);
    EXPECT_DOUBLE_EQ(estoque(21), 10);

    const VOCardex& baixa = item.ObBOCardexBaixa().ObVO();
    EXPECT_EQ(baixa.Cd_LancamentoCardex, vo.Cd_LancamentoCardexBaixa);
    EXPECT_EQ(baixa.No_Tipo, SaidaTransfEmbalagem);
    EXPECT_DOUBLE_EQ(baixa.Vl_Unitario, 10.0);
    EXPECT_EQ(baixa.Dt_Emissao, dia(5));
    EXPECT_EQ(baixa.Nm_Doc(), QStringLiteral("TRANSF.EMBAL."));
    const VOCardex& entrada = item.ObBOCardexEntrada().ObVO();
    EXPECT_EQ(entrada.No_Tipo, EntradaTransfEmbalagem);
    // The box's value is spread over the units, 1 x 10.00 / 10 = 1.00; the units' own price of
    // 1.50 plays no part in what the ledger records.
    EXPECT_DOUBLE_EQ(entrada.Vl_Unitario, 1.0);
    EXPECT_DOUBLE_EQ(entrada.Qt_Unidade, 10);
    // The stored row must carry the codes of both ledger entries, since they are its link to the
    // stock movements.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemTransfEmbalagem WHERE Cd_LancamentoCardexBaixa = %1 "
                                    "AND Cd_LancamentoCardexEntrada = %2")
                         .arg(vo.Cd_LancamentoCardexBaixa)
                         .arg(vo.Cd_LancamentoCardexEntrada)),
              1);

    // Deleting the transfer leaves its ledger entries and the stock.
    item.Excluir();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemTransfEmbalagem")), 0);
    EXPECT_EQ(lancamentos(20) + lancamentos(21), 2);
    EXPECT_DOUBLE_EQ(estoque(21), 10);
}

TEST_F(BOItemTransfEmbalagemTest, LimitesDeQuantidadeEDeMargem)
{
    const QString quantidade = QStringLiteral(") Como forma de prevenção a erros de digitação, é permitido transferir no "
                                              "máximo 10 unidades");
    const QString lucro = QStringLiteral(") Como forma de prevenção a erros de digitação, é permitido no máximo 300% de "
                                         "margem de lucro na transferencia de embalagem, produto entrada:21 produto baixa:20");
    const QString prejuizo = QStringLiteral(") Como forma de prevenção a erros de digitação, é permitido no máximo 30% "
                                            "de prejuízo na transferencia de embalagem, produto entrada:21 produto baixa:20");
    empresa().Qt_MaximaTransfEmbalagem = 10;
    struct Caso {
        double caixas, unidades;
        QStringList itens;
    };
    // Margins: 10 units of 1.50 for a box of 10.00 is 1.5; 40 units 6; 4 units 0.6.
    const Caso casos[] = {
        {1, 10, {}},
        {1, 11, {quantidade}},
        {11, 10, {quantidade, prejuizo}},
        {11, 11, {quantidade, quantidade, prejuizo}},
        {1, 4, {prejuizo}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unidades);
        transferencia(c.caixas, c.unidades);
        esperarValidacao(item, "BOItemTransfEmbalagem", teste::Inclusao, c.itens);
    }
    // Zero switches the quantity limit off, so 40 units pass it and the margin of 6 is the one
    // fault left.
    empresa().Qt_MaximaTransfEmbalagem = 0;
    transferencia(1, 40);
    esperarValidacao(item, "BOItemTransfEmbalagem", teste::Inclusao, {lucro});
    // Units at 5.00: a margin of exactly 5 passes.
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 5 WHERE Cd_Produto = 21"));
    // 10 x 5.00 / 10.00 = 5, equal to the maximum, so the limit itself is allowed.
    transferencia(1, 10);
    esperarValidacao(item, "BOItemTransfEmbalagem", teste::Inclusao, {});
}

TEST_F(BOItemTransfEmbalagemTest, ConsultaEExclusaoSoPedemEmpresaENumero)
{
    // Zero quantities and no box product are accepted by a query, which complains of the transfer
    // number alone.
    VOItemTransfEmbalagem& vo = transferencia(0, 0);
    vo.Cd_ProdutoBaixa = 0;
    esperarValidacao(item, "BOItemTransfEmbalagem", teste::Consulta,
                     {") É obrigatório informar o número de transferência"});
    vo.No_Transferencia = 3;
    esperarValidacao(item, "BOItemTransfEmbalagem", teste::Exclusao, {});
    // A change needs more than the number: both ledger codes must be known, and transferencia()
    // has just cleared them.
    transferencia(1, 10).No_Transferencia = 3;
    esperarValidacao(item, "BOItemTransfEmbalagem", teste::Alteracao,
                     {") Lançamento cardex baixa não informado", ") Lançamento cardex entrada não informado"});
}

TEST_F(BOItemTransfEmbalagemTest, ProdutoDeBaixaZeroEncerraAValidacao)
{
    // The same zero box code that a query lets through stops an insert, with this one message as
    // the whole text.
    transferencia(1, 10).Cd_ProdutoBaixa = 0;
    const Erro e = teste::erroDe([&] { item.Validar(Tp_EdicaoInclusao); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({") É obrigatório informar o código do produto"}));
}

// Product 30 is the box at 60.00; 31 and 32 are the same kind of target at 19.00 and 21.00, chosen
// to fall on either side of the allowed value ratio. Product 33 at 1.00 serves as a second source
// and a further target. Stocks are zero because the rule moves nothing by itself.
class BOProdutoTransferenciaTest : public EstoqueDeTeste {
protected:
    void SetUp() override
    {
        EstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        produto(30, 0, 0, 60.0);
        produto(31, 0, 0, 19.0);
        produto(32, 0, 0, 21.0);
        produto(33, 0, 0, 1.0);
        bo.setObBOSistema(&sistema);
    }

    // Starts from Default() and does not save. A code or factor of 0 means "not given", which the
    // queries below use.
    VOProdutoTransferencia& nova(int32_t baixa, int32_t entrada, int fator, bool automatica)
    {
        VOProdutoTransferencia& vo = bo.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_ProdutoBaixa = baixa;
        vo.Cd_ProdutoEntrada = entrada;
        vo.Qt_FatorMultiplicacao = Currency::deInteiro(fator);
        vo.Ic_TransferenciaAutomatica = automatica;
        return vo;
    }

    BOProdutoTransferencia bo;
};

// A box of 60.00 into 12 bottles: at 19.00 the bottles are worth 228.00, a
// ratio of 3.8; at 21.00, 252.00 and 4.2.
TEST_F(BOProdutoTransferenciaTest, RazaoDeValorAcimaDeQuatroERecusada)
{
    nova(30, 31, 12, false);
    esperarValidacao(bo, "BOProdutoTransferencia", teste::Inclusao, {});
    // The ratio is factor x target price / box price, so the price alone tips it over here. The
    // message shows both amounts with two decimals and a decimal comma.
    nova(30, 32, 12, false);
    esperarValidacao(bo, "BOProdutoTransferencia", teste::Inclusao,
                     {") Erro no fator de transferencia, valor baixa: 60,00. Valor total da entrada: 252,00"});
    // A query does not weigh the factor; a target the company lacks is invalid.
    nova(30, 99, 0, false);
    esperarValidacao(bo, "BOProdutoTransferencia", teste::Consulta, {") Produto entrada inválido"});
    nova(98, 31, 0, false);
    esperarValidacao(bo, "BOProdutoTransferencia", teste::Consulta, {") Produto baixa inválido"});
    // The same missing box 98 is accepted once the rule is automatic, because such a query looks
    // for the rule by its target.
    nova(98, 31, 0, true);
    esperarValidacao(bo, "BOProdutoTransferencia", teste::Consulta, {});
}

TEST_F(BOProdutoTransferenciaTest, SalvarAutomaticaDeixaSoElaAutomatica)
{
    // The first two rules are automatic and each shares one product with the rule saved below: the
    // box 30, or the target 32. Both must lose the mark. The third is manual from the start.
    regra(30, 31, 12);
    regra(33, 32, 1);
    regra(30, 33, 60, false);
    // Value check: 2 x 21.00 / 60.00 = 0.7, well under the limit, so the save goes through.
    nova(30, 32, 2, true);
    bo.Salvar();
    EXPECT_FALSE(automatica(30, 31));
    EXPECT_FALSE(automatica(33, 32));
    EXPECT_TRUE(automatica(30, 32));

    // The box is left out on purpose; the automatic rule for target 32 must supply it. Were 33 to
    // 32 still automatic, two rules would fit.
    nova(0, 32, 0, true);
    EXPECT_EQ(bo.Consultar().Cd_ProdutoBaixa, 30);
    // Counts the rules that leave box 30, towards 31, 33 and 32, automatic or not; the rule from
    // 33 to 32 is not among them.
    nova(30, 0, 0, false);
    EXPECT_EQ(bo.QuantidadeProdutoTransferencia(), 3);
}

}  // namespace
