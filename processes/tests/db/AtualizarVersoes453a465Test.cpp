/*
 * Runs upgrade steps 453 to 465 on a test database and checks the schema and the rows they leave.
 * Each test first brings the database to version 452 with naVersao and is skipped if that fails.
 * Whatever a step must find already stored goes in next, and only then does atualizarAte run the
 * steps, since the expected values are those of rows older than the new columns. The result is
 * read back through the schema reader and plain queries, and the notices come from the fixture's
 * recorder.
 */
#include "CaixaQueAnota.h"
#include "Erro.h"
#include "PassoDeAtualizacao.h"

namespace {

// The driver's box before step 453 answered and kept.
class AtualizarVersoes453a465 : public PassoDeAtualizacao {
protected:
    // GoogleTest builds a new fixture object for each test, so the recorder is in place before the
    // test body starts the steps.
    teste::CaixaQueAnota caixas;
};
using namespace tipos;

// "name:columns" of every index of a table, lower case, sorted.
QStringList indices(const std::optional<FormaDaTabela>& tabela)
{
    // Expects a table that exists. An index Cardex_09 on Cd_PessoaUsuaria and Cd_Produto comes out
    // as "cardex_09:cd_pessoausuaria,cd_produto"; the columns keep their order inside the index,
    // because that order is part of its definition.
    QStringList lista;
    for (const auto& i : tabela->indices)
        lista << i.nome.toLower() + QLatin1Char(':') + minusculas(i.colunas).join(',');
    // Sorts the entries only, so the list does not depend on the order in which the indexes were
    // read.
    lista.sort();
    return lista;
}

// Each column the steps 453 to 464 add or widen, with its type and what a
// row stored before its step holds in it; the driver's notice before 453.
TEST_F(AtualizarVersoes453a465, ColunasEValoresDasLinhasAnteriores)
{
    if (!naVersao(452))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    // Fifty characters, the last one different from the rest: a text cut short while the column is
    // widened would lose its Z and fail the comparison.
    const QString mensagem = QStringLiteral("M").repeated(49) + QStringLiteral("Z");
    semVerificar({
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo) VALUES (1, 1, 'A', 1, 0, 1, 1)",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
        "VALUES (1, 1, 1, '2009-04-02 00:00:00')",
        "INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_Item, "
        "Cd_Produto) "
        "VALUES (1, 1, 1, '2009-04-02 00:00:00', 1, 1)",
        "INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho) VALUES (1, 1, 'E1')",
        "INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)",
        QStringLiteral("UPDATE EmpresaUsuaria SET Ds_MensagemZAV = '%1'").arg(mensagem),
    });
    // One call goes through all thirteen steps, so a value filled in by one step must also survive
    // the later ones.
    atualizarAte(465);
    EXPECT_EQ(versao(), 465);
    // Each entry gives table, column, type and the values expected in the stored rows.
    // MapaResumoECF got no row above, hence its empty lists: there only the column and its type
    // can be compared.
    conferirColunas({
        {"Empenho", "Ds_IdentificadorEmpenhoNaVenda", VarChar(20), {"NULL"}},
        {"CupomFiscal", "Id_Empenho", VarChar(18), {"NULL"}},
        {"Pessoa", "Cd_IMunicipal", VarChar(14), {"NULL"}},
        {"Produto", "Ds_CalculoValorTotal", Char(1), {"NULL"}},
        {"Produto", "No_CalculoValorTotal", Byte, {"1"}},
        {"ECF", "No_SerieCriptografadaBLOWFISH", VarChar(150), {"NULL"}},
        {"EmpresaUsuaria", "Ds_MensagemZAV", VarChar(90), {mensagem}},
        {"MapaResumoECF", "No_ContadorReinicioDeOperacao", Long, {}},
        {"MapaResumoECF", "Dt_EmissaoReducaoZ", DateTime, {}},
        {"MapaResumoECF", "No_OrdemUsuario", Long, {}},
        {"CupomFiscal", "Ic_Excluido", Bit, {"False"}},
        {"ItemCupomFiscal", "Ic_Excluido", Bit, {"False"}},
        {"CupomFiscal", "Dt_Conclusao", DateTime, {"NULL"}},
    });
    // The entries above carry no nullability, so the NOT NULL of this column is asked for
    // separately.
    EXPECT_TRUE(tabela(QStringLiteral("CupomFiscal"))->coluna(QStringLiteral("Ic_Excluido"))->naoNulo);
    // The whole list is compared: a second notice from any step of the run would fail here, as
    // would a missing one.
    EXPECT_EQ(caixas.textos, QStringList{"Serão criados novos indices no banco de dados, esse processo pode demorar "
                                         "alguns minutos"});
    EXPECT_EQ(caixas.titulos, QStringList{"Versão 2.1.453"});
}

