/*
 * Checks stock movements from the call on BOCardex down to the product, the counter and the stored
 * row. A test creates products, fills the movement through movimento() and calls Incluir, Alterar
 * or Excluir, then compares stock, average cost, codes and recorded events. The argument of
 * Incluir decides what a shortage does: true refuses the sale or first opens a box, false lets the
 * stock go negative. The last test runs a table of validation rules without storing anything.
 */
#include "EstoqueDeTeste.h"

#include "../ValidacaoEsperada.h"
#include "BOCardex.h"
#include "Data.h"
#include "ErroLancado.h"

namespace {

using produtos::dia;
using teste::numeroDoErro;

// Holds one BOCardex and the list of events it raises; consecutive movements in a test share that
// object.
class BOCardexTest : public EstoqueDeTeste {
protected:
    void SetUp() override
    {
        EstoqueDeTeste::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself.
        if (IsSkipped())
            return;
        cardex.setObBOSistema(&sistema);
        // Connected before a test does anything, so the list holds the events from the first call
        // on.
        gravarEventos(cardex, eventos);
    }

    // Fills the object's own record and returns a reference to it, so a second call replaces the
    // first movement.
    VOCardex& movimento(int32_t produto, No_TipoEstoqueEnum tipo, double quantidade, double unitario = 0,
                        double icms = 0, const QDateTime& data = dia(5))
    {
        VOCardex& vo = cardex.ObVO();
        // Clears what the previous movement left, its code included, before the new values go in.
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = produto;
        vo.Dt_Emissao = data;
        vo.setNm_Doc(QStringLiteral("CF-1"));
        vo.No_Tipo = tipo;
        vo.Qt_Unidade = quantidade;
        vo.Vl_Unitario = unitario;
        vo.Tx_Icms = Currency::deDouble(icms);
        return vo;
    }

    BOCardex cardex;
    QStringList eventos;
};

// 20 units at 4.00 (credit 0.60) receive 10 at 5.00 with 17 % ICMS: stock 30,
// cost (80 + 50) / 30 = 4.333333, credit (12 + 8.5) / 30 = 0.683333.
TEST_F(BOCardexTest, EntradaAplicadaAoProdutoEGravadaComOSaldo)
{
    produto(10, 20, 4.0, 0, 0.6);
    // The counter holds the next code to give out: the entry takes 41 and leaves 42.
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)"));
    // 17 % of 5.00 is 0.85 a unit, the 8.50 of credit that ten units bring in.
    movimento(10, EntradaCompras, 10, 5.0, 17);
    cardex.Incluir(false);

    EXPECT_EQ(cardex.ObVO().Cd_LancamentoCardex, 41);
    EXPECT_EQ(contador(QStringLiteral("Cd_LancamentoCardex")).paraLong(), 42);
    EXPECT_DOUBLE_EQ(estoque(10), 30);
    // The product's averages are compared at four decimals, the movement's own row at six.
    EXPECT_EQ(Currency::deDouble(doProduto(10, "Vl_CustoMedio")), Currency::deDouble(4.3333));
    EXPECT_EQ(Currency::deDouble(doProduto(10, "Vl_CredIcmsMedio")), Currency::deDouble(0.6833));
    EXPECT_NEAR(ler(QStringLiteral("SELECT Vl_CustoMedio AS v FROM Cardex WHERE Cd_LancamentoCardex = 41")).paraDouble(),
                4.333333, 1e-6);
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE Cd_LancamentoCardex = 41")).paraDouble(),
                     30);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// Another station took code 41 behind the counter's back: the entry collides
