/*
 * Upgrades a test database through steps between versions 25 and 46 and checks the packaging
 * tables, two new columns, coupon totals computed from their items and a stock-card column that
 * one step adds and the next removes. Each test begins at the version just before the first step
 * it looks at and skips when naVersao returns false. Where existing data matters, it is inserted
 * before atualizarAte. Amounts are compared as the text linhas returns, with a comma as the
 * decimal sign, though the SQL itself uses a point.
 */
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes26a46 = PassoDeAtualizacao;

// Writes each index as name:column,column in lower case. The list is sorted, so the order in which
// the engine reports indexes does not matter, but the columns inside an index keep their order and
// must match. The optional has to hold a table, as it is dereferenced straight away.
QStringList nomesDosIndices(const std::optional<FormaDaTabela>& tabela)
{
    QStringList nomes;
    for (const auto& i : tabela->indices) nomes << i.nome.toLower() + QLatin1Char(':') + i.colunas.join(',').toLower();
    nomes.sort();
    return nomes;
}

// The packaging-transfer tables with their keys; a database that already
// has the first one fails at once and keeps nothing of the step.
TEST_F(AtualizarVersoes26a46, TabelasDaTransferenciaDeEmbalagem)
{
    if (!naVersao(25))
        GTEST_SKIP() << "banco de teste indisponivel";
    // A table with the same name and a single column is put in the way, so that step 26 fails when
    // it creates its own.
    executar(QStringLiteral("CREATE TABLE ItemTransfEmbalagem (No_Transferencia INTEGER)"));
    EXPECT_EQ(teste::erroDe([&] { atualizarAte(26); }).fonte().contains(QStringLiteral("AtualizarVersao26")), true);
    EXPECT_EQ(versao(), 25);
    EXPECT_FALSE(tabela(QStringLiteral("ProdutoTransferencia")));

    // With the obstacle gone the same step is run again from 25, with no other cleaning up in
    // between.
    executar(QStringLiteral("DROP TABLE ItemTransfEmbalagem"));
    atualizarAte(26);
    const auto item = tabela(QStringLiteral("ItemTransfEmbalagem"));
    const auto regra = tabela(QStringLiteral("ProdutoTransferencia"));
    // ASSERT is needed here because the lines below dereference both optionals.
    ASSERT_TRUE(item && regra);
    EXPECT_EQ(minusculas(item->chave), (QStringList{"cd_pessoausuaria", "no_transferencia"}));
    EXPECT_EQ(item->estrangeiras.size(), 5);
    EXPECT_EQ(nomesDosIndices(regra), (QStringList{"xif146produtotransferencia:cd_pessoausuaria,cd_produtobaixa",
                                                   "xif147produtotransferencia:cd_pessoausuaria,cd_produtoentrada"}));
    EXPECT_EQ(tipoDe(regra, QStringLiteral("Qt_FatorMultiplicacao")), tipoNoMotor(conexao().motor(), tipos::Money));
}

// The two columns of steps 38 and 40, with their types.
TEST_F(AtualizarVersoes26a46, ColunasDoClienteEDaNota)
{
    if (!naVersao(37))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(41);
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("Cliente")), QStringLiteral("Ds_ObservacaoNfFatura")),
              tipoNoMotor(conexao().motor(), tipos::VarChar(50)));
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("NotaSaida")), QStringLiteral("Vl_BasCalIcmsST")),
              tipoNoMotor(conexao().motor(), tipos::Money));
}

