/*
 * Checks BOProduto against the test database: the rules for saving a product, its lookup by bar
 * code, the confirmation asked for ICMS exemption, and the rewriting of the stock ledger, Cardex.
 * Rule tests start from one accepted product and spoil a field or two, so the messages expected
 * belong to that change. Ledger tests insert rows with chosen wrong figures, run the correction
 * from a given day, and read both Cardex and Produto back. The record inside bo carries the
 * company and product code that each call works on, so these are set before it.
 */
#include "EstoqueDeTeste.h"

#include "../ValidacaoEsperada.h"
#include "BOProduto.h"
#include "CaixaMensagemRoteirizada.h"
#include "Connection.h"
#include "ErroLancado.h"

#include <functional>

namespace {

using produtos::dia;
using teste::esperarValidacao;

// Group 1, nature 1, NBM group 3, account 50 (third level) and 51 (first
// level) of company 1, account 60 of company 2 only.
class BOProdutoTest : public EstoqueDeTeste {
protected:
    // Company 2 is created to own account 60, which a product of company 1 must not accept.
    // Account 51 has zeros below its first level and so counts as a higher-level account, while 50
    // is filled down to the third.
    void SetUp() override
    {
        EstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        produtos::empresa(con(), 2);
        executar(QStringLiteral("INSERT INTO GrupoNBM (Cd_GrupoNBM, Nm_GrupoNBM) VALUES (3, 'OLEOS')"));
        executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Nm_ContaContabil, "
                                "Cd_Nivel1, Cd_Nivel2, Cd_Nivel3) VALUES (1, 50, 'VENDAS', 3, 1, 2), "
                                "(1, 51, 'RECEITAS', 3, 0, 0), (2, 60, 'OUTRA', 3, 1, 1)"));
        bo.setObBOSistema(&sistema);
    }

    // A product every rule accepts.
    VOProduto& valido()
    {
        // Returns the object's own record, not a copy, so a change made through the reference is
        // what the next validation sees. Each call starts again from Default(), which leaves the
        // product active: the case without a price relies on that.
        VOProduto& vo = bo.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = 10;
        vo.Nm_Produto = QStringLiteral("OLEO 1L");
        vo.Cd_Unidade = QStringLiteral("UN");
        vo.setCd_GrupoProduto(1);
        vo.setCd_Natureza(1);
        vo.setCd_ContaMargemContribuicao(50);
        vo.No_Tipo = TipoProdutos;
        vo.No_SitTributaria = QStringLiteral("000");
        vo.No_TribIcms = 0;
        vo.Tx_BaseCalculo = Currency::deInteiro(100);
        vo.Tx_Icms = Currency::deInteiro(17);
        vo.Vl_Preco = Currency::deDouble(25.9);
        return vo;
    }

    BOProduto bo;
};

