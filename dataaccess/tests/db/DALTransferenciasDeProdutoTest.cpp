/*
 * Checks three table accesses that depend on products: the transfer rules between products, the
 * items of package transfers and the special price conditions. The fixtures share one set of
 * products spread over two companies, so that a query that forgets the company can show up. Each
 * has a helper that resets the record held by dal and fills in a search key; the test then calls a
 * member and reads that record, the error number or the table itself. As the helpers return a
 * reference to dal's record, a variable such as vo follows each later reset and lookup.
 */
#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
#include "DALCondEspecialPreco.h"
#include "DALItemTransfEmbalagem.h"
#include "DALProdutoTransferencia.h"

namespace {

using teste::erroDe;
using teste::numeroDoErro;

// Products 10 to 13 of company 1 and 20, 21 of company 2.
void produtosDeDuasEmpresas(db::Connection& con)
{
    produtos::cadastrosBasicos(con);
    produtos::empresa(con, 2);
    for (int32_t codigo : {10, 11, 12, 13})
        produtos::inserir(con, produtos::produto(codigo, 0));
    for (int32_t codigo : {20, 21}) {
        // The product is built for company 1, so its company has to be replaced before the insert.
        produtos::Produto p = produtos::produto(codigo, 0);
        p.empresa = 2;
        produtos::inserir(con, p);
    }
}

class DALProdutoTransferenciaTest : public BancoComDAL<DALProdutoTransferencia> {
protected:
    void dados() override
    {
        produtosDeDuasEmpresas(sistema.ConnectionDb());
        // Source 10 has two targets, 11 automatically and 12 by hand. Target 11 has two sources,
        // 10 automatically and 13 by hand. These overlaps let the tests tell a search by source
        // from one by target, and show whether the flag counts.
        regra(1, 10, 11, 12, true);
        regra(1, 10, 12, 6, false);
        regra(1, 13, 11, 2, false);
        regra(2, 20, 21, 24, true);
    }

    void regra(int32_t empresa, int32_t baixa, int32_t entrada, int fator, bool automatica)
    {
        produtos::inserirRegra(sistema.ConnectionDb(), empresa, baixa, entrada, fator, automatica);
    }

    // The flag is part of the search when the source is 0, so every test has to state it.
    VOProdutoTransferencia& busca(int32_t empresa, int32_t baixa, int32_t entrada, bool automatica)
    {
        VOProdutoTransferencia& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_ProdutoBaixa = baixa;
        vo.Cd_ProdutoEntrada = entrada;
        vo.Ic_TransferenciaAutomatica = automatica;
        return vo;
    }

    // Reads the flag from the table rather than through dal, so checking it leaves the record
    // alone. The query is given no company; the pairs asked for here each occur in one company
    // only.
    bool automatica(int32_t baixa, int32_t entrada)
    {
        return ler(produtos::sqlAutomatica(baixa, entrada), QStringLiteral("v")).paraLong() != 0;
    }
};

TEST_F(DALProdutoTransferenciaTest, ConsultaPelaChaveOuPeloProdutoDeEntrada)
{
    // The whole key, whatever the flag: the row's flag replaces it.
    busca(1, 10, 12, true);
    // The row found has factor 6 and is not automatic, so the true given above turns false.
    EXPECT_EQ(dal.Consultar().Qt_FatorMultiplicacao, Currency::deInteiro(6));
    EXPECT_FALSE(dal.ObVO().Ic_TransferenciaAutomatica);

    // The automatic rule of the target fills the source.
    busca(1, 0, 11, true);
    // Two rules lead to 11; the flag picks the one from source 10 and not the manual one from 13.
    EXPECT_EQ(dal.Consultar().Cd_ProdutoBaixa, 10);
    busca(1, 0, 12, true);
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::RegistroNaoEncontrado);
    // The rule from 10 to 12 is manual: searching for an automatic one failed just above, and with
    // the flag off it is found.
    busca(1, 0, 12, false);
    EXPECT_EQ(dal.Consultar().Cd_ProdutoBaixa, 10);

