/*
 * Runs the upgrade steps from stored version 307 to 377 on a test database and checks the tables,
 * keys, indexes, seeded codes and old rows they leave behind. A test asks naVersao for the version
 * just before the step it is about and skips when that is refused; rows of the old shape must be
 * written next, because what the step does to existing data is the thing under test. Then
 * atualizarAte runs the steps, and versao, tabela and linhas read the result back. Failing
 * upgrades are checked too: the stored version has to stay where it was.
 */
#include "CaixaQueAnota.h"
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

// The driver's boxes around the steps of 307 and 323 answered and kept.
class AtualizarVersoes308a377 : public PassoDeAtualizacao {
protected:
    // GoogleTest builds a new fixture object for every test, so the kept texts start empty in each
    // one. Within a single test they pile up over all the steps it runs.
    teste::CaixaQueAnota caixas;
};
using namespace tipos;

// Names and columns are compared without regard to case, since engines differ in how they report
// identifiers. The order of the columns does count: an index on (Cd_PessoaUsuaria, Cd_Cfop) does
// not match a request for (Cd_Cfop, Cd_PessoaUsuaria). The right columns under another name give
// false as well. The optional must hold a table, as it is dereferenced straight away.
bool temIndice(const std::optional<FormaDaTabela>& tabela, const char* nome, const QStringList& colunas)
{
    return std::any_of(tabela->indices.begin(), tabela->indices.end(), [&](const auto& i) {
        return i.nome.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0
               && minusculas(i.colunas) == minusculas(colunas);
    });
}

// The foreign keys as "columns>parent(parent columns)", lower case, sorted.
QStringList estrangeiras(const std::optional<FormaDaTabela>& tabela)
{
    QStringList lista;
    // Columns keep their order inside a key, because the first child column refers to the first
    // parent column, the second to the second, and so on.
    for (const auto& e : tabela->estrangeiras)
        lista << (minusculas(e.colunas).join(QLatin1Char(',')) + QLatin1Char('>') + e.tabelaPai.toLower()
                  + QLatin1Char('(') + minusculas(e.colunasPai).join(QLatin1Char(',')) + QLatin1Char(')'));
    // Sorting makes the result independent of the order in which an engine lists its keys, so
    // callers can compare whole lists. Expected lists must be written in the same order:
    // "cd_pessoausuaria,cd_produtoitem>..." comes before "cd_pessoausuaria>..." because a comma
    // sorts before the > sign.
    lista.sort();
    return lista;
}

