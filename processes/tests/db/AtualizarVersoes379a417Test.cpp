/*
 * Upgrades a test database from stored version 378 to 417, stops at 403 and 404 for the divergence
 * types, and crosses 419 to 422, checking the schema and data after each run. The tests set the
 * starting version first, write or delete rows next, and then call atualizarAte, since the steps
 * act on what is stored at that moment. Results are read back as text through linhas or as a
 * table's shape through tabela.
 */
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes379a417 = PassoDeAtualizacao;
using namespace tipos;

// Keeps the order of the table's columns and lowers their case, so a comparison with the result
// checks the position of each column as well as its presence. The optional must hold a table.
QStringList nomes(const std::optional<FormaDaTabela>& tabela)
{
    QStringList lista;
    for (const auto& c : tabela->colunas) lista << c.nome.toLower();
    return lista;
}

// Each column the steps 379 to 404 add, with its type and what a row stored
// before its step holds in it.
TEST_F(AtualizarVersoes379a417, ColunasEValoresDasLinhasAnteriores)
{
    if (!naVersao(378))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc) VALUES (1, 1, '2009-04-02 00:00:00')",
        "INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba) VALUES (1, 1)",
        "INSERT INTO ConsultaCheque (Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento) VALUES (1, 1, 1, 'A')",
        "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa) VALUES (1, 1)",
    });
    atualizarAte(417);
    EXPECT_EQ(versao(), 417);
    // No insert above writes to EmpresaUsuaria, yet its entries expect one value each: the
    // database already holds one company at the start. Money is read back with a decimal comma,
    // hence 0,7.
    conferirColunas({
        {"EmpresaUsuaria", "No_TipoImpressaoBoleta", Integer, {"NULL"}},
        {"EmpresaUsuaria", "Cd_BancoEmissaoBoleta", Integer, {"NULL"}},
        {"Lmc", "Ds_Precos", VarChar(20), {""}},
        {"Bomba", "Qt_LitrosReinicioAutomacao", Long, {"0"}},
        {"Bomba", "Qt_ReinicioAutomacao", Long, {"0"}},
        {"ConsultaCheque", "Ic_LiberadoComRestricoes", Bit, {"NULL"}},
        {"EmpresaUsuaria", "Tx_MargemTransferenciaEmbalagemMinima", Money, {"0,7"}},
        {"EmpresaUsuaria", "Tx_MargemTransferenciaEmbalagemMaxima", Money, {"5"}},
        {"EmpresaUsuaria", "Ic_LancarInadiplenciaPerdidaNoFechamentoDiario", Bit, {"True"}},
        {"Caixa", "Vl_OutrosDebitos", Money, {"0"}},
        {"Caixa", "Vl_OutrosCreditos", Money, {"0"}},
    });
    // The flag was read as True above, which does not tell how it is stored. Here SQL itself
    // compares it with 1, so a row holding some other true value would not be counted.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM EmpresaUsuaria "
                                    "WHERE Ic_LancarInadiplenciaPerdidaNoFechamentoDiario = 1")),
              QStringList{"1"});
}