    // A source without a target is no look-up.
    for (const bool restaurar : {false, true}) {
        busca(1, 10, 0, false);
        EXPECT_EQ(numeroDoErro([&] { dal.Consultar(restaurar); }), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(dal.ObVO().Cd_ProdutoBaixa, restaurar ? 0 : 10);
    }
}

TEST_F(DALProdutoTransferenciaTest, ExisteNaoTocaORegistro)
{
    // The flag counts here as it does in Consultar: the only rule for target 12 is manual. A match
    // gives true but doesn't fill in the source, which stays 0.
    busca(1, 0, 12, true);
    EXPECT_FALSE(dal.Existe());
    busca(1, 0, 12, false);
    EXPECT_TRUE(dal.Existe());
    EXPECT_EQ(dal.ObVO().Cd_ProdutoBaixa, 0);
    busca(1, 10, 0, false);
    EXPECT_EQ(numeroDoErro([&] { dal.Existe(); }), ErroNumero::ChaveNaoInformada);
}

TEST_F(DALProdutoTransferenciaTest, QuantidadeDeRegrasDoProdutoDeBaixa)
{
    // Target 99 belongs to no rule and isn't used in the count. Source 10 has two rules, and the
    // record takes the target of one of them; which one is left open.
    busca(1, 10, 99, false);
    EXPECT_EQ(dal.QuantidadeProdutoTransferencia(), 2);
    EXPECT_TRUE(dal.ObVO().Cd_ProdutoEntrada == 11 || dal.ObVO().Cd_ProdutoEntrada == 12);

    // Product 12 is only ever a target, so the count is 0 and the record keeps its 99. Source 0
    // also gives 0, where Consultar would refuse an incomplete key.
    busca(1, 12, 99, true);
    EXPECT_EQ(dal.QuantidadeProdutoTransferencia(), 0);
    EXPECT_EQ(dal.ObVO().Cd_ProdutoEntrada, 99);
    busca(1, 0, 99, true);
    EXPECT_EQ(dal.QuantidadeProdutoTransferencia(), 0);
}

// Source 13 and target 12 lose the flag in the same company only; a rule
// sharing neither keeps it.
TEST_F(DALProdutoTransferenciaTest, LimparAutomaticaDaOrigemEDoDestino)
{
    // Every rule is made automatic first, so that both a lost and a kept flag can be seen. The
    // rule from 13 to 11 shares the source and the one from 10 to 12 shares the target; the one
    // from 10 to 11 shares neither.
    executar(QStringLiteral("UPDATE ProdutoTransferencia SET Ic_TransferenciaAutomatica = 1"));
    busca(1, 13, 12, true);
    dal.LimparTransferenciaAutomaticaProduto();
    EXPECT_FALSE(automatica(13, 11));
    EXPECT_FALSE(automatica(10, 12));
    EXPECT_TRUE(automatica(10, 11));
    EXPECT_TRUE(automatica(20, 21));
}

TEST_F(DALProdutoTransferenciaTest, IncluirAlterarExcluir)
{
    // vo is dal's record, so the second Incluir sends the same key again and is refused. The
    // factor is then changed from 2.5 to 3 under that key.
    VOProdutoTransferencia& vo = busca(1, 12, 13, false);
    vo.Qt_FatorMultiplicacao = Currency::deDouble(2.5);
    dal.Incluir();
    EXPECT_EQ(numeroDoErro([&] { dal.Incluir(); }), ErroNumero::ViolacaoIntegridade);
    vo.Qt_FatorMultiplicacao = Currency::deInteiro(3);
    dal.Alterar();
    // The reset clears the factor, so the 3 read next comes from the table.
    busca(1, 12, 13, false);
    EXPECT_EQ(dal.Consultar().Qt_FatorMultiplicacao, Currency::deInteiro(3));
    dal.Excluir();
    EXPECT_FALSE(dal.Existe());
}

class DALItemTransfEmbalagemTest : public BancoComDAL<DALItemTransfEmbalagem> {
protected:
    void dados() override
    {
        produtosDeDuasEmpresas(sistema.ConnectionDb());
        // Both companies get stock entries 1 and 2, the codes that item() puts in every record.
        // Without them the database would refuse the inserts.
        for (int32_t codigo : {1, 2})
            produtos::inserir(sistema.ConnectionDb(), produtos::lancamento(codigo, 10, produtos::dia(5), SaidaVendas, 1));
        produtos::Lancamento outra = produtos::lancamento(1, 20, produtos::dia(5), SaidaVendas, 1);
        outra.empresa = 2;
        produtos::inserir(sistema.ConnectionDb(), outra);
        outra.codigo = 2;
        produtos::inserir(sistema.ConnectionDb(), outra);
    }

