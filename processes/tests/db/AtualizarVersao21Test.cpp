/*
 * Takes a test database from version 20 to 21 and checks what the upgrade step stored. The fixture
 * brings the database to version 20 before each test; the test then prepares its own state, calls
 * atualizarAte(21) and reads back the version, the rows and the table forms. One test follows the
 * step to its end, the other makes it fail first and then lets it complete on the same database.
 */
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

class AtualizarVersao21 : public PassoDeAtualizacao {
protected:
    void SetUp() override
    {
        PassoDeAtualizacao::SetUp();
        // A skip raised in SetUp keeps the test body from running, so the tests below can take
        // version 20 for granted.
        if (!naVersao(20))
            GTEST_SKIP() << "banco de teste indisponivel";
    }
};

// The table must exist, as the optional is read without a test. Lower case and sorting make the
// result independent of the engine's spelling and of the order of the foreign keys; two keys to
// the same parent give two entries.
QStringList pais(const std::optional<FormaDaTabela>& tabela)
{
    QStringList lista;
    for (const auto& e : tabela->estrangeiras) lista << e.tabelaPai.toLower();
    lista.sort();
    return lista;
}

// The three tables in the new layouts with their rows; the stored codes
// take a trailing "0" (a Null stays Null, an empty one becomes "0").
TEST_F(AtualizarVersao21, CodigoDeSituacaoComTresCaracteres)
{
    paisDoProduto();
    semVerificar({
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
        "VALUES (1, 1, 5, '2005-03-01 00:00:00')",
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_SitTributaria, Vl_Preco) VALUES (1, 1, 'A', 1, 0, 1, '00', 2.5), "
        "(1, 2, 'B', 1, 0, 1, NULL, 3), (1, 3, 'C', 1, 1, 1, '', 4)",
        "INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, No_Nota, Cd_TipoNF, No_Item, Cd_Produto, No_SitTributaria, "
        "Qt_Unidade) VALUES (1, 7, 1, 1, 1, '60', 2), (1, 7, 1, 2, 2, NULL, 3)",
        "INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_Item, "
        "Cd_Produto, No_SitTributaria) VALUES (1, 1, 5, '2005-03-01 00:00:00', 1, 1, '10')",
    });
    atualizarAte(21);
    EXPECT_EQ(versao(), 21);
    // Price and pump flag are read along with the code so that damage to the neighbouring columns
    // shows too: product 1 goes from '00' to "000" and keeps 2,5 and False.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, No_SitTributaria, Vl_Preco, Fl_VendBomba FROM Produto "
                                    "ORDER BY 1")),
              (QStringList{"1|000|2,5|False", "2|NULL|3|False", "3|0|4|True"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Item, No_SitTributaria, Qt_Unidade FROM ItemNotaSaida ORDER BY 1")),
              (QStringList{"1|600|2", "2|NULL|3"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_SitTributaria FROM ItemCupomFiscal")), QStringList{"100"});

    // The expected type is asked for in the engine's own spelling, so one comparison serves each
    // engine.
    const QString tres = tipoNoMotor(conexao().motor(), tipos::VarChar(3));
    for (const char* t : {"Produto", "ItemNotaSaida", "ItemCupomFiscal"})
        EXPECT_EQ(tipoDe(tabela(QLatin1String(t)), QStringLiteral("No_SitTributaria")), tres) << t;
    EXPECT_TRUE(tabela(QStringLiteral("EmpresaUsuaria"))->temColuna(QStringLiteral("Vl_DespesaBoleta")));

    const auto nota = tabela(QStringLiteral("ItemNotaSaida"));
    EXPECT_EQ(minusculas(nota->chave), (QStringList{"cd_pessoausuaria", "no_nota", "cd_tiponf", "no_item"}));
    EXPECT_TRUE(nota->estrangeiras.isEmpty());
    EXPECT_TRUE(nota->indices.isEmpty());
    EXPECT_EQ(pais(tabela(QStringLiteral("ItemCupomFiscal"))),
              (QStringList{"abastecimento", "cardex", "cupomfiscal", "produto", "sistubulacao"}));
    EXPECT_EQ(pais(tabela(QStringLiteral("Produto"))),
              (QStringList{"contacontabil", "empresausuaria", "grupoproduto", "naturezaproduto"}));
    // These tables refer to Produto, whose layout the step changes, and must still point at it
    // afterwards. Their other parents are not compared.
    for (const char* filha : {"Cardex", "Bomba", "Lmc", "ItemNotaEntrada"})
        EXPECT_TRUE(pais(tabela(QLatin1String(filha))).contains(QStringLiteral("produto"))) << filha;
}

// A database that already has the company's column fails at the first
// statement: nothing of the step stays, the version stays at 20, and the
// error names the step and the driver.
TEST_F(AtualizarVersao21, ColunaJaExistenteDesfazOPasso)
{
    executar(QStringLiteral("ALTER TABLE EmpresaUsuaria ADD Vl_DespesaBoleta NUMERIC(19,4)"));
    // A completed step leaves this table with no foreign keys, so the count from before is the
    // reference for a step undone.
    const auto antes = tabela(QStringLiteral("ItemNotaSaida"));
    const Erro e = teste::erroDe([&] { atualizarAte(21); });
    EXPECT_TRUE(e.fonte().endsWith(
        QStringLiteral(" -> BPAtualizarBancoDeDados.AtualizarVersao21,  -> BPAtualizarBancoDeDados.Atualizar")))
        << e.fonte().toStdString();
    EXPECT_EQ(versao(), 20);
    EXPECT_EQ(tabela(QStringLiteral("ItemNotaSaida"))->estrangeiras.size(), antes->estrangeiras.size());

    // With the column gone the same database must reach 21, which shows that the failed run left
    // nothing that blocks a second one.
    executar(QStringLiteral("ALTER TABLE EmpresaUsuaria DROP COLUMN Vl_DespesaBoleta"));
    atualizarAte(21);
    EXPECT_EQ(versao(), 21);
}

}  // namespace