// The indexes of steps 453, 459 and 465 on the tables they name, the pairs
// of equal definitions both kept; the reductions Z and the printer's
// document log with their keys.
TEST_F(AtualizarVersoes453a465, IndicesETabelas)
{
    if (!naVersao(452))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(465);
    // Cardex_04 and Cardex_05 have the same columns, as do Abastecimento_06 and Abastecimento_11.
    // Both names of each pair are listed, so dropping one as redundant would fail the test.
    const struct {
        const char* tabela;
        QStringList esperados;
    } casos[] = {
        {"Cardex",
         {"cardex_04:cd_pessoausuaria,no_tipo,cd_produto", "cardex_05:cd_pessoausuaria,no_tipo,cd_produto",
          "cardex_09:cd_pessoausuaria,cd_produto"}},
        {"ItemCupomFiscal",
         {"cardex_10:cd_lancamentocardex", "cupomfiscal_16:dt_emissao", "itemcupomfiscal_01:qt_kmporlitro",
          "itemcupomfiscal_02:cd_pessoausuaria,dt_emissao"}},
        {"Abastecimento",
         {"abastecimento_06:cd_pessoausuaria,de_enderecologicobico",
          "abastecimento_11:cd_pessoausuaria,de_enderecologicobico"}},
        {"CupomFiscal", {"cupomfiscal_15:dt_emissao,vl_totalliquido", "cupomfiscal_20:cd_pessoausuaria,no_nf"}},
        {"Recebimento",
         {"recebimento_05:cd_pessoausuaria,tp_docdebito,ic_suprimento,dt_lancamento",
          "recebimento_06:tp_docdebito,no_docdebito"}},
        {"ItemNotaSaida", {"itemnotasaida_01:cd_lancamentocardex"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        // Looks only for the expected entries, so other indexes on the table do no harm.
        const QStringList todos = indices(tabela(QLatin1String(caso.tabela)));
        for (const QString& esperado : caso.esperados) EXPECT_TRUE(todos.contains(esperado)) << esperado.toStdString();
    }
    const auto reducao = tabela(QStringLiteral("ReducaoZ"));
    ASSERT_TRUE(reducao);
    EXPECT_EQ(reducao->colunas.size(), 100);
    // Position 19 counts from zero, so this is the twentieth column; together with the count it
    // catches a column left out or moved ahead of it.
    EXPECT_EQ(reducao->colunas[19].nome.toLower(),
              QStringLiteral("no_contadorcomprovantesdedebitooucreditonaoemitidos"));
    EXPECT_EQ(minusculas(reducao->chave), minusculas({"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora"}));
    EXPECT_EQ(reducao->estrangeiras.size(), 2);
    const auto log = tabela(QStringLiteral("LogDocumentoEmitidoECF"));
    ASSERT_TRUE(log);
    EXPECT_EQ(minusculas(log->chave), minusculas({"Cd_PessoaUsuaria", "No_Impressora", "Dt_Emissao", "No_COO"}));
    // Stops the test when the count is wrong, because the next line reads the first element.
    ASSERT_EQ(log->estrangeiras.size(), 1);
    EXPECT_EQ(log->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("ecf"));
}

// After step 453 a coupon naming a commitment its customer lacks is
// refused; one with no commitment is taken.
TEST_F(AtualizarVersoes453a465, CupomDoEmpenho)
{
    if (!naVersao(452))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({"INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho) VALUES (1, 1, 'E1')"});
    // Stops right at 453, so the refusal below cannot come from a later step.
    atualizarAte(453);
    // The second placeholder has no quotes of its own: the caller passes 'E1' with them and NULL
    // without, which keeps NULL from becoming a text.
    const QString cupom = QStringLiteral(
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_Cliente, Id_Empenho) "
        "VALUES (1, 1, %1, '2009-04-02 00:00:00', 1, %2)");
    executar(cupom.arg(1).arg(QStringLiteral("'E1'")));
    executar(cupom.arg(2).arg(QStringLiteral("NULL")));
    // Same company and customer as coupon 1; apart from the coupon number only the commitment
    // differs, so the refusal rests on E2 not being stored.
    EXPECT_THROW(executar(cupom.arg(3).arg(QStringLiteral("'E2'"))), Erro);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal ORDER BY 1")), (QStringList{"1", "2"}));
}

// An index of step 453 made by hand beforehand fails the step: the version
// stays at 452 and the coupon gets no commitment column.
TEST_F(AtualizarVersoes453a465, IndiceJaExistente)
{
    if (!naVersao(452))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The name alone makes the clash: a second index cannot take it, whatever columns either one
    // has.
    executar(QStringLiteral("CREATE INDEX Cardex_07 ON Cardex (Cd_Produto)"));
    EXPECT_THROW(atualizarAte(453), Erro);
    EXPECT_EQ(versao(), 452);
    // The failed step must leave no trace of this column, since with the version still at 452 a
    // later run begins step 453 again.
    EXPECT_FALSE(tabela(QStringLiteral("CupomFiscal"))->temColuna(QStringLiteral("Id_Empenho")));
}

}  // namespace
