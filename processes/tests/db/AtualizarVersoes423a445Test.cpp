/*
 * Takes a test database through the upgrade steps from stored version 422 to 445 and checks both
 * the new schema and the rows written before the steps ran. One test covers the whole range; the
 * others stop right after a single step that rewrites data or must fail. In all of them the
 * starting version comes first, then the old rows or a clashing table, then atualizarAte, and last
 * the reading back through versao, tabela and linhas.
 */
#include "Erro.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes423a445 = PassoDeAtualizacao;
using namespace tipos;

// Each column the steps 423 to 445 add or change, with its type and what a
// row stored before its step holds in it; the tables they create.
TEST_F(AtualizarVersoes423a445, ColunasEValoresDasLinhasAnteriores)
{
    if (!naVersao(422))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    // The bank details of employee 1 have leading zeros and a hyphen, which a change of type by
    // way of a number would lose. Employee 2 has NULL in both, which must not turn into an empty
    // text.
    semVerificar({
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo) VALUES (1, 1, 'A', 1, 0, 1, 1)",
        "INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento) "
        "VALUES (1, 1, '2009-04-02 00:00:00')",
        "INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, Cd_Agencia, Cd_Conta, Ic_Conciliado, "
        "Dt_LanPrevisto, Vl_Saldo, Vl_Lancamento) VALUES (1, 1, 1, 1, 1, 0, '2009-04-02 00:00:00', 0, 0)",
        "INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota) VALUES (1, 1, 5)",
        "INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario, Cd_Agencia, Cd_Conta) "
        "VALUES (1, 1, '0012-3', '000045678-90'), (1, 2, NULL, NULL)",
    });
    atualizarAte(445);
    EXPECT_EQ(versao(), 445);
    // Funcionario has two rows, so its entries list two values, employee 1 before employee 2. The
    // other tables have one row and one value.
    conferirColunas({
        {"Produto", "Cd_GrupoNBM", Long, {"NULL"}},
        {"EmpresaUsuaria", "Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral", Bit, {"NULL"}},
        {"LanCaixaGeral", "Ic_LancamentoFeitoPeloSistema", Bit, {"False"}},
        {"LanCaixaGeral", "Cd_Caixa", Long, {"NULL"}},
        {"EmpresaUsuaria", "Ic_AceitarClienteSemCpfOuCnpj", Bit, {"NULL"}},
        {"EmpresaUsuaria", "Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta", Money, {"NULL"}},
        {"LanCcBancaria", "Nm_Favorecido", VarChar(50), {"NULL"}},
        {"Funcionario", "Cd_Agencia", VarChar(10), {"0012-3", "NULL"}},
        {"Funcionario", "Cd_Conta", VarChar(20), {"000045678-90", "NULL"}},
        {"EmpresaUsuaria", "Ic_ExigirHodometroNaVenda", Bit, {"True"}},
        {"NotaSaida", "Vl_Frete", Money, {"NULL"}},
    });
    const auto funcionario = tabela(QStringLiteral("Funcionario"));
    // The changed column keeps its old name, and no second one may be left beside it.
    EXPECT_FALSE(funcionario->temColuna(QStringLiteral("Cd_Agencia2")));
    const auto caixa = tabela(QStringLiteral("LanCaixaGeral"));
    EXPECT_TRUE(std::any_of(caixa->indices.begin(), caixa->indices.end(),
                            [](const auto& i) { return i.nome.toLower() == QStringLiteral("xif220lancaixageral"); }));

    const auto grupo = tabela(QStringLiteral("GrupoNBM"));
    ASSERT_TRUE(grupo);
    EXPECT_EQ(minusculas(grupo->chave), QStringList{"cd_gruponbm"});
    const auto layout = tabela(QStringLiteral("LayoutCheque"));
    ASSERT_TRUE(layout);
    // Just the number of columns is checked here, so a renamed column would go unnoticed while an
    // added or dropped one would not.
    EXPECT_EQ(layout->colunas.size(), 18);
    EXPECT_EQ(minusculas(layout->chave), QStringList{"cd_banco"});
    ASSERT_EQ(layout->estrangeiras.size(), 1);
    EXPECT_EQ(layout->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("banco"));
    const auto etiquetas = tabela(QStringLiteral("TempRelProduto5"));
    ASSERT_TRUE(etiquetas);
    EXPECT_EQ(etiquetas->colunas.size(), 12);
    EXPECT_TRUE(etiquetas->coluna(QStringLiteral("Nm_Produto3"))->naoNulo);
    EXPECT_TRUE(etiquetas->chave.isEmpty());
}