// Every case goes through the rules of a change. An empty list in itens means the product is
// accepted; otherwise the list holds the messages the change must bring, and one fault may bring
// several.
TEST_F(BOProdutoTest, RegrasDeGravacao)
{
    struct Caso {
        const char* nome;
        std::function<void(VOProduto&)> mudar;
        QStringList itens;
    };
    const auto moeda = [](double v) { return Currency::deDouble(v); };
    // Some rows mark limits: a rate of 25 passes, 25.01 does not, and -1 has its own message. With
    // situation 000 a zero base is reported as missing and a base of 50 as not being 100 %, not
    // both at once. An empty situation code is reported as missing and as invalid. A service is
    // let through with 090, and an inactive product may lack a price but not have a negative one.
    const Caso casos[] = {
        {"valido", [](VOProduto&) {}, {}},
        {"sem descricao e unidade", [](VOProduto& v) { v.Nm_Produto = QStringLiteral("  "); v.Cd_Unidade.clear(); },
         {") É obrigatório informar a descrição do produto", ") É obrigatório informar o código da unidade"}},
        {"grupo inexistente", [](VOProduto& v) { v.setCd_GrupoProduto(9); }, {") Grupo de produto inválido"}},
        {"sem grupo", [](VOProduto& v) { v.setCd_GrupoProduto(0); }, {") É obrigatório informar o grupo de produto"}},
        {"NBM existente", [](VOProduto& v) { v.Cd_GrupoNBM = 3; }, {}},
        {"NBM inexistente", [](VOProduto& v) { v.Cd_GrupoNBM = 4; }, {") Grupo NBM inválido"}},
        {"natureza inexistente", [](VOProduto& v) { v.setCd_Natureza(8); }, {") Natureza inválida"}},
        {"conta de outra empresa", [](VOProduto& v) { v.setCd_ContaMargemContribuicao(60); },
         {") Conta margem contribuição inválida"}},
        {"conta de nivel superior", [](VOProduto& v) { v.setCd_ContaMargemContribuicao(51); },
         {") Conta de margem contribuição inválida, é permitido somente contas do último nível"}},
        {"sem conta", [](VOProduto& v) { v.setCd_ContaMargemContribuicao(0); },
         {") É obrigatório informar a conta margem contribuição"}},
        {"CST com branco", [](VOProduto& v) { v.No_SitTributaria = QStringLiteral(" 000"); },
         {") O código de situação tributário (C.S.T) é inválido"}},
        {"servico com CST estranho", [](VOProduto& v) { v.No_Tipo = TipoServicos; v.No_SitTributaria = QStringLiteral("090"); },
         {}},
        {"sem CST nem aliquota",
         [](VOProduto& v) { v.No_SitTributaria.clear(); v.Tx_Icms = Currency(); v.Tx_BaseCalculo = Currency(); },
         {") É obrigatório informar o código de situação tributária (C.S.T)",
          ") O código de situação tributário (C.S.T) é inválido", ") É obrigatório informar a tributação"}},
        {"sem tipo", [](VOProduto& v) { v.No_Tipo = TipoIndefino; }, {") É obrigatório informar o tipo do produto"}},
        {"PIS COFINS ICMS nao informados",
         [](VOProduto& v) { v.No_TribPis = 255; v.No_TribCofins = 255; v.No_TribIcms = 255; },
         {") É obrigatório informar a tributação de PIS", ") É obrigatório informar a tributação de cofins",
          ") É obrigatório informar a tributação de ICMS"}},
        {"000 sem base", [](VOProduto& v) { v.Tx_BaseCalculo = Currency(); },
         {") Para produto tributado é obrigatório informar a base de cálculo do ICMS"}},
        {"000 base 50", [&](VOProduto& v) { v.Tx_BaseCalculo = moeda(50); },
         {") Para produto tributado integralmente a base de cálculo deverá ser 100%"}},
        {"020 sem base", [](VOProduto& v) { v.No_SitTributaria = QStringLiteral("020"); v.Tx_BaseCalculo = Currency(); },
         {") Para produto com redução da base de cálculo é obrigatório informar a base de cálculo do ICMS"}},
        {"060 com base", [&](VOProduto& v) { v.No_SitTributaria = QStringLiteral("060"); v.Tx_BaseCalculo = moeda(10); },
         {") Produto com ICMS cobrado por ST a base de cálculo do ICMS deverá igual a zero"}},
        {"aliquota 0 com base", [](VOProduto& v) { v.Tx_Icms = Currency(); },
         {") É obrigatório informar a alíquota de ICMS"}},
        {"aliquota 25", [&](VOProduto& v) { v.Tx_Icms = moeda(25); }, {}},
        {"aliquota 25,01", [&](VOProduto& v) { v.Tx_Icms = moeda(25.01); }, {") Alíquota de ICMS inválida"}},
        {"aliquota negativa", [&](VOProduto& v) { v.Tx_Icms = moeda(-1); },
         {") Não e permitido alíquota de ICMS negativa"}},
        {"inativo sem preco", [](VOProduto& v) { v.Ic_Ativo = false; v.Vl_Preco = Currency(); }, {}},
        {"ativo sem preco", [](VOProduto& v) { v.Vl_Preco = Currency(); },
         {") É obrigatório informar o preço de venda (Exigencia do Fisco Estadual)"}},
        {"preco negativo", [&](VOProduto& v) { v.Ic_Ativo = false; v.Vl_Preco = moeda(-1); },
         {") Preço de venda inválido"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // valido() rebuilds the record before the change, so no fault carries over from one case
        // to the next.
        c.mudar(valido());
        esperarValidacao(bo, "BOProduto", teste::Alteracao, c.itens);
    }
}

// A query needs the company and the code or the bar code; an insert needs no code.
TEST_F(BOProdutoTest, ConsultaPeloCodigoDeBarras)
{
    // Product 10 holds 7 in stock; the bar code is the only key given besides the company, and the
    // query must fill in the code.
    produtos::Produto p = produtos::produto(10, 7);
    p.codBarras = QStringLiteral("7891");
    produtos::inserir(con(), p);
    VOProduto& vo = bo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_CodBarras = QStringLiteral("7891");
    EXPECT_EQ(bo.Consultar().Cd_Produto, 10);

    // Default() removes the bar code as well as the code, leaving the company alone. The message
    // then asks for the code, without mentioning the bar code as the other way.
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    esperarValidacao(bo, "BOProduto", teste::Consulta, {") É obrigatório informar o código do produto"});
    // With code 0 the same record that a query would refuse is accepted for an insert.
    valido().Cd_Produto = 0;
    esperarValidacao(bo, "BOProduto", teste::Inclusao, {});
}

// Validation itself opens a message box here, so the tests replace it with a scripted one.
// Answering No turns the question into a validation error.
TEST_F(BOProdutoTest, IsencaoDeIcmsPerguntadaSoParaMercadoria)
{
    teste::CaixaMensagemRoteirizada caixa;
    const auto pergunta = [](const char* texto) {
        // The second button of a Yes/No box is No, so pressing Enter without reading does not
        // confirm the exemption.
        return teste::CaixaMensagemRoteirizada::Caixa{QString::fromUtf8(texto), QStringLiteral("Isento Icms"), vbYesNo,
                                                      vbQuestion, vbDefaultButton2};
    };
    const QStringList falha{") Não é permitido tributação isenta para produto"};
    valido().No_TribIcms = 4;
    // The answer has to be queued before the validation, which shows the box while it runs.
    caixa.esperar(pergunta("Tem certeza que esse produto é ISENTO de ICMS?"), vbYes);
    esperarValidacao(bo, "BOProduto", teste::Alteracao, {});
    // The record is unchanged since the Yes, yet the question comes again: an earlier confirmation
    // is not remembered.
    caixa.esperar(pergunta("Tem certeza que esse produto é ISENTO de ICMS?"), vbNo);
    esperarValidacao(bo, "BOProduto", teste::Alteracao, falha);
    // Value 8 takes the same path as 4 with a different wording, and asks on an insert as well as
    // on a change.
    valido().No_TribIcms = 8;
    caixa.esperar(pergunta("Tem certeza que esse produto é NÃO TRIBUTADO ICMS?"), vbNo);
    esperarValidacao(bo, "BOProduto", teste::Inclusao, falha);
    // A service with the same value 4 passes with no answer queued.
    VOProduto& servico = valido();
    servico.No_TribIcms = 4;
    servico.No_Tipo = TipoServicos;
    esperarValidacao(bo, "BOProduto", teste::Alteracao, {});
    // Nothing left over means that each of the three scripted questions was really asked.
    EXPECT_EQ(caixa.pendentes(), 0u);
}

// Initial stock 100 at 2.00 (credit 0.20); a purchase of 50 at 2.30 with
// 18 % and a sale of 30, stored with wrong running figures. The rewrite
// gives 150 at (200 + 115) / 150 = 2.1, credit (20 + 20.7) / 150 = 0.271333,
// then 120; an unsold sale after the last closing is removed first.
TEST_F(BOProdutoTest, AtualizaEstoqueCardexRecalculaOLivroEOProduto)
{
    // The stored stock of 999 is wrong on purpose. The initial quantity, cost and credit are the
    // starting point of the rewrite, since no ledger row comes before day 1.
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_GrupoProduto, "
                            "Qt_EstoqueInicial, Vl_CustoMedioInicial, Vl_CredIcmsMedioInicial, Qt_Estoque, Fl_VendBomba) "
                            "VALUES (1, 10, 'OLEO', 1, 1, 100, 2, 0.2, 999, 0)"));
    produtos::Lancamento compra = produtos::lancamento(1, 10, dia(2), EntradaCompras, 50);
    compra.unitario = 2.3;
    produtos::inserir(con(), compra);
    // Has no WHERE, so it must run while the purchase is the sole ledger row; placed after the
    // sales it would give them the rate too. The purchase credit is 50 x 2.30 x 18 % = 20.70.
    executar(QStringLiteral("UPDATE Cardex SET Tx_Icms = 18"));
    produtos::inserir(con(), produtos::lancamento(2, 10, dia(3), SaidaVendas, 30));
    // Falls on day 12, after the closing set to day 10 below, and has no sale behind it. The sale
    // of day 3 lacks one too but lies before the closing, so it stays.
    produtos::inserir(con(), produtos::lancamento(3, 10, dia(12), SaidaVendas, 5));
    // The entry note and its item point at ledger entry 1, giving the purchase a document behind
    // it.
    executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF) "
                            "VALUES (1, 1, 1, 7, 1)"));
    executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_LancamentoCardex) "
                            "VALUES (1, 1, 1, 1)"));
    empresa().Dt_UltimoFechamento = dia(10);
    // A value other than 30, so that the last check can show the call leaves 30 behind rather than
    // the caller's figure.
    con().setCommandTimeout(60);

    VOProduto& vo = bo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Produto = 10;
    EXPECT_TRUE(bo.AtualizaEstoqueCardex(dia(1)));

    // Two of the three entries remain; the sale of 5 on day 12 is gone, which is why the final
    // stock is 120 and not 115.
    EXPECT_EQ(lancamentos(10), 2);
    const auto doLancamento = [&](int codigo, const char* campo) {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cardex WHERE Cd_LancamentoCardex = %2")
                       .arg(QLatin1String(campo))
                       .arg(codigo))
            .paraDouble();
    };
    EXPECT_DOUBLE_EQ(doLancamento(1, "Qt_Estoque"), 150);
    EXPECT_DOUBLE_EQ(doLancamento(1, "Vl_CustoMedio"), 2.1);
    // The credit 0.271333 is kept with four decimals in the ledger and with two in the product,
    // 0.27. The sale changes the quantity but not the average cost, so the product also ends at
    // 2.1.
    EXPECT_DOUBLE_EQ(doLancamento(1, "Vl_CredIcmsMedio"), 0.2713);
    EXPECT_DOUBLE_EQ(doLancamento(2, "Qt_Estoque"), 120);
    EXPECT_DOUBLE_EQ(estoque(10), 120);
    EXPECT_DOUBLE_EQ(doProduto(10, "Vl_CustoMedio"), 2.1);
    EXPECT_DOUBLE_EQ(doProduto(10, "Vl_CredIcmsMedio"), 0.27);
    EXPECT_EQ(con().CommandTimeout(), 30);
}