// Each column the steps 312 to 374 add, with its type and what a row stored
// before its step holds in it; the driver's boxes of 307 and 323 around
// their steps, and nothing else shown.
TEST_F(AtualizarVersoes308a377, ColunasEValoresDasLinhasAnteriores)
{
    // The first expected box names version 307, so the run has to start there; a later start would
    // lose that pair from the texts compared below.
    if (!naVersao(307))
        GTEST_SKIP() << "banco de teste indisponivel";
    // One row per table is stored before any step runs, so that every column added later meets an
    // existing row. The rows name a product and a bank that no insert here writes.
    semVerificar({
        "INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa, Dt_Lancamento) VALUES (1, 1, '2009-04-02 10:30:00')",
        "INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc) VALUES (1, 1, '2009-04-02 00:00:00')",
        "INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota) VALUES (1, 1, 5)",
        "INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, No_Nota, Cd_TipoNF, No_Item, Cd_Produto) VALUES (1, 5, 1, 1, 1)",
        "INSERT INTO ConsultaCheque (Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento) VALUES (1, 1, 1, 'A')",
        "INSERT INTO TipoRecebimento (Cd_TipoRecebimento) VALUES (1)",
        "INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_Item, "
        "Cd_Produto) "
        "VALUES (1, 1, 1, '2009-04-02 00:00:00', 1, 1)",
        "INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, Cd_Agencia, Cd_Conta, Ic_Conciliado, "
        "Dt_LanPrevisto, Vl_Saldo, Vl_Lancamento) VALUES (1, 1, 1, 1, 1, 0, '2009-04-02 00:00:00', 0, 0)",
    });
    // All the steps run in one go and the checks look at the end state, so a column added early
    // must also come through the later steps unharmed.
    atualizarAte(377);
    EXPECT_EQ(versao(), 377);
    // Each entry gives table, column, type and the stored values as text, one per row. NULL and 0
    // are told apart, which shows whether a step filled the old rows. Dt_Inclusao takes over the
    // entry date of its row: '2009-04-02 10:30:00' comes back as 02/04/2009 10:30:00, time
    // included.
    conferirColunas({
        {"Despesa", "Dt_Inclusao", DateTime, {"02/04/2009 10:30:00"}},
        {"Lmc", "Ds_Observacao1", VarChar(50), {"NULL"}},
        {"Lmc", "Ds_Observacao5", VarChar(50), {"NULL"}},
        {"ItemNotaSaida", "Vl_IcmsStAnterior", Money, {"0"}},
        {"ItemNotaSaida", "Vl_BaseCalculoIcmsStAnterior", Money, {"0"}},
        {"NotaSaida", "Ic_DestacadoIcmsST", Integer, {"0"}},
        {"ConsultaCheque", "No_TipoConsulta0", Long, {"NULL"}},
        {"ConsultaCheque", "No_TipoConsulta1", Long, {"NULL"}},
        {"TipoRecebimento", "Ic_ExigirRecebimentoMesmoValorCompra", Bit, {"False"}},
        {"TipoRecebimento", "Vl_AdmitidoDiferencaValorCompraERecebimento", Money, {"0"}},
        {"ItemCupomFiscal", "Vl_AltFinalCupom", Money, {"NULL"}},
        {"LanCcBancaria", "Ds_Historico", VarChar(200), {"NULL"}},
    });
    const QString inicio = QStringLiteral(
        "Será iniciado atualização da estrutura do banco de dados versão %1, esse processo poderá demorar alguns "
        "minutos");
    const QString depois = QStringLiteral(
        "Atualização da estrutura do banco de dados versão %1, esse processo poderá demorar alguns minutos");
    // The whole list is compared, so an extra box, a missing one or a change of order fails here.
    // The closing text of these two steps repeats the warning about the wait and differs from the
    // opening one just in its first words.
    EXPECT_EQ(caixas.textos, (QStringList{inicio.arg(307), depois.arg(307), inicio.arg(323), depois.arg(323)}));

    // The defaults of 321 serve the invoices written afterwards.
    semVerificar({"INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota) VALUES (1, 1, 6)"});
    // Invoice 5 was there when the step ran; invoice 6 leaves the column out, so its 0 can come
    // only from a default kept on the column itself.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_DestacadoIcmsST FROM NotaSaida WHERE No_Nota = 6")), QStringList{"0"});
}

// The index, the pipe systems' reconciliation with its key and foreign key,
// the payment report's work table without a key, and the fiscal operation
// codes of steps 318, 324 and 328.
TEST_F(AtualizarVersoes308a377, ObjetosELinhasDeReferencia)
{
    if (!naVersao(307))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(377);
    EXPECT_TRUE(
        temIndice(tabela(QStringLiteral("CupomFiscal")), "CupomFiscal_11", {"Cd_PessoaUsuaria", "Dt_Movimento"}));

    const auto conciliacao = tabela(QStringLiteral("ConciliacaoEstoqueSisTubulacao"));
    ASSERT_TRUE(conciliacao);
    EXPECT_EQ(minusculas(conciliacao->chave), minusculas({"Cd_PessoaUsuaria", "Cd_SisTubulacao", "Dt_Conciliacao"}));
    EXPECT_TRUE(
        temIndice(conciliacao, "XIF214ConciliacaoEstoqueSisTubulacao", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}));
    // Comparing with a list of one also proves that the table has no second foreign key.
    EXPECT_EQ(estrangeiras(conciliacao),
              QStringList{"cd_pessoausuaria,cd_sistubulacao>sistubulacao(cd_pessoausuaria,cd_sistubulacao)"});

    const auto pagamentos = tabela(QStringLiteral("TempRelPagamento1"));
    ASSERT_TRUE(pagamentos);
    EXPECT_TRUE(pagamentos->chave.isEmpty());
    QStringList colunas;
    for (const auto& c : pagamentos->colunas) colunas << c.nome.toLower();
    // The names are compared in the order the table holds them, so a swapped pair of columns fails
    // as well as a missing one.
    EXPECT_EQ(colunas, minusculas({"Ds_Origem", "Cd_Pessoa", "Nm_Pessoa", "Dt_Pagamento", "No_ContasAPagar",
                                   "Dt_Vencimento", "No_Nota", "Id_DocumentoFornecedor", "Vl_Pagamento"}));

    // The query has no filter: these eight codes must be the entire table at 377. A new step in
    // this range that seeds another code has to be added to this list.
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT Cd_Cfop, Ds_Cfop FROM CFOP ORDER BY Cd_Cfop")),
        (QStringList{"1551|COMPRA PARA ATIVO IMOBILIZADO (DE)", "1556|COMPRA PARA USO OU CONSUMO (DE)",
                     "1949|OUTRA ENTRADA DE MERCADORIA NAO ESPECIFICADA(DE)", "2551|COMPRA PARA ATIVO IMOBILIZADO (FE)",
                     "2556|COMPRA PARA USO OU CONSUMO (FE)", "2949|OUTRA ENTRADA DE MERCADORIA NAO ESPECIFICADA(FE)",
                     "5912|MERCADORIA RECEBIDA P/DEMONSTRAÇÃO (DE)",
                     "5913|RETORNO MERCADORIA RECEBIDA P/DEMONSTRAÇÃO (DE)"}));
}

