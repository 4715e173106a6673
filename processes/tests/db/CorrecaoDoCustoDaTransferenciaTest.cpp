/*
 * Runs the upgrade steps to 218 and 225 over hand-made transfers, which consist of two stock-card
 * entries and the row that joins them, and reads back what the step left. A test first brings the
 * database to the version before the step, then inserts its rows, then upgrades by one version.
 * That order matters, because the step corrects rows that already exist. Message boxes are
 * scripted in advance, and the windows a step opens are compared call by call with an expected
 * list.
 */
#include "CaixaMensagemRoteirizada.h"
#include "ErroLancado.h"
#include "PassoComJanelas.h"

namespace {

// The unit value has no field here: lancamento writes 9 for it, whatever the entry.
struct Lancamento {
    int codigo;
    int produto;
    double unidades;
    double custo;
};

// The tests number entries by transfer (10 and 11, 20 and 21, 30 and 31), so a list from unitarios
// can be read back to its transfer.
struct Transferencia {
    int numero;
    Lancamento baixa;
    Lancamento entrada;
};

class CorrecaoDoCusto : public PassoComJanelas {
protected:
    // Products 1 to 4 of company 1: product 2 costs 0 with a price of 30.00,
    // the others cost and price nothing.
    void produtos()
    {
        paisDoProduto();
        semVerificar({"INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
                      "Cd_ContaMargemContribuicao, No_Tipo, Vl_CustoMedio, Vl_Preco) VALUES "
                      "(1, 1, 'A', 1, 0, 1, 1, 0, 0), (1, 2, 'B', 1, 0, 1, 1, 0, 30), (1, 3, 'C', 1, 0, 1, 1, 0, 0), "
                      "(1, 4, 'D', 1, 0, 1, 1, 0, 0)"});
    }
    void lancamento(int empresa, const Lancamento& l)
    {
        // The fixed 9 is the starting Vl_Unitario. No correction expected in these tests comes to
        // 9, so reading it back means the step left the entry alone.
        semVerificar({QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                     "No_Tipo, Qt_Unidade, Vl_Unitario, Vl_CustoMedio, Qt_Estoque) "
                                     "VALUES (%1, %2, %3, '2010-05-03 00:00:00', 10, %4, 9, %5, 0)")
                          .arg(empresa)
                          .arg(l.codigo)
                          .arg(l.produto)
                          .arg(l.unidades)
                          .arg(l.custo)});
    }
    void transferencia(const Transferencia& t, int empresa = 1)
    {
        lancamento(empresa, t.baixa);
        lancamento(empresa, t.entrada);
        // The joining row repeats the products, codes and units of the two entries, so that one
        // Transferencia fills three rows that agree.
        semVerificar({QStringLiteral("INSERT INTO ItemTransfEmbalagem (No_Transferencia, Cd_ProdutoBaixa, Cd_ProdutoEntrada, "
                                     "Cd_PessoaUsuaria, Cd_LancamentoCardexBaixa, Cd_LancamentoCardexEntrada, "
                                     "Qt_UnidadeEntrada, Qt_UnidadeBaixa) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                          .arg(t.numero)
                          .arg(t.baixa.produto)
                          .arg(t.entrada.produto)
                          .arg(empresa)
                          .arg(t.baixa.codigo)
                          .arg(t.entrada.codigo)
                          .arg(t.entrada.unidades)
                          .arg(t.baixa.unidades)});
    }
    // Sorted by entry code to give the comparison a fixed order. A row reads as code, bar and
    // value with a decimal comma, as in 11|1,75.
    QStringList unitarios() { return linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Vl_Unitario FROM Cardex ORDER BY 1")); }

    teste::CaixaMensagemRoteirizada caixas;
};

// Builds the calls expected from one progress window. An item of passos holds the extra calls made
// before a Refresh, separated by semicolons; {""} therefore gives just Caption, Acao and Refresh
// between Show and Hide.
QStringList janelaDe(int linhas, const QStringList& passos)
{
    QStringList chamadas{"Caption=Corrigindo Custo das transferencias", QStringLiteral("Progresso.Max=%1").arg(linhas),
                         "Show"};
    for (const QString& passo : passos) {
        chamadas << "Caption=Corrigindo Custo das transferencias" << "Acao=Corrigindo Custo das transferencias ";
        // Splitting an empty string yields one empty item, which would add a call the window did
        // not make.
        if (!passo.isEmpty())
            chamadas << passo.split(QLatin1Char(';'));
        chamadas << "Refresh";
    }
    return chamadas << "Hide";
}

// One transfer at a time through the step: the unit values it leaves on the
// withdrawal (10) and entry (11) entries.
TEST_F(CorrecaoDoCusto, CadaTransferenciaReprecificada)
{
    // First case: 24 x 1 unit / 12 units = 2 on the entry. Second: 70% of 30.00 is 21, and 21 / 12
    // = 1.75 on the entry, while the withdrawal gets 2.5 x 12 / 1 = 30. The third has the same
    // numbers except for the cost of -1, which keeps the withdrawal at 9.
    const struct {
        const char* caso;
        Transferencia transferencia;
        QStringList esperado;
    } casos[] = {
        {"the withdrawal's cost spread over the units put in", {1, {10, 1, 1, 24}, {11, 3, 12, 0}}, {"10|9", "11|2"}},
        {"no withdrawal cost: 70% of its product's price, then the withdrawal from the entry's cost",
         {1, {10, 2, 1, 0}, {11, 3, 12, 2.5}},
         {"10|30", "11|1,75"}},
        {"a negative withdrawal cost never re-prices the withdrawal", {1, {10, 2, 1, -1}, {11, 3, 12, 2.5}},
         {"10|9", "11|1,75"}},
        {"no value above 0 leaves the entry as it was", {1, {10, 1, 1, 0}, {11, 3, 12, 0}}, {"10|9", "11|9"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Back to 217 for each case: the step has to run again, and the same product and entry
        // codes are inserted again.
        if (!naVersao(217))
            GTEST_SKIP() << "banco de teste indisponivel";
        produtos();
        transferencia(c.transferencia);
        // Forgets windows recorded before the step, so that the count of 1 below belongs to the
        // step.
        janelas.clear();
        atualizarAte(218);
        EXPECT_EQ(versao(), 218);
        EXPECT_EQ(unitarios(), c.esperado);
        ASSERT_EQ(janelas.size(), 1u);
        EXPECT_EQ(janelas[0], janelaDe(1, {""}));
    }
}

// No transfer: no window, the pump's column added.
TEST_F(CorrecaoDoCusto, SemTransferenciaSemJanela)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    EXPECT_TRUE(janelas.empty());
    EXPECT_TRUE(tabela(QStringLiteral("Bomba"))->temColuna(QStringLiteral("Ic_PermitirDigitacaoAbastecimento")));
}

// Three transfers, the second with an entry of 0 units: its box, the third
// still corrected, the bar at 2 and "67%"; entries only under company 2
// fail as not found.
TEST_F(CorrecaoDoCusto, TransferenciaComFalhaInformadaEAsOutrasCorrigidas)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    produtos();
    transferencia({1, {10, 1, 1, 24}, {11, 3, 12, 0}});
    transferencia({2, {20, 1, 1, 24}, {21, 4, 0, 0}});
    transferencia({3, {30, 1, 2, 24}, {31, 3, 12, 0}});
    // Spreading 24 over 0 units is the division by zero. The box names the entry's product, 4, not
    // the withdrawal's.
    caixas.esperar({QStringLiteral("Divisão por zero PRODUTO:4"), QString(), vbOKOnly, vbSemIcone}, vbOK);
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    // Entry 31 gets 24 x 2 units / 12 = 4; the failed pair 20 and 21 keeps its 9.
    EXPECT_EQ(unitarios(), (QStringList{"10|9", "11|2", "20|9", "21|9", "30|9", "31|4"}));
    ASSERT_EQ(janelas.size(), 1u);
    // The maximum is 3 but two refreshes are expected: 1 / 3 shows as 33%, 2 / 3 as 67%, and the
    // window hides without reaching 3.
    EXPECT_EQ(janelas[0], (QStringList{"Caption=Corrigindo Custo das transferencias", "Progresso.Max=3", "Show",
                                       "Caption=Corrigindo Custo das transferencias",
                                       "Acao=Corrigindo Custo das transferencias ", "Progresso.Value=1",
                                       "Percentual.Caption=33%", "Refresh", "Caption=Corrigindo Custo das transferencias",
                                       "Acao=Corrigindo Custo das transferencias ", "Progresso.Value=2",
                                       "Percentual.Caption=67%", "Refresh", "Hide"}));
}

TEST_F(CorrecaoDoCusto, LancamentosDeOutraEmpresaNaoEncontrados)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    produtos();
    semVerificar({"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"});
    transferencia({1, {10, 1, 1, 24}, {11, 3, 12, 0}}, 2);
    caixas.esperar({QStringLiteral("Registro nao encontrado(Cardex) PRODUTO:3"), QString(), vbOKOnly, vbSemIcone}, vbOK);
    // A row that fails is reported in its box and does not stop the step, so the version still
    // moves on.
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    EXPECT_EQ(unitarios(), (QStringList{"10|9", "11|9"}));
}

// A failure before the first row ends the step with its name in the source
// and rolls back to 217.
TEST_F(CorrecaoDoCusto, FalhaAntesDaPrimeiraLinhaDesfazOPasso)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("DROP TABLE ItemTransfEmbalagem"));
    const Erro erro = teste::erroDe([&] { atualizarAte(218); });
    // The step that leads from 217 to 218 appears in the error's source under the version it
    // starts from.
    EXPECT_TRUE(erro.fonte().contains(QLatin1String(" -> BPAtualizarBancoDeDados.AtualizarVersao217, ")))
        << erro.fonte().toStdString();
    EXPECT_EQ(versao(), 217);
    EXPECT_FALSE(tabela(QStringLiteral("Bomba"))->temColuna(QStringLiteral("Ic_PermitirDigitacaoAbastecimento")));
}