// on it, draws the next code and lands there. The row under 41 stays as it
// was and the product's stock moves once.
TEST_F(BOCardexTest, CodigoJaTomadoPassaAoProximo)
{
    produto(10, 20);
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)"));
    // Written straight into the table, so the counter still offers 41.
    produtos::inserir(con(), produtos::lancamento(41, 10, dia(4), EntradaCompras, 7));
    const QString sqlDo41 = QStringLiteral("SELECT * FROM Cardex WHERE Cd_LancamentoCardex = 41");
    // A copy of the whole row, to show later that no column of it changed.
    const std::vector<Variant> ocupada = linha(sqlDo41);
    movimento(10, SaidaVendas, 3);
    cardex.Incluir(false);

    EXPECT_EQ(cardex.ObVO().Cd_LancamentoCardex, 42);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Tipo AS v FROM Cardex WHERE Cd_LancamentoCardex = 42")).paraLong(),
              SaidaVendas);
    EXPECT_EQ(linha(sqlDo41), ocupada);
    EXPECT_EQ(lancamentos(10), 2);
    EXPECT_EQ(contador(QStringLiteral("Cd_LancamentoCardex")).paraLong(), 43);
    // 20 - 3; a stock update kept from the refused first try would have left 14.
    EXPECT_DOUBLE_EQ(estoque(10), 17);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// Before the stock-control start nothing is written, yet the insert reports
// success; on the start day itself the entry counts.
TEST_F(BOCardexTest, LancamentoAnteriorAoInicioDoControleNaoEGravado)
{
    produto(10, 20);
    empresa().Dt_InicialContEstoque = dia(5);
    // The last second of the day before the start, so the limit is checked at its edge.
    movimento(10, SaidaVendas, 3, 0, 0, dia(4, 3, 2024, QTime(23, 59, 59)));
    cardex.Incluir();
    EXPECT_DOUBLE_EQ(estoque(10), 20);
    EXPECT_EQ(lancamentos(10), 0);
    // No code was drawn for the entry that was not written.
    EXPECT_EQ(contador(QStringLiteral("Cd_LancamentoCardex")).paraLong(), 1);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});

    movimento(10, SaidaVendas, 3, 0, 0, dia(5));
    cardex.Incluir();
    EXPECT_DOUBLE_EQ(estoque(10), 17);
    EXPECT_EQ(lancamentos(10), 1);
}

// Units (10) hold 3; a box (20) of 12 holds 10. Selling 5 units is refused
// once, a transfer of R((5 - 3) / 12) + 1 = 1 box follows, and the sale goes
// through with a fresh code: units 3 + 12 - 5 = 10, boxes 9.
TEST_F(BOCardexTest, FaltaDeEstoqueTransfereUmaEmbalagemETentaDeNovo)
{
    produto(10, 3, 0, 1.5);
    produto(20, 10, 12.0, 15.0);
    empresa().Tx_MargemTransferenciaEmbalagemMaxima = Currency::deInteiro(5);
    empresa().Tx_MargemTransferenciaEmbalagemMinima = Currency::deDouble(0.7);
    // One unit of product 20 opens into 12 units of product 10.
    regra(20, 10, 12);
    movimento(10, SaidaVendas, 5);
    cardex.Incluir(true);

    EXPECT_DOUBLE_EQ(estoque(10), 10);
    EXPECT_DOUBLE_EQ(estoque(20), 9);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemTransfEmbalagem WHERE Cd_ProdutoBaixa = 20 "
                                    "AND Cd_ProdutoEntrada = 10 AND Qt_UnidadeBaixa = 1 AND Qt_UnidadeEntrada = 12")),
              1);
    // The transfer writes two movements, one for the box that leaves and one for the units that
    // enter.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Nm_Doc = 'TRANSF.EMBAL.'")), 2);
    // The box leaves at its average cost, 12.00; the units enter at 1.00 each.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Vl_Unitario AS v FROM Cardex WHERE No_Tipo = 13")).paraDouble(), 1.0);
    // Read after the call, since the sale is stored under a code drawn after the refusal.
    const int32_t codigo = cardex.ObVO().Cd_LancamentoCardex;
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE Cd_LancamentoCardex = %1").arg(codigo))
                         .paraDouble(),
                     10);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Tipo AS v FROM Cardex WHERE Cd_LancamentoCardex = %1").arg(codigo)).paraLong(),
              SaidaVendas);
    // The transfer's own movements raise nothing on this object.
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// With no transfer rule between products the shortage has no remedy, so the error reaches the
// caller and neither stock, movement nor event remains.
TEST_F(BOCardexTest, SemTransferenciaAutomaticaAFaltaChegaAoChamador)
{
    produto(10, 3);
    movimento(10, SaidaVendas, 5);
    const Erro e = teste::erroDe([&] { cardex.Incluir(true); });
    EXPECT_EQ(e.numero(), ErroNumero::EstoqueInsuficiente);
    EXPECT_EQ(e.descricao(), QStringLiteral("Estoque insuficiente, quantidade disponível: 3,0"));
    // The source names the path of the error from the inner method to the outer one.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALCardex.AtualizarEstoqueProduto -> BOCardex.Incluir")))
        << e.fonte().toStdString();
    EXPECT_DOUBLE_EQ(estoque(10), 3);
    EXPECT_EQ(lancamentos(10), 0);
    EXPECT_TRUE(eventos.isEmpty());
}

