/*
 * Runs the sales invoice line's business object against a test database, from the rules for each
 * edit type to the Cardex entry that a stock-lowering line creates, rewrites on update and takes
 * away on delete. The linha helper resets the fixture's single record and fills it again, the
 * object is called, and results are read from that record and from the tables. Ic_BaixarEstoque on
 * the line itself decides whether the ledger is involved. Resetting the record also drops its link
 * to an entry, which two of the tests depend on.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"

namespace {

using teste::esperarValidacao;

const QDateTime dia = Data::civil(QDate(2024, 3, 5));

// Goods 10 "Óleo" (nature 1 states ICMS ST; an earlier ST base of 10.00 per
// unit at 17 %) with 50 in stock, goods 12 of nature 2 (no ST) carrying the
// same earlier ST, goods 11 no longer sold and fuel 30; invoice 1520 of type 1.
class BOItemNotaSaidaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The sequence starts at 41, so the first entry of a test has that key. Products 11 and 30
        // are given no nature.
        for (const char* sql :
             {"INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST) VALUES (1, 'ST', 1)",
              "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST) VALUES (2, 'REVENDA', 0)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Qt_Estoque, "
              "Vl_BaseCalculoIcmsStAnterior, Tx_IcmsStAnterior) VALUES (1, 10, 'Óleo', 1, 1, 50, 10, 17)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, "
              "Vl_BaseCalculoIcmsStAnterior, Tx_IcmsStAnterior) VALUES (1, 12, 'Filtro', 1, 2, 10, 17)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Ic_Ativo) "
              "VALUES (1, 11, 'Aditivo', 1, 0)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
              "VALUES (1, 30, 'Diesel', 1, 1)",
              "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)",
              "INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota) VALUES (1, 1, 1520)"})
            executar(QString::fromUtf8(sql));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        item.setObBOSistema(&sistema);
    }

    // Returns the object's own record, so later changes through the reference reach the next call.
    // Default puts Cd_LancamentoCardex back to 0: calling linha again for a stored line gives a
    // record that no longer knows its entry.
    VOItemNotaSaida& linha(int32_t produto, double quantidade, int preco, bool baixarEstoque, uint8_t numero = 3)
    {
        VOItemNotaSaida& vo = item.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_TipoNF(1);
        vo.No_Nota = 1520;
        vo.No_Item = numero;
        vo.setCd_Produto(produto);
        vo.Qt_Unidade = quantidade;
        vo.Vl_UnitVenda = Currency::deInteiro(preco);
        vo.Dt_Emissao = dia;
        vo.Cd_CfopItem = QStringLiteral("5102");
        vo.Ic_BaixarEstoque = baixarEstoque;
        return vo;
    }

    Variant doLancamento(int32_t chave, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cardex WHERE Cd_LancamentoCardex = %2").arg(QLatin1String(campo)).arg(chave));
    }
    long lancamentos() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex")).paraLong(); }
    // The product's stock, as opposed to the running stock kept on each ledger entry.
    double estoque(int32_t produto)
    {
        return ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = %1").arg(produto)).paraDouble();
    }

    BOItemNotaSaida item;
};

// The rules in their order, for every edit type.
TEST_F(BOItemNotaSaidaTest, RegrasPorTipoDeEdicao)
{
    // Fuel is refused only when the line lowers stock, and that failure comes ahead of the others.
    // A zero quantity or price fails, while -2 and -5 pass.
    const QString combustivel = QStringLiteral(") Não é permitido venda de combustível através de nota fiscal");
    const QString semProduto = QStringLiteral(") É obrigatório informar o produto");
    const QString quantidade = QStringLiteral(") Quantidade inválida");
    const QString preco = QStringLiteral(") Preço unitário de venda inválido");
    const QString inativo = QStringLiteral(") Venda não permitida, produto inativo");
    // An empty falhas means the line must pass. Omitido checks an empty line as an insertion does
    // but lets an inactive product through. A query or a delete accepts even an empty line.
    const struct {
        const char* nome;
        int32_t produto;
        double quantidade;
        int preco;
        bool baixarEstoque;
        Tp_EdicaoEnum tipo;
        QStringList falhas;
    } casos[] = {
        {"linha vazia nova", 0, 0, 0, false, teste::Inclusao, {semProduto, quantidade, preco}},
        {"linha vazia sem tipo", 0, 0, 0, false, teste::Omitido, {semProduto, quantidade, preco}},
        {"linha vazia consultada", 0, 0, 0, false, teste::Consulta, {}},
        {"linha vazia excluida", 0, 0, 0, false, teste::Exclusao, {}},
        {"produto sem linha", 99, 1, 5, false, teste::Alteracao, {") Produto inválido"}},
        {"combustivel com baixa vem primeiro", 30, 0, 5, true, teste::Alteracao, {combustivel, quantidade}},
        {"combustivel sem baixa", 30, 1, 5, false, teste::Inclusao, {}},
        {"negativos passam", 10, -2, -5, false, teste::Inclusao, {}},
        {"inativo incluido", 11, 1, 5, false, teste::Inclusao, {inativo}},
        {"inativo alterado", 11, 1, 5, false, teste::Alteracao, {}},
        {"inativo sem tipo", 11, 1, 5, false, teste::Omitido, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        linha(c.produto, c.quantidade, c.preco, c.baixarEstoque);
        esperarValidacao(item, "BOItemNotaSaida", c.tipo, c.falhas);
    }
}

// Invoice 1520, line 3: a kind-20 entry of the line's quantity, named after
// the invoice and the line, linked to the line; the product's stock goes
// down by it.
TEST_F(BOItemNotaSaidaTest, LinhaQueBaixaEstoqueGravaSeuLancamento)
{
    // The reference stays in use to the end of the test: the object writes the new key into it,
    // and the quantity is changed through it later.
    VOItemNotaSaida& vo = linha(10, 3, 20, true);
    item.Incluir();
    ASSERT_EQ(vo.Cd_LancamentoCardex, 41);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemNotaSaida WHERE No_Item = 3")).paraLong(), 41);
    EXPECT_EQ(doLancamento(41, "Nm_Doc").paraString(), QStringLiteral("NF-1520-3"));
    EXPECT_EQ(doLancamento(41, "No_Tipo").paraLong(), SaidaVendas);
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Unidade").paraDouble(), 3);
    // 50 seeded less the 3 sold.
    EXPECT_DOUBLE_EQ(estoque(10), 47);

    // The update rewrites the entry from the line as it now stands, on
    // another item object (a screen editing a stored line), keeping the
    // running stock the ledger worked out.
    executar(QStringLiteral("UPDATE Cardex SET Nm_Doc = 'NF001.520' WHERE Cd_LancamentoCardex = 41"));
    BOItemNotaSaida outro;
    outro.setObBOSistema(&sistema);
    outro.setObVO(item.ObVOCompartilhado());
    // outro shares this record, so the 4 reaches its update.
    vo.Qt_Unidade = 4;
    outro.Alterar();
    EXPECT_EQ(doLancamento(41, "Nm_Doc").paraString(), QStringLiteral("NF-1520-3"));
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Unidade").paraDouble(), 4);
    // Remains at 47, although 50 - 4 would be 46.
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Estoque").paraDouble(), 47);

    // The delete takes the row and then its entry.
    item.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida")).paraLong(), 0);
    EXPECT_EQ(lancamentos(), 0);
}

// The lines an invoice of coupons adds: no entry, no link.
TEST_F(BOItemNotaSaidaTest, LinhaQueNaoBaixaEstoqueNaoTocaOKardex)
{
    // With Ic_BaixarEstoque false, insertion, update and deletion all leave the ledger alone, so
    // the product keeps its 50 units and the link is stored as Null.
    VOItemNotaSaida& vo = linha(10, 3, 20, false);
    item.Incluir();
    vo.Qt_Unidade = 5;
    item.Alterar();
    EXPECT_EQ(lancamentos(), 0);
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemNotaSaida WHERE No_Item = 3")).ehNull());
    EXPECT_DOUBLE_EQ(estoque(10), 50);
    item.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida")).paraLong(), 0);
}

// A line marked as lowering stock must have an entry to delete. When it has none, Excluir raises a
// validation error and does not pass over it.
TEST_F(BOItemNotaSaidaTest, LinhaQueBaixaEstoqueSemLancamentoNaoSeExclui)
{
    linha(10, 3, 20, false);
    item.Incluir();
    // Refills the record under the same key as the stored line, now with the stock flag on and,
    // after the reset, no entry key.
    VOItemNotaSaida& vo = linha(10, 3, 20, true);
    const Erro e = teste::erroDe([&] { item.Excluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // The chain of sources lists callers last, so this pins the final two steps and leaves open
    // what failed beneath them.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BOItemNotaSaida.BaixarEstoque -> BOItemNotaSaida.Excluir")))
        << e.fonte().toStdString();
    EXPECT_EQ(vo.Cd_LancamentoCardex, 0);
}

// 3 units of a product whose earlier ST base is 10.00 at 17 %: 30.00 and
// 5.10 when its nature states ST, 0 when it does not.
TEST_F(BOItemNotaSaidaTest, IcmsStAnteriorDoProdutoPelaQuantidade)
{
    // The amounts are the quantity times the product's base, 3 x 10 = 30, and 17 % of that, 5.10.
    // Currency() is zero.
    const struct {
        int32_t produto;
        Currency base, valor;
    } casos[] = {{10, Currency::deInteiro(30), Currency::deDouble(5.10)}, {12, Currency(), Currency()}};
    // Both lines stay stored under invoice 1520, so each takes its own number, and the query below
    // finds a line by that number alone.
    uint8_t numero = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        VOItemNotaSaida& vo = linha(c.produto, 3, 20, false, numero);
        // A wrong value put in beforehand: Incluir must replace it, with 30 for product 10 and
        // with 0 for product 12, so whatever the caller typed does not survive.
        vo.Vl_BaseCalculoIcmsStAnterior = Currency::deInteiro(99);
        item.Incluir();
        EXPECT_EQ(vo.Vl_BaseCalculoIcmsStAnterior, c.base);
        EXPECT_EQ(vo.Vl_IcmsStAnterior, c.valor);
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_IcmsStAnterior AS v FROM ItemNotaSaida WHERE No_Item = %1").arg(numero))
                      .paraCurrency(),
                  c.valor);
        ++numero;
    }
}

// ObBOCardex follows the key in the line's record: changing the key is enough for the next access
// to give the matching entry, with no explicit query.
TEST_F(BOItemNotaSaidaTest, LancamentoDaLinhaLidoPelaChave)
{
    linha(10, 3, 20, true);
    item.Incluir();
    // The reset key of 0 yields an empty entry, even though this same object has just written
    // entry 41.
    VOItemNotaSaida& vo = linha(10, 3, 20, false);
    EXPECT_EQ(item.ObBOCardex().ObVO().Cd_LancamentoCardex, 0);
    vo.Cd_LancamentoCardex = 41;
    EXPECT_EQ(item.ObBOCardex().ObVO().Nm_Doc(), QStringLiteral("NF-1520-3"));
    // After a successful read, a key with no row must give an empty entry and not the values of 41
    // left from before.
    vo.Cd_LancamentoCardex = 77;
    EXPECT_EQ(item.ObBOCardex().ObVO().Nm_Doc(), QString()) << "no such entry: an empty one";
}

}  // namespace
