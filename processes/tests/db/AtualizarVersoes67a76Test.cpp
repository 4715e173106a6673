/*
 * Checks what the upgrade steps from 67 to 76 do to a database with rows in it. Each test has
 * naVersao bring the database to the version just before the steps concerned, or skips when that
 * fails, and then plants its rows. atualizarAte runs the steps, and the results are read back
 * through linhas, tabela and versao. The order matters: rows must go in before atualizarAte,
 * because the tests look at what the steps make of existing data. The failure cases also check
 * that the stored version stays where it was.
 */
#include "AlteradorDeEsquema.h"
#include "BOEmpresaUsuaria.h"
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"
#include "VOEmpresaUsuaria.h"

namespace {

using AtualizarVersoes67a76 = PassoDeAtualizacao;

// Step 67 rebuilds the stock card of each product with purchase items on it
// and adds the fraction flag, 0 everywhere; a product code company 1 lacks
// ends it with the product's not-found error.
TEST_F(AtualizarVersoes67a76, EstoqueRefeitoEFracaoDeUnidade)
{
    // Both passes plant the same rows except for the company that owns the product, its card row
    // and its purchase item.
    for (const int empresa : {1, 2}) {
        SCOPED_TRACE(empresa);
        // Called in each pass because the first one ends at version 67 and the second must again
        // start from 66.
        if (!naVersao(66))
            GTEST_SKIP() << "banco de teste indisponivel";
        paisDoProduto();
        // Runs before company 2 is inserted, so its row does not get this closing date. The card
        // row below is dated a month after it.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2005-01-01 00:00:00'"));
        semVerificar({
            QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"),
            QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
                           "Cd_ContaMargemContribuicao, No_Tipo, Qt_Estoque) VALUES (%1, 1, 'A', 1, 0, 1, 1, 4)")
                .arg(empresa),
            QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, "
                           "Qt_Unidade, Vl_Unitario) VALUES (%1, 10, 1, '2005-02-01 00:00:00', 1, 4, 2)")
                .arg(empresa),
            QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                           "Cd_LancamentoCardex, Vl_UnitFinal) VALUES (%1, 1, 1, 1, 10, 2)")
                .arg(empresa),
        });
        // The product now exists under company 2 alone, so the lookup for company 1 fails. The
        // version must still read 66, and continue passes over the success checks.
        if (empresa == 2) {
            EXPECT_EQ(teste::erroDe([&] { atualizarAte(67); }).numero(), ErroNumero::RegistroNaoEncontrado);
            EXPECT_EQ(versao(), 66);
            continue;
        }
        atualizarAte(67);
        EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_PermitidoVenderFracaoDeUnidade FROM Produto")), QStringList{"False"});
        EXPECT_EQ(versao(), 67);
    }
}

// Steps 70 to 76: the sale restrictions, the invoice's columns and keys,
// the tanks' reconciliation, the pumps' control type and the CMC7 index.
TEST_F(AtualizarVersoes67a76, EstruturasDosPassos70a76)
{
    if (!naVersao(69))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The pumps and the item are written in the old layout so that the converted values can be
    // checked afterwards: the item's '5102' goes in as Cd_Cfop and is read back from Cd_CfopItem.
    semVerificar({"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
                  "INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba) VALUES (1, 1), (2, 1)",
                  "INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, No_Nota, Cd_TipoNF, No_Item, Cd_Produto, Cd_Cfop) "
                  "VALUES (1, 1, 1, 1, 1, '5102')"});
    atualizarAte(76);
    const auto restricao = tabela(QStringLiteral("RestricaoDeVenda"));
    // An ASSERT rather than an EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(restricao);
    EXPECT_EQ(restricao->estrangeiras.size(), 3);
    EXPECT_TRUE(tabela(QStringLiteral("Cliente"))->temColuna(QStringLiteral("No_RestricaoDeVenda")));

    const auto nota = tabela(QStringLiteral("NotaSaida"));
    for (const char* coluna : {"Cd_Funcionario", "Vl_DesAcr", "FL_Fechado", "Tp_Nota"})
        EXPECT_FALSE(nota->temColuna(QLatin1String(coluna))) << coluna;
    for (const char* coluna : {"Cd_Transportador", "Ic_Concluido", "Ic_Cancelada"})
        EXPECT_TRUE(nota->temColuna(QLatin1String(coluna))) << coluna;
    // The parent's name is lowered before comparing, so the match does not depend on the case in
    // which the engine reports it.
    EXPECT_TRUE(std::any_of(nota->estrangeiras.begin(), nota->estrangeiras.end(),
                            [](const auto& e) { return e.tabelaPai.toLower() == QStringLiteral("pessoa"); }));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_CfopItem FROM ItemNotaSaida")), QStringList{"5102"});
    EXPECT_FALSE(tabela(QStringLiteral("ItemNotaSaida"))->temColuna(QStringLiteral("Cd_Abastecimento")));

    EXPECT_TRUE(tabela(QStringLiteral("ConciliacaoEstoqueTanques")));
    EXPECT_TRUE(tabela(QStringLiteral("ContaAReceber"))->temColuna(QStringLiteral("Ds_Observacao")));
    EXPECT_FALSE(tabela(QStringLiteral("EmpresaUsuaria"))->temColuna(QStringLiteral("No_MetodoControleRespBomba")));
    // One value for each of the two pumps planted above, one pump per company.
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_TipoControleResponsabilidade FROM Bomba")), (QStringList{"1", "1"}));
    const auto abastecimento = tabela(QStringLiteral("Abastecimento"));
    EXPECT_TRUE(std::any_of(abastecimento->indices.begin(), abastecimento->indices.end(),
                            [](const auto& i) { return i.nome.toLower() == QStringLiteral("xie4abastecimento"); }));
}

// Step 71 on a database without the employee's constraint fails there,
// before any column is dropped.
TEST_F(AtualizarVersoes67a76, SemRestricaoDoFuncionarioNadaSeRemove)
{
    if (!naVersao(70))
        GTEST_SKIP() << "banco de teste indisponivel";
    sistema->AbrirConexao(QStringLiteral("Teste"));
    if (conexao().motor() == db::Motor::SQLite)
        conexao().Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    conexao().BeginTrans();
    AlteradorDeEsquema(conexao()).removerEstrangeira(QStringLiteral("NotaSaida"), QStringLiteral("Fun_NotSai"));
    conexao().CommitTrans();
    sistema->FecharConexao(QStringLiteral("Teste"));
    // The error's source must name step 71, which shows that the failure came from that step and
    // not from the preparation above.
    EXPECT_TRUE(teste::erroDe([&] { atualizarAte(71); }).fonte().contains(QStringLiteral("AtualizarVersao71")));
    EXPECT_EQ(versao(), 70);
    EXPECT_TRUE(tabela(QStringLiteral("NotaSaida"))->temColuna(QStringLiteral("Cd_Funcionario")));
}

}  // namespace