// Let through short, the sale leaves -2; the transfer then works from that
// stock: R((5 + 2) / 12) + 1 = 2 boxes, 24 units, so 22.
TEST_F(BOCardexTest, VendaPermitidaNegativaDisparaATransferenciaDepois)
{
    produto(10, 3, 0, 1.5);
    produto(20, 10, 12.0, 15.0);
    empresa().Tx_MargemTransferenciaEmbalagemMaxima = Currency::deInteiro(5);
    regra(20, 10, 12);
    movimento(10, SaidaVendas, 5);
    cardex.Incluir(false);
    // The sale's row keeps the balance of its own moment, -2, although the transfer then lifts the
    // stock to 22.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE No_Tipo = 20")).paraDouble(), -2);
    EXPECT_DOUBLE_EQ(estoque(10), 22);
    EXPECT_DOUBLE_EQ(estoque(20), 8);
}

// Stock follows inserts and deletions, not updates. The sale of 5 leaves 15, the change to 9 moves
// nothing, and the deletion gives back the stored 9: 15 + 9 = 24, not the original 20.
TEST_F(BOCardexTest, AlterarNaoMexeNoEstoqueEExcluirDevolve)
{
    produto(10, 20);
    movimento(10, SaidaVendas, 5);
    cardex.Incluir();
    EXPECT_DOUBLE_EQ(estoque(10), 15);
    cardex.ObVO().Qt_Unidade = 9;
    cardex.Alterar();
    EXPECT_DOUBLE_EQ(estoque(10), 15);
    cardex.Excluir();
    EXPECT_DOUBLE_EQ(estoque(10), 24) << "the stored 9 comes back";
    EXPECT_EQ(lancamentos(10), 0);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("RegistroIncluido"), QStringLiteral("RegistroAlterado"),
                                    QStringLiteral("RegistroExcluido")}));
}

// Runs the rules by edit type: the company is needed even for a query, the code is not needed on
// insert, and the date does not matter on deletion. Omitido applies all three.
TEST_F(BOCardexTest, Validacao)
{
    using namespace teste;
    // The texts start at the parenthesis, because the number before it depends on the failure's
    // place in the message.
    const QString empresaTexto = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
    const QString codigo = QStringLiteral(") É obrigatório informar o código de lançamento do kardex");
    const QString data = QStringLiteral(") É obrigatório informar data de lançamento do kardex");
    struct Caso {
        int32_t empresa, lancamento;
        QDateTime emissao;
        Tp_EdicaoEnum tipo;
        QStringList itens;
    };
    // The last day refused by the date rule's cases; a zero date fails in the same way.
    const QDateTime em1999 = dia(31, 12, 1999);
    const Caso casos[] = {
        {0, 5, dia(5), Consulta, {empresaTexto}},
        {1, 0, dia(5), Consulta, {codigo}},
        {1, 0, dia(5), Inclusao, {}},
        {1, 5, em1999, Inclusao, {data}},
        {1, 5, Data::zero(), Alteracao, {data}},
        {1, 5, em1999, Exclusao, {}},
        {0, 0, em1999, Omitido, {empresaTexto, codigo, data}},
    };
    for (const Caso& c : casos) {
        // One record serves all cases, so each of the three fields under test is set every time.
        VOCardex& vo = cardex.ObVO();
        vo.Cd_PessoaUsuaria = c.empresa;
        vo.Cd_LancamentoCardex = c.lancamento;
        vo.Dt_Emissao = c.emissao;
        esperarValidacao(cardex, "BOCardex", c.tipo, c.itens);
    }
}

}  // namespace