// The services total from the service items of each coupon (the product
// matched in the coupon's own company), the goods total as the rest of the
// net total; coupons without services are left alone.
TEST_F(AtualizarVersoes26a46, TotaisDeServicosDosCupons)
{
    if (!naVersao(43))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Product 2 is the trap: goods (No_Tipo 1) in company 1 but a service (No_Tipo 2) in company
    // 2. Matching on the product code alone would count it as a service in coupon 3, whose totals
    // must stay NULL.
    QStringList sqls{
        "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao) VALUES (1, 1, 'SERVICO', 2, 1, 0, 1), (1, 2, 'PECA', 1, 1, 0, 1), "
        "(2, 2, 'SERVICO', 2, 1, 0, 1), (1, 3, 'SERVICO', 2, 1, 0, 1)",
    };
    // Coupon 1: services 2 x 3.5 = 7, goods 10 - 7 = 3. Coupon 4: services -1 x 2 = -2, goods 5 +
    // 2 = 7. Coupon 5 has no net total, so its goods total is NULL too. Coupon 6 has a service
    // priced 0, which still counts as having services and gives 0 and 8, not NULL.
    const struct {
        int cupom;
        const char* liquido;
        QList<std::tuple<int, const char*, const char*>> itens;  // product, quantity, price
        // The coupon number comes first in the text, as it does in the query at the end.
        const char* esperado;                                     // services | goods
    } casos[] = {
        {1, "10", {{1, "2", "3.5"}, {2, "1", "3"}}, "1|7|3"},
        {2, "1300", {{1, "1", "1234.5"}}, "2|1234,5|65,5"},
        {3, "5", {{2, "1", "5"}}, "3|NULL|NULL"},
        {4, "5", {{1, "-1", "2"}, {2, "1", "7"}}, "4|-2|7"},
        {5, "NULL", {{3, "1", "4"}}, "5|4|NULL"},
        {6, "8", {{3, "1", "0"}}, "6|0|8"},
    };
    // Filled in the order of casos, which must stay ascending by coupon number because the final
    // query sorts by it.
    QStringList esperado;
    for (const auto& caso : casos) {
        sqls << QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                               "Dt_Emissao, Vl_TotalLiquido) VALUES (1, 1, %1, '2005-03-01 00:00:00', %2)")
                    .arg(caso.cupom)
                    .arg(QLatin1String(caso.liquido));
        // Item numbers start again at 1 for each coupon.
        int n = 0;
        for (const auto& [produto, quantidade, preco] : caso.itens)
            sqls << QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                   "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda) VALUES "
                                   "(1, 1, %1, '2005-03-01 00:00:00', %2, %3, %4, %5)")
                        .arg(caso.cupom)
                        .arg(++n)
                        .arg(produto)
                        .arg(QLatin1String(quantidade), QLatin1String(preco));
        esperado << QLatin1String(caso.esperado);
    }
    semVerificar(sqls);
    atualizarAte(44);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal, Vl_TotSer, Vl_TotProd FROM CupomFiscal ORDER BY 1")),
              esperado);
}

// Step 45 adds the initial figures, 0 on every product of every company,
// and the stock card's item number under Cardex_03; step 46 takes the
// number away and remakes the index without it.
TEST_F(AtualizarVersoes26a46, ItemDoCardexVemEVai)
{
    if (!naVersao(44))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({"INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
                  "Cd_ContaMargemContribuicao) VALUES (1, 1, 'A', 1, 0, 1), (2, 1, 'B', 1, 0, 1)"});
    // The upgrade has to pause at 45: going straight to 46 would never show No_Item, which exists
    // only between the two steps.
    atualizarAte(45);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_CustoMedioInicial, Vl_CredIcmsMedioInicial FROM Produto")),
              (QStringList{"0|0", "0|0"}));
    EXPECT_TRUE(tabela(QStringLiteral("Cardex"))->temColuna(QStringLiteral("No_Item")));
    EXPECT_TRUE(nomesDosIndices(tabela(QStringLiteral("Cardex")))
                    .contains(QStringLiteral("cardex_03:cd_pessoausuaria,cd_produto,dt_emissao,no_tipo,nm_doc,no_item")));
    atualizarAte(46);
    EXPECT_FALSE(tabela(QStringLiteral("Cardex"))->temColuna(QStringLiteral("No_Item")));
    // The match is on the whole text, so an index that still ended in no_item would not pass.
    EXPECT_TRUE(nomesDosIndices(tabela(QStringLiteral("Cardex")))
                    .contains(QStringLiteral("cardex_03:cd_pessoausuaria,cd_produto,dt_emissao,no_tipo,nm_doc")));
}

}  // namespace