// A row before the day whose stock is wrong feeds every rewrite the same
// wrong start: the check never agrees, and four rounds end in False.
TEST_F(BOProdutoTest, AtualizaEstoqueCardexDesisteDepoisDeQuatroRodadas)
{
    // The entry of day 1 adds 10 but its running stock was not filled in. The rewrite starts on
    // day 2, takes that row as its base and does not correct it.
    produto(10, 0);
    produtos::inserir(con(), produtos::lancamento(1, 10, dia(1), Sobras, 10));
    produtos::inserir(con(), produtos::lancamento(2, 10, dia(3), Perdas, 2));
    VOProduto& vo = bo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Produto = 10;
    EXPECT_FALSE(bo.AtualizaEstoqueCardex(dia(2)));
    // 0 - 2 = -2 is what the last rewrite stored, while the movements add up to 10 - 2 = 8. A
    // False result therefore does not mean the product was left untouched.
    EXPECT_DOUBLE_EQ(estoque(10), -2);
    EXPECT_EQ(con().CommandTimeout(), 30);

    // An unknown product is an error, not a False, so callers must tell the two apart.
    vo.Cd_Produto = 99;
    EXPECT_EQ(teste::numeroDoErro([&] { bo.AtualizaEstoqueCardex(dia(2)); }), ErroNumero::ChaveNaoInformada);
}

