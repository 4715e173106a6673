/*
 * Runs the upgrade steps between versions 86 and 124 on a prepared database and compares the
 * resulting columns, keys, indexes and rows with what is expected. naVersao sets the starting
 * version, semVerificar and executar plant the data, and atualizarAte carries the upgrade to the
 * target. Some tests go on from the state an earlier run left, either by setting the stored
 * version back or by removing the row that made a step fail. Their statements therefore cannot be
 * reordered freely.
 */
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes86a124 = PassoDeAtualizacao;

// Tells whether one of the table's foreign keys points to pai, whatever the case of the name. The
// optional is dereferenced without a test, so the table must exist.
bool temEstrangeiraPara(const std::optional<FormaDaTabela>& tabela, const char* pai)
{
    return std::any_of(tabela->estrangeiras.begin(), tabela->estrangeiras.end(),
                       [&](const auto& e) { return e.tabelaPai.compare(QLatin1String(pai), Qt::CaseInsensitive) == 0; });
}

// The columns of steps 86 to 115, each with the catalogue's kind of its type.
TEST_F(AtualizarVersoes86a124, ColunasDosPassos86a115)
{
    if (!naVersao(86))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(116);
    using namespace tipos;
    // Each row gives a table, a column and the catalogue's type for it. A new column is covered by
    // adding a row here.
    const struct {
        const char* tabela;
        const char* coluna;
        TipoColuna tipo;
    } casos[] = {
        {"Bomba", "Fl_BloquearBico", Bit},
        {"EmpresaUsuaria", "Ic_BaixarAbastecimentoSemBaixaAutomatica", Bit},
        {"EmpresaUsuaria", "Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica", Long},
        {"CupomFiscal", "Ic_BaixaAutomatica", Bit},
        {"CondEspecialPreco", "Vl_Preco", Money},
        {"NaturezaProduto", "Cd_CFOPCompRemessaConsertoInterestadual", VarChar(2)},
        {"NaturezaProduto", "Cd_CFOPRemessaConsertoEstadual", VarChar(4)},
        {"ContaAReceber", "Cd_PessoaAvalista", Long},
        {"ContaAReceber", "Ic_Avalista", Bit},
        {"Abastecimento", "Tx_DescontoAbastecimento", Money},
        {"Bomba", "Tx_DescontoAbastecimento", Money},
        {"Usuario", "Fl_DescontoAbastecimento", VarChar(1)},
        {"ContaContabil", "Cd_ContaDRE", Long},
        {"TipoNF", "No_LayOutNF", Long},
    };
    // The expected type goes through tipoNoMotor first, so one list serves every engine the tests
    // run on. The message names the failing pair, such as Bomba.Fl_BloquearBico.
    for (const auto& caso : casos)
        EXPECT_EQ(tipoDe(tabela(QLatin1String(caso.tabela)), QLatin1String(caso.coluna)),
                  tipoNoMotor(conexao().motor(), caso.tipo))
            << caso.tabela << "." << caso.coluna;
    EXPECT_TRUE(temEstrangeiraPara(tabela(QStringLiteral("ContaAReceber")), "Pessoa"));
    EXPECT_TRUE(temIndice(tabela(QStringLiteral("ContaAReceber")), "XIF160ContaAReceber"));
    const auto conta = tabela(QStringLiteral("ContaContabil"));
    EXPECT_FALSE(conta->temColuna(QStringLiteral("Cd_Nivel4")));
    EXPECT_TRUE(temEstrangeiraPara(conta, "ContaDRE"));
    EXPECT_TRUE(tabela(QStringLiteral("ContaDRE")));
}

// Step 106 deletes the stock-card rows of invoices of operations 90 and 91
// only (another invoice type under the same number keeps its rows) and
// verifies each product concerned; a product of another company alone
// fails it after the deletions.
TEST_F(AtualizarVersoes86a124, CardexDasOperacoes90e91)
{
    // The product belongs to company 1 in the first pass and to company 2 in the second, while the
    // invoices, items and card rows stay with company 1 in both.
    for (const int empresa : {1, 2}) {
        SCOPED_TRACE(empresa);
        if (!naVersao(105))
            GTEST_SKIP() << "banco de teste indisponivel";
        paisDoProduto();
        // Two invoices share the number 5: type 1 has operation 90 and its item points to card row
        // 10, type 2 has operation 1 and points to card row 11. Matching by number alone would
        // delete both card rows.
        semVerificar({
            QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"),
            QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
                           "Cd_ContaMargemContribuicao, No_Tipo) VALUES (%1, 1, 'A', 1, 0, 1, 1)")
                .arg(empresa),
            "INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Operacao) VALUES (1, 1, 5, 90), (1, 2, 5, 1)",
            "INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, No_Nota, Cd_TipoNF, No_Item, Cd_Produto, Cd_LancamentoCardex) "
            "VALUES (1, 5, 1, 1, 1, 10), (1, 5, 2, 1, 1, 11)",
            "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade) "
            "VALUES (1, 10, 1, '2005-02-01 00:00:00', 2, 1), (1, 11, 1, '2005-02-01 00:00:00', 2, 1)",
        });
        // Company 1 has card rows for a product it does not own, so the verification ends in the
        // not-found error and the version stays at 105.
        if (empresa == 2) {
            EXPECT_EQ(teste::erroDe([&] { atualizarAte(106); }).numero(), ErroNumero::RegistroNaoEncontrado);
            EXPECT_EQ(versao(), 105);
            continue;
        }
        atualizarAte(106);
        // Row 10 went with the operation 90 invoice, while row 11 stays because its invoice has
        // operation 1.
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex FROM Cardex ORDER BY 1")), QStringList{"11"});
    }
}