// Step 324 keeps every purchase item, one whose code the CFOP table lacks
// among them (its foreign keys come back unchecked), with its five foreign
// keys and its indexes; a database without one of those keys fails it.
TEST_F(AtualizarVersoes308a377, ItensDaNotaDeEntradaRefeitos)
{
    // Both passes ask for version 323 again, because the pass before has changed the database.
    for (const bool semChave : {false, true}) {
        SCOPED_TRACE(semChave);
        if (!naVersao(323))
            GTEST_SKIP() << "banco de teste indisponivel";
        // Item 1 carries code 9999, which the CFOP table lacks, and item 2 carries NULL in the
        // same column. Between them they cover a value that would break a checked foreign key and
        // one that never can.
        semVerificar({
            "INSERT INTO ItemNotaEntrada (No_Entrada, Cd_ProdutoItem, No_Item, Cd_PessoaUsuaria, Cd_Cfop, "
            "Vl_UnitFinal, Cd_CfopItem) VALUES (7, 3, 1, 1, 9999, 2, '1102'), (7, 4, 2, 1, NULL, 1, NULL)",
        });
        if (semChave) {
            // SQLite keeps no name of a foreign key to lose.
            if (!postgres())
                continue;
            // The step expects to find this constraint, so removing it beforehand makes the
            // upgrade throw. The version must then still read 323, which keeps the step due for
            // the next run.
            executar(QStringLiteral("ALTER TABLE ItemNotaEntrada DROP CONSTRAINT R_194"));
            EXPECT_THROW(atualizarAte(324), Erro);
            EXPECT_EQ(versao(), 323);
            continue;
        }
        atualizarAte(324);
        EXPECT_EQ(versao(), 324);
        EXPECT_EQ(
            linhas(QStringLiteral("SELECT No_Entrada, No_Item, Cd_ProdutoItem, Cd_Cfop, Vl_UnitFinal, Cd_CfopItem "
                                  "FROM ItemNotaEntrada ORDER BY No_Item")),
            (QStringList{"7|1|3|9999|2|1102", "7|2|4|NULL|1|NULL"}));
        const auto item = tabela(QStringLiteral("ItemNotaEntrada"));
        EXPECT_EQ(minusculas(item->chave), minusculas({"Cd_PessoaUsuaria", "No_Entrada", "No_Item"}));
        EXPECT_EQ(
            estrangeiras(item),
            (QStringList{"cd_cfop>cfop(cd_cfop)",
                         "cd_pessoausuaria,cd_lancamentocardex>cardex(cd_pessoausuaria,cd_lancamentocardex)",
                         "cd_pessoausuaria,cd_produtoitem>produto(cd_pessoausuaria,cd_produto)",
                         "cd_pessoausuaria>empresausuaria(cd_pessoausuaria)", "no_entrada>notaentrada(no_entrada)"}));
        // Column order matters here: XIF80 and XIF81 put the company second, while the foreign
        // keys over the same columns put it first. The streamed name tells which index is missing,
        // as the loop goes on after a failure.
        for (const auto& [nome, colunas] : QList<QPair<const char*, QStringList>>{
                 {"XIF143ItemNotaEntrada", {"Cd_PessoaUsuaria"}},
                 {"XIF146ItemNotaEntrada", {"Cd_Cfop"}},
                 {"XIF79ItemNotaEntrada", {"No_Entrada"}},
                 {"XIF80ItemNotaEntrada", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"}},
                 {"XIF81ItemNotaEntrada", {"Cd_ProdutoItem", "Cd_PessoaUsuaria"}}})
            EXPECT_TRUE(temIndice(item, nome, colunas)) << nome;
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CFOP WHERE Cd_Cfop IN (1949, 2949)")), QStringList{"2"});
    }
}

// Steps 354 and 377 widen a history in place: a stored text longer than
// the holding column of the old statements survives whole.
TEST_F(AtualizarVersoes308a377, HistoricosAlargadosInteiros)
{
    if (!naVersao(353))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The text is 60 characters long, 59 times H and a final Z. A copy through a narrower column
    // would drop the Z first.
    const QString historico = QStringLiteral("H").repeated(59) + QStringLiteral("Z");
    semVerificar({
        QStringLiteral("INSERT INTO ItemDespesa (Cd_SeqDespesa, No_ItemDespesa, Nm_HistoricoComplementar) "
                       "VALUES (1, 1, '%1')")
            .arg(historico),
        QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento, "
                       "Ds_Historico) VALUES (1, 1, '2009-04-02 00:00:00', '%1')")
            .arg(historico),
    });
    atualizarAte(377);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_HistoricoComplementar FROM ItemDespesa")), QStringList{historico});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ds_Historico FROM LanCaixaGeral")), QStringList{historico});
    // The expected type is translated to the name the current engine gives it, so one comparison
    // serves SQLite and PostgreSQL alike.
    const QString largo = tipoNoMotor(conexao().motor(), VarChar(200));
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("ItemDespesa")), QStringLiteral("Nm_HistoricoComplementar")), largo);
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("LanCaixaGeral")), QStringLiteral("Ds_Historico")), largo);
}