// Step 225: a ratio of exactly 500 stays, 500.5 goes with both stock-card
// entries; a withdrawal of 0 units fails the step, leaving 224.
TEST_F(CorrecaoDoCusto, TransferenciasAcimaDe500Apagadas)
{
    // The ratio is units put in over units withdrawn: 500 / 1 = 500 stays and 1001 / 2 = 500.5
    // goes. The second round adds 5 / 0.
    for (const bool comZero : {false, true}) {
        SCOPED_TRACE(comZero);
        if (!naVersao(224))
            GTEST_SKIP() << "banco de teste indisponivel";
        produtos();
        transferencia({1, {10, 1, 1, 0}, {11, 3, 500, 0}});
        transferencia({2, {20, 1, 2, 0}, {21, 3, 1001, 0}});
        if (comZero) {
            transferencia({3, {30, 1, 0, 0}, {31, 3, 5, 0}});
            teste::erroDe([&] { atualizarAte(225); });
            EXPECT_EQ(versao(), 224);
            // Transfer 2 is over the limit here too, so a count of 3 shows that no deletion
            // outlives the failed step.
            EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ItemTransfEmbalagem")), QStringList{"3"});
            continue;
        }
        atualizarAte(225);
        EXPECT_EQ(versao(), 225);
        EXPECT_EQ(linhas(QStringLiteral("SELECT No_Transferencia FROM ItemTransfEmbalagem")), QStringList{"1"});
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex FROM Cardex ORDER BY 1")), (QStringList{"10", "11"}));
    }
}

}  // namespace