// Step 424 raises every page number of every company by one, a NULL one
// staying NULL.
TEST_F(AtualizarVersoes423a445, PaginasDoLmc)
{
    if (!naVersao(423))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Two companies with pages 1 to 3 give six rows, and the NULL page makes seven. The second
    // argument fills both the day and the page: company 2, page 3 becomes (2, 1, '2009-04-03
    // 00:00:00', 3).
    QStringList valores;
    for (const int empresa : {1, 2})
        for (const int pagina : {1, 2, 3})
            valores << QStringLiteral("(%1, 1, '2009-04-0%2 00:00:00', %2)").arg(empresa).arg(pagina);
    valores << QStringLiteral("(1, 1, '2009-04-09 00:00:00', NULL)");
    semVerificar({QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES ")
                  + valores.join(QStringLiteral(", "))});
    atualizarAte(424);
    // Sorting by date rather than by page keeps the NULL row last in its company, on the 9th,
    // wherever an engine would place NULL in a sort.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, No_Pagina FROM Lmc ORDER BY Cd_PessoaUsuaria, Dt_Lmc")),
              (QStringList{"1|2", "1|3", "1|4", "1|NULL", "2|2", "2|3", "2|4"}));
}

// Step 431 clears the credit blocks dated on or before 1 January 1960 at
// midnight and keeps every later one.
TEST_F(AtualizarVersoes423a445, BloqueiosDeCreditoAntigos)
{
    if (!naVersao(430))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The dates carry their own SQL quotes so that NULL can be passed as a keyword. The limit lies
    // inside one day: 1 January 1960 at 00:00 is cleared, the same day at 08:00 is kept. A date at
    // midnight reads back without a time.
    const struct {
        const char* data;
        const char* depois;
    } casos[] = {
        {"'1899-12-30 00:00:00'", "NULL"},       {"'1900-01-01 00:00:00'", "NULL"},
        {"'1960-01-01 00:00:00'", "NULL"},       {"'1960-01-01 08:00:00'", "01/01/1960 08:00:00"},
        {"'1960-01-02 00:00:00'", "02/01/1960"}, {"NULL", "NULL"},
    };
    QStringList insercoes;
    // The rows are numbered 1 to 6 in the order of the cases, and the query sorts by that number,
    // so each result lines up with its expected text.
    int numero = 0;
    for (const auto& caso : casos)
        insercoes << QStringLiteral(
                         "INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Dt_BloqueioCredito) "
                         "VALUES (1, %1, %2)")
                         .arg(++numero)
                         .arg(QLatin1String(caso.data));
    semVerificar(insercoes);
    atualizarAte(431);
    QStringList esperado;
    for (const auto& caso : casos) esperado << QLatin1String(caso.depois);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Dt_BloqueioCredito FROM ContaAReceber ORDER BY Cd_ContaAReceber")),
              esperado);
}

// Step 438 lets only the bank entries of type 1 name a payee; without a
// type 1 every type gets 0.
TEST_F(AtualizarVersoes423a445, FavorecidoSoNoTipo1)
{
    for (const bool comTipo1 : {true, false}) {
        SCOPED_TRACE(comTipo1);
        if (!naVersao(437))
            GTEST_SKIP() << "banco de teste indisponivel";
        semVerificar({comTipo1
                          ? QStringLiteral("INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria) VALUES (1), (2), (3)")
                          : QStringLiteral("INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria) VALUES (2), (3)")});
        atualizarAte(438);
        // Without type 1 the remaining types must read False and not NULL: the step has to write
        // the column even when there is no type to allow.
        const QStringList esperado =
            comTipo1 ? QStringList{"1|True", "2|False", "3|False"} : QStringList{"2|False", "3|False"};
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_TipoLanCCBancaria, Fl_PermitirFavorecido FROM TipoLanCCBancaria "
                                        "ORDER BY 1")),
                  esperado);
    }
}

// A GrupoNBM already there fails step 423: the stored version and Produto
// stay as they were.
TEST_F(AtualizarVersoes423a445, GrupoNbmJaExistente)
{
    if (!naVersao(422))
        GTEST_SKIP() << "banco de teste indisponivel";
    // A table of the same name, with a single column, is enough to make the step's own creation of
    // GrupoNBM clash.
    executar(QStringLiteral("CREATE TABLE GrupoNBM (Cd_GrupoNBM INTEGER NOT NULL)"));
    EXPECT_THROW(atualizarAte(423), Erro);
    EXPECT_EQ(versao(), 422);
    // Produto must lack the new column whether the step stopped before adding it or had it undone;
    // a column left behind could make a repeat of the step fail.
    EXPECT_FALSE(tabela(QStringLiteral("Produto"))->temColuna(QStringLiteral("Cd_GrupoNBM")));
}

}  // namespace