    VOItemTransfEmbalagem& item(int32_t empresa, int32_t numero, int32_t baixa, int32_t entrada)
    {
        VOItemTransfEmbalagem& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Transferencia = numero;
        vo.Cd_ProdutoBaixa = baixa;
        vo.Cd_ProdutoEntrada = entrada;
        vo.Cd_LancamentoCardexBaixa = 1;
        vo.Cd_LancamentoCardexEntrada = 2;
        vo.Qt_UnidadeBaixa = 1;
        vo.Qt_UnidadeEntrada = 12;
        return vo;
    }
};

TEST_F(DALItemTransfEmbalagemTest, ChaveSeparaAsEmpresasEDataNaoEGravada)
{
    // Both companies use transfer number 7. The second insert must not collide with the first, and
    // the lookup for company 1 must return 12 units, not the 24 of company 2.
    item(1, 7, 10, 11);
    dal.Incluir();
    item(2, 7, 20, 21).Qt_UnidadeEntrada = 24;
    dal.Incluir();

    // Quantity and products are cleared so that the lookup has to fill them. The date is set to a
    // day of its own and must survive, because no column supplies it.
    VOItemTransfEmbalagem& vo = item(1, 7, 0, 0);
    vo.Qt_UnidadeEntrada = 0;
    vo.Dt_Transferencia = produtos::dia(9);
    dal.Consultar();
    EXPECT_DOUBLE_EQ(vo.Qt_UnidadeEntrada, 12);
    EXPECT_EQ(vo.Cd_ProdutoBaixa, 10);
    EXPECT_EQ(vo.Dt_Transferencia, produtos::dia(9));

    item(0, 7, 0, 0);
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::ChaveNaoInformada);
}

TEST_F(DALItemTransfEmbalagemTest, LancamentoOuProdutoInexistenteERecusadoPeloBanco)
{
    item(1, 8, 10, 11).Cd_LancamentoCardexEntrada = 0;  // written as Null
    // The test asks only for some error, not a certain number. The count at the end shows that
    // neither attempt left a row. Entry 77, used in the second one, doesn't exist.
    EXPECT_NE(numeroDoErro([&] { dal.Incluir(); }), 0);
    item(1, 8, 10, 11).Cd_LancamentoCardexBaixa = 77;
    EXPECT_NE(numeroDoErro([&] { dal.Incluir(); }), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM ItemTransfEmbalagem"), QStringLiteral("n")).paraLong(), 0);
}

class DALCondEspecialPrecoTest : public BancoComDAL<DALCondEspecialPreco> {
protected:
    void dados() override { produtosDeDuasEmpresas(sistema.ConnectionDb()); }

    // The key is the company, always 1 here, with the customer and the product; the condition's
    // kind and value start from the reset record.
    VOCondEspecialPreco& condicao(int32_t cliente, int32_t produto)
    {
        VOCondEspecialPreco& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Cliente(cliente);
        vo.setCd_Produto(produto);
        return vo;
    }
};

// The stored special price is the customers' recomputation's: neither read
// nor rewritten here.
TEST_F(DALCondEspecialPrecoTest, PrecoGuardadoNaoEMexido)
{
    VOCondEspecialPreco& vo = condicao(500, 10);
    vo.Tp_Condicao = Tp_CondicaoDescontoPercentual;
    vo.Vl_Alteracao = Currency::deInteiro(5);
    dal.Incluir();
    // The price is put in with plain SQL, since the record's own insert doesn't write it. 9.5 must
    // still be there after the Alterar below, which changes the kind and value of the same row.
    executar(QStringLiteral("UPDATE CondEspecialPreco SET Vl_Preco = 9.5"));

    condicao(500, 10);
    EXPECT_EQ(dal.Consultar().Tp_Condicao, Tp_CondicaoDescontoPercentual);
    vo.Tp_Condicao = Tp_CondicaoPrecoFixo;
    vo.Vl_Alteracao = Currency::deInteiro(7);
    dal.Alterar();
    condicao(500, 10);
    EXPECT_EQ(dal.Consultar().Vl_Alteracao, Currency::deInteiro(7));
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Vl_Preco FROM CondEspecialPreco"), QStringLiteral("Vl_Preco")).paraDouble(),
                     9.5);

    condicao(0, 10);
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::ChaveNaoInformada);
    // Customer 501 has no condition, so a complete key gives a missing row, while customer 0 above
    // is refused as no key.
    condicao(501, 10);
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(CondEspecialPreco)"));
    // Product 99 isn't among those inserted, so the database refuses the condition.
    EXPECT_EQ(numeroDoErro([&] { condicao(500, 99); dal.Incluir(); }), ErroNumero::ViolacaoIntegridade);
}

}  // namespace