// The three work tables without a key; the divergence tables with their
// keys, indexes and the one foreign key an engine can make; the fuel-book
// note table bound to the product.
TEST_F(AtualizarVersoes379a417, TabelasCriadas)
{
    if (!naVersao(378))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(417);
    // The columns are listed in the order the table must have them, because nomes does not sort.
    const struct {
        const char* tabela;
        QStringList colunas;
    } trabalho[] = {
        {"TempRelRecebimento4",
         {"Nm_GrupoRecebimento", "Nm_TipoRecebimento", "Vl_SomaGrupo", "Vl_SomaTipo", "Vl_VendaTotal",
          "Tx_ParticipacaoDaFormaNoGrupo", "Tx_ParticipacaoDaFormaNaVenda", "Tx_ParticipacaoDoGrupoNaVenda"}},
        {"TempRelCaixa14",
         {"Label1", "Label2", "Label3", "Label4", "Cd_Grupo", "Nm_Grupo", "Cd_Item", "Nm_Item", "Valor1", "Valor2",
          "Valor3"}},
        {"TempContaAReceber10", {"No_Grupo", "Nm_Grupo", "No_Lancamento", "Label1", "Ds_Lancamento", "Vl_Lancamento"}},
    };
    for (const auto& t : trabalho) {
        SCOPED_TRACE(t.tabela);
        const auto forma = tabela(QLatin1String(t.tabela));
        // ASSERT leaves the whole test, not just this turn of the loop, so the optional is never
        // dereferenced empty; the trace names the table at fault.
        ASSERT_TRUE(forma);
        EXPECT_EQ(nomes(forma), minusculas(t.colunas));
        EXPECT_TRUE(forma->chave.isEmpty());
    }
    const auto divergencia = tabela(QStringLiteral("DivergenciaCaixa"));
    ASSERT_TRUE(divergencia);
    EXPECT_EQ(minusculas(divergencia->chave), minusculas({"Cd_Caixa", "Cd_TipoDivergenciaCaixa"}));
    QStringList indices;
    for (const auto& i : divergencia->indices)
        indices << i.nome.toLower() + QLatin1Char(':') + minusculas(i.colunas).join(',');
    indices.sort();
    // Names and columns are joined into one text and sorted, so the check does not depend on the
    // engine's listing order, and an index beyond these two fails it.
    EXPECT_EQ(indices,
              (QStringList{"xif215divergenciacaixa:cd_caixa", "xif216divergenciacaixa:cd_tipodivergenciacaixa"}));
    ASSERT_EQ(divergencia->estrangeiras.size(), 1);
    EXPECT_EQ(divergencia->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("tipodivergenciacaixa"));

    const auto nota = tabela(QStringLiteral("ParametroLmc"));
    ASSERT_TRUE(nota);
    EXPECT_EQ(minusculas(nota->chave), minusculas({"Cd_PessoaUsuaria", "Cd_Produto"}));
    ASSERT_EQ(nota->estrangeiras.size(), 1);
    EXPECT_EQ(nota->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("produto"));
    // The foreign key covers the same two columns as the primary key, so there is at most one note
    // for a product of a company.
    EXPECT_EQ(minusculas(nota->estrangeiras[0].colunas), minusculas({"Cd_PessoaUsuaria", "Cd_Produto"}));
}

// Step 403 writes the five divergence types with the first text of type 4,
// which step 404 corrects; a type 4 deleted in between leaves 404 nothing
// to correct, and it ends.
TEST_F(AtualizarVersoes379a417, TiposDeDivergencia)
{
    // The %1 in type 4 stands where the two texts differ. Filled with nothing it gives RECEBIDA,
    // as step 403 writes it; filled with S it gives RECEBIDAS, as step 404 leaves it. The other
    // four must be the same in both lists.
    const QStringList tipos = {"1|CUPONS SEM VENDA|1", "2|OUTROS RECEBIMENTOS EM DINHEIRO|1", "3|VENDAS SEM CUPOM|2",
                               "4|CONTAS RECEBIDA%1 SEM BAIXA|2", "5|CREDITO CLIENTES|2"};
    const QString consulta = QStringLiteral(
        "SELECT Cd_TipoDivergenciaCaixa, Ds_DivergenciaCaixa, No_NaturezaDivergencia FROM TipoDivergenciaCaixa "
        "ORDER BY 1");
    if (!naVersao(402))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(403);
    QStringList antes = tipos;
    antes[3] = antes[3].arg(QString());
    EXPECT_EQ(linhas(consulta), antes);
    atualizarAte(404);
    QStringList depois = tipos;
    depois[3] = depois[3].arg(QStringLiteral("S"));
    EXPECT_EQ(linhas(consulta), depois);

    // The database is at 404 by now, so it is set to 403 again; otherwise step 404 would have
    // nothing left to run.
    if (!naVersao(403))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("DELETE FROM TipoDivergenciaCaixa WHERE Cd_TipoDivergenciaCaixa = 4"));
    atualizarAte(404);
    EXPECT_EQ(versao(), 404);
    // Five types less the deleted one leave four: step 404 corrects an existing row and does not
    // insert type 4 anew.
    EXPECT_EQ(linhas(consulta).size(), 4);
}

// Stored version 419 runs no step: the printer table gets no copies column.
TEST_F(AtualizarVersoes379a417, Versao419SemPasso)
{
    if (!naVersao(419))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(422);
    EXPECT_EQ(versao(), 422);
    // The version still moves on to 422, so a database that was stored at 419 ends without this
    // column.
    EXPECT_FALSE(tabela(QStringLiteral("ECF"))->temColuna(QStringLiteral("Qt_ViasBobinaECF")));
}

}  // namespace