// Initial stock 10, stored 4, no ledger: the first check fails, the rewrite
// puts the initial stock back, and the second check agrees.
TEST_F(BOProdutoTest, ConferirSoQuandoOEstoqueFoiPedido)
{
    produtos::Produto p = produtos::produto(10, 4);
    p.estoqueInicial = 10;
    produtos::inserir(con(), p);
    VOProduto& vo = bo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Produto = 10;
    // Without the flag the call returns False at once: the name stays empty because the product
    // was not read, and the wrong stock of 4 stays as it was.
    EXPECT_FALSE(bo.ConferirECorrigirEstoqueCardex(dia(1)));
    EXPECT_TRUE(vo.Nm_Produto.isEmpty());
    EXPECT_DOUBLE_EQ(estoque(10), 4);

    // The flag is a field of the record, so a Default() between setting it and calling would
    // switch the correction off again.
    vo.Ic_MostrarEstoque = true;
    EXPECT_TRUE(bo.ConferirECorrigirEstoqueCardex(dia(1)));
    EXPECT_EQ(vo.Nm_Produto, QStringLiteral("PRODUTO 10"));
    EXPECT_DOUBLE_EQ(estoque(10), 10);
}

TEST_F(BOProdutoTest, EstoqueNumaData)
{
    produto(10, 3);
    produtos::Lancamento l = produtos::lancamento(1, 10, dia(5), EntradaCompras, 3);
    // The running stock is set by hand so that the entry agrees with the product's 3.
    l.estoque = 3;
    produtos::inserir(con(), l);
    VOProduto& vo = bo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Produto = 10;
    // The day before the entry gives 0 although the product holds 3 now, so the answer comes from
    // the ledger and not from the current stock. The day of the entry itself is included.
    EXPECT_FLOAT_EQ(bo.QuantidadeEstoqueEmDeterminadaData(dia(4)), 0);
    EXPECT_FLOAT_EQ(bo.QuantidadeEstoqueEmDeterminadaData(dia(5)), 3);
    // The purchase of that day does not count here: it is no fuelling, so the sum is 0.
    EXPECT_FLOAT_EQ(bo.SomaDeAbastecimentoDoDiaBaixadoEmOutraData(dia(5)), 0);
}

}  // namespace