// Step 377 keys the general cash book by company and entry number: a
// payment by cash stays joined to its entry; a payment naming an entry the
// book lacks fails the step, its version left as it was.
TEST_F(AtualizarVersoes308a377, CaixaGeralRechaveado)
{
    for (const bool orfao : {false, true}) {
        SCOPED_TRACE(orfao);
        if (!naVersao(376))
            GTEST_SKIP() << "banco de teste indisponivel";
        // The book holds entry 10 alone. The payment names 10 in the first pass and 11 in the
        // second, where the new foreign key on (1, 11) finds no parent.
        semVerificar({
            "INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento, Vl_Lancamento) "
            "VALUES (1, 10, '2009-04-02 00:00:00', 25)",
            QStringLiteral("INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Lancamento, "
                           "No_LancamentoCaixaGeral) VALUES (1, 3, '2009-04-02 00:00:00', %1)")
                .arg(orfao ? 11 : 10),
        });
        if (orfao) {
            // The error number is checked too, so that a step failing for some unrelated reason
            // does not pass for the refused orphan.
            EXPECT_EQ(teste::erroDe([&] { atualizarAte(377); }).numero(), ErroNumero::ViolacaoIntegridade);
            EXPECT_EQ(versao(), 376);
            // Three key columns mean the old key is still in place: the failed step left neither a
            // new version nor a half-changed table.
            EXPECT_EQ(tabela(QStringLiteral("LanCaixaGeral"))->chave.size(), 3);
            continue;
        }
        atualizarAte(377);
        EXPECT_EQ(minusculas(tabela(QStringLiteral("LanCaixaGeral"))->chave),
                  minusculas({"Cd_PessoaUsuaria", "No_LancamentoCaixaGeral"}));
        const auto pagamento = tabela(QStringLiteral("PagamentoPorCaixa"));
        EXPECT_TRUE(estrangeiras(pagamento).contains(
            "cd_pessoausuaria,no_lancamentocaixageral>lancaixageral(cd_pessoausuaria,no_lancamentocaixageral)"));
        // The date has no part in the new foreign key, yet the column and its data stay in the
        // payment table.
        EXPECT_TRUE(pagamento->temColuna(QStringLiteral("Dt_Lancamento")));
        // The join uses just the two columns of the new key. One row, payment 3 with value 25,
        // shows that the link was neither lost nor doubled.
        EXPECT_EQ(linhas(QStringLiteral("SELECT P.Cd_Pagamento, L.Vl_Lancamento FROM PagamentoPorCaixa P "
                                        "INNER JOIN LanCaixaGeral L ON L.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria "
                                        "AND L.No_LancamentoCaixaGeral = P.No_LancamentoCaixaGeral")),
                  QStringList{"3|25"});
    }
}

}  // namespace