// Step 117 passes over what step 111 and the stored chart already hold and
// makes the rest; run again it passes over everything and still ends.
TEST_F(AtualizarVersoes86a124, PassosTolerantes117e120)
{
    if (!naVersao(116))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(117);
    EXPECT_EQ(versao(), 117);
    const auto conta = tabela(QStringLiteral("ContaContabil"));
    EXPECT_TRUE(temIndice(conta, "XIF26ContaContabil"));
    EXPECT_TRUE(temEstrangeiraPara(conta, "TipoDespesa"));
    EXPECT_TRUE(tabela(QStringLiteral("LanContaContabilConsolidado")));

    // Putting the number back to 116 without undoing the schema makes step 117 run again over the
    // objects it has just created.
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 116"));
    atualizarAte(117);
    EXPECT_EQ(versao(), 117);

    atualizarAte(119);
    // Planted before the run to 121, so that the steps meet a receipt type already in use. The run
    // must still end, and Cd_ContaContabilVendaAcertada must not be in that table.
    semVerificar({"INSERT INTO TipoRecebimento (Cd_TipoRecebimento) VALUES (1)"});
    // Taking this column away makes the table differ from what the run to 119 left. The run to 121
    // must still end with Qt_MaxItens present.
    executar(QStringLiteral("ALTER TABLE EmpresaUsuaria DROP COLUMN No_SeqLanBancoHoras"));
    atualizarAte(121);
    EXPECT_EQ(versao(), 121);
    const auto empresa = tabela(QStringLiteral("EmpresaUsuaria"));
    EXPECT_TRUE(empresa->temColuna(QStringLiteral("Qt_MaxItens"))) << "the nine go together or not at all";
    EXPECT_TRUE(empresa->temColuna(QStringLiteral("Cd_ContaContabilInadiplencia")));
    EXPECT_FALSE(tabela(QStringLiteral("TipoRecebimento"))->temColuna(QStringLiteral("Cd_ContaContabilVendaAcertada")));
    EXPECT_TRUE(temIndice(tabela(QStringLiteral("Abastecimento")), "Abastecimento_04"));
    EXPECT_FALSE(tabela(QStringLiteral("LanCCFuncionario")));
    EXPECT_TRUE(tabela(QStringLiteral("LanCCPessoa")));
}

// Step 124 checks the batches' cheques against the receipts: an orphan
// fails it before the invoice's column is added.
TEST_F(AtualizarVersoes86a124, ChequeEmLoteSemRecebimento)
{
    if (!naVersao(123))
        GTEST_SKIP() << "banco de teste indisponivel";
    // No receipt 99 is inserted, so this cheque is the orphan that the step has to refuse.
    semVerificar({"INSERT INTO ChequeEmLote (Cd_PessoaUsuaria, No_LoteSaidaCheque, No_Recebimento) VALUES (1, 1, 99)"});
    EXPECT_EQ(teste::erroDe([&] { atualizarAte(124); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(versao(), 123);
    EXPECT_FALSE(tabela(QStringLiteral("NotaSaida"))->temColuna(QStringLiteral("Vl_OutrasDespesas")));
    // With the orphan gone, the same database is upgraded again. No new naVersao is needed, since
    // the failed run left the version at 123.
    executar(QStringLiteral("DELETE FROM ChequeEmLote"));
    atualizarAte(124);
    EXPECT_TRUE(tabela(QStringLiteral("NotaSaida"))->temColuna(QStringLiteral("Vl_OutrasDespesas")));
    EXPECT_TRUE(temEstrangeiraPara(tabela(QStringLiteral("ChequeEmLote")), "Recebimento"));
}

}  // namespace

namespace {

// Step 107 verifies the stock card of every product of every company from
// 2005 on: a product whose stored stock disagrees with its movements gets
// its stock card rewritten from them.
TEST_F(AtualizarVersoes86a124, EstoqueDoCardexConferido)
{
    if (!naVersao(106))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    // The planted figures disagree on purpose: the two movements are 5 units each from an initial
    // stock of 0, yet the second card row says 99 and the product says 3.
    semVerificar({
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo, Qt_Estoque, Qt_EstoqueInicial) VALUES (1, 1, 'A', 1, 0, 1, 1, 3, 0)",
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
        "Vl_Unitario, Qt_Estoque) VALUES (1, 1, 1, '2005-02-01 00:00:00', 10, 5, 2, 5), "
        "(1, 2, 1, '2005-02-02 00:00:00', 10, 5, 2, 99)",
    });
    atualizarAte(107);
    // Recomputed in order, the balances are 0 + 5 = 5 and 5 + 5 = 10, so row 1 keeps its 5 and row
    // 2 goes from 99 to 10. Each result row is read as its columns joined by a bar.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Qt_Estoque FROM Cardex ORDER BY 1")),
              (QStringList{"1|5", "2|10"}));
    // The product's own stock follows the last balance, going from 3 to 10.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_Estoque FROM Produto")), QStringList{"10"});
}

}  // namespace
