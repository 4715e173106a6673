/*
 * Checks BODespesa against a test database: its validation, the total taken from its items, the
 * links to payables and payments, and the removal with all that hangs from the expense. The
 * fixtures share one object, bo, whose VO is filled in memory by chave(), while helpers insert the
 * rows it is judged against. The removal tests use a derived fixture that stores the expense with
 * two items and runs Excluir() inside a transaction, cancelled at the end. Results are read mostly
 * as row counts per table, taken by restantes().
 */
#include "FinancasDeTeste.h"

#include "BOContaAPagar.h"
#include "BOContaAPagarDeDespesa.h"
#include "BODespesa.h"
#include "BOEmpresaUsuaria.h"
#include "BOPagamentoDeDespesa.h"
#include "Recordset.h"

namespace {

using teste::erroDe;
using teste::esperarValidacao;

// Stands alone as the whole message, because a closed day stops the validation before any list is
// built. The texts with a leading bracket are entries of that list.
const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");
const QString semValor = QStringLiteral(") É obrigatório informar o valor da despesa");
const QString contrapartidaDiverge = QStringLiteral(") Contrapartida não confere com o valor da despesa");
const QString tributosDivergem = QStringLiteral(") O valor dos tributos não confere com o valor da despesa");

// Expense 3 (items of sequence 33) dated today, after the closed days.
class BODespesaTest : public FinancasDeTeste {
public:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        bo.setObBOSistema(&sistema);
        chave(bo);
    }
    // Fills the VO only; no Despesa row exists until a test calls despesa(). The result is a
    // concluded expense of 100 dated today, which passes validation, so a case needs to change
    // just the one thing it is about.
    void chave(BODespesa& d, int32_t numero = 3)
    {
        VODespesa& vo = d.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Despesa = numero;
        vo.Cd_SeqDespesa = 33;
        vo.Dt_Lancamento = hoje;
        vo.Ic_Concluido = true;
        vo.Vl_Total = Currency::deInteiro(100);
    }
    // Only the item total varies between cases, and it is what gets compared with the expense's
    // value; the other columns are fixed filler.
    void tributo(const char* valor)
    {
        inserir("TributosDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_Despesa", "3"}, {"Cd_Cfop", "5102"},
                                    {"No_SitTributaria", "'000'"}, {"Tx_Icms", "18"}, {"Vl_Icms", "1"},
                                    {"Vl_TotalItem", valor}});
    }
    // Items hang from the sequence 33 and not from the expense number, so they belong to bo only
    // while chave() keeps that same sequence.
    void item(int32_t numero, const char* valor)
    {
        inserir("ItemDespesa", {{"Cd_PessoaUsuaria", "1"}, {"Cd_SeqDespesa", "33"},
                                {"No_ItemDespesa", QString::number(numero)}, {"Vl_Lancamento", valor}});
    }
    // Changes the company object in memory and no row, so the setting stays until it is set again.
    // The validation loop therefore turns it off before each case.
    void exigirContrapartida(bool sim)
    {
        sistema.ObBOEmpresaUsuaria().ObVO().Ic_ExigirDigitacaoContrapartidaDespesa = sim;
    }
    // The rows left of each table the removal touches.
    QString restantes()
    {
        // The order of the tables is part of the result, since expected strings are compared
        // whole. The person entries and their payment links are not in the list and have to be
        // counted separately.
        QStringList r;
        for (const char* tabela : {"Despesa", "ItemDespesa", "PagamentoDeDespesa", "PagamentoPorLanCcBancaria",
                                   "LanCcBancaria", "PagamentoPorCaixa", "LanCaixaGeral", "ContaAPagarDeDespesa",
                                   "ContaAPagar", "Pagamento"})
            r << QStringLiteral("%1:%2").arg(QLatin1String(tabela)).arg(contar(QLatin1String(tabela)));
        return r.join(QLatin1Char(' '));
    }

    BODespesa bo;
};

TEST_F(BODespesaTest, Validacao)
{
    // preparar receives the fixture for inserting rows and the VO for changing fields. What it
    // calls on the fixture has to be public: a test body belongs to a derived class, and C++ does
    // not let it reach protected members through a BODespesaTest reference.
    struct Caso {
        const char* nome;
        std::function<void(BODespesaTest&, VODespesa&)> preparar;
        Tp_EdicaoEnum tipo;
        QStringList falhas;
    };
    const Caso casos[] = {
        {"NaoConcluidaSemValor",
         [](BODespesaTest&, VODespesa& vo) {
             // While the expense is not concluded, neither the missing value nor supplier 99 is
             // reported.
             vo.Ic_Concluido = false;
             vo.Vl_Total = Currency();
             vo.setCd_Fornecedor(99);
         },
         teste::Inclusao, {}},
        {"ConcluidaSemValor", [](BODespesaTest&, VODespesa& vo) { vo.Vl_Total = Currency(); }, teste::Alteracao,
         {semValor}},
        {"TributosIguais", [](BODespesaTest& t, VODespesa&) { t.tributo("100"); }, teste::Inclusao, {}},
        {"TributosAbaixo", [](BODespesaTest& t, VODespesa&) { t.tributo("99.99"); }, teste::Inclusao,
         {tributosDivergem}},
        {"TributosNulosNaoComparam", [](BODespesaTest& t, VODespesa&) { t.tributo("-5"); }, teste::Inclusao, {}},
        {"ContrapartidaNegativaConfere",
         [](BODespesaTest& t, VODespesa& vo) {
             vo.Vl_Total = Currency::deInteiro(250);
             t.exigirContrapartida(true);
             t.contaAPagar(5, "250");
             // The payable alone does not name the expense. This row ties payable 5 to expense 3,
             // and its 250 then matches the total of 250.
             t.inserir("ContaAPagarDeDespesa",
                       {{"Cd_PessoaUsuaria", "1"}, {"No_ContasAPagar", "5"}, {"No_Despesa", "3"}});
         },
         teste::Alteracao, {}},
        {"SemContrapartidaExigida", [](BODespesaTest& t, VODespesa&) { t.exigirContrapartida(true); },
         teste::Inclusao, {contrapartidaDiverge}},
        {"FornecedorZero", [](BODespesaTest&, VODespesa& vo) { vo.setCd_Fornecedor(0); }, teste::Inclusao, {}},
        {"FornecedorDaEmpresa", [](BODespesaTest&, VODespesa& vo) { vo.setCd_Fornecedor(fornecedor); },
         teste::Inclusao, {}},
        {"FornecedorDesconhecido", [](BODespesaTest&, VODespesa& vo) { vo.setCd_Fornecedor(12); }, teste::Inclusao,
         {QStringLiteral(") Fornecedor inválido")}},
        {"ConsultaSemNumero", [](BODespesaTest&, VODespesa& vo) { vo.No_Despesa = 0; }, teste::Consulta,
         {QStringLiteral(") É obrigatório informar o número da despesa")}},
        {"InclusaoSemNumero", [](BODespesaTest&, VODespesa& vo) { vo.No_Despesa = 0; }, teste::Inclusao, {}},
    };
    // Stored once for all cases; the loop clears only the rows that the cases add around it.
    despesa(3, 33, "100");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows of one case must not reach the next: the 99.99 left by TributosAbaixo would still
        // be there when the case with -5 runs. The links are deleted before the payables they
        // point to.
        executar(QStringLiteral("DELETE FROM TributosDespesa"));
        executar(QStringLiteral("DELETE FROM ContaAPagarDeDespesa"));
        executar(QStringLiteral("DELETE FROM ContaAPagar"));
        exigirContrapartida(false);
        chave(bo);
        // Runs after chave(), which would otherwise wipe out the case's changes.
        c.preparar(*this, bo.ObVO());
        esperarValidacao(bo, "BODespesa", c.tipo, c.falhas);
    }
}

// The closed day refuses at once on every write; a query is not judged by it.
TEST_F(BODespesaTest, DiaFechado)
{
    despesa(3, 33, "100");
    fecharDia(hoje);
    // A zero total is a failure too, so getting the closed-day message alone shows that this check
    // comes first and ends the validation.
    bo.ObVO().Vl_Total = Currency();
    for (Tp_EdicaoEnum tipo : {teste::Inclusao, teste::Alteracao, teste::Exclusao}) {
        SCOPED_TRACE(tipo);
        const Erro e = erroDe([&] { bo.Validar(tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), diaFechado);
    }
    EXPECT_TRUE(bo.Validar(teste::Consulta));
    // The limit is inclusive: closing at exactly the expense's time refuses it, closing one second
    // earlier does not. With the day open, the zero total set above is finally reported.
    fecharDia(hoje.addSecs(-1));
    EXPECT_EQ(erroDe([&] { bo.Validar(teste::Alteracao); }).descricao(), teste::mensagemDeValidacao({semValor}));
}

TEST_F(BODespesaTest, CalcularValores)
{
    // A stale value that has to be replaced: without items the total becomes zero and does not
    // stay at 9.
    bo.ObVO().Vl_Total = Currency::deInteiro(9);
    bo.CalcularValores();
    EXPECT_EQ(bo.ObVO().Vl_Total, Currency());
    // Inserted out of number order on purpose for the last check of this test; the total is 30.5 +
    // 10 = 40.5.
    item(2, "30.5");
    item(1, "10");
    bo.CalcularValores();
    EXPECT_EQ(bo.ObVO().Vl_Total, Currency::deTextoSql(QStringLiteral("40.5")));
    executar(QStringLiteral("UPDATE ItemDespesa SET Vl_Lancamento = NULL WHERE No_ItemDespesa = 2"));
    EXPECT_EQ(teste::numeroDoErro([&] { bo.CalcularValores(); }), ErroNumero::UsoInvalidoDeNull);
    // The total is reset and then built up item by item in number order. Item 1 adds 10, item 2
    // raises on its null, and the partial 10 stays in the VO. After a failure the total is
    // therefore neither the old 40.5 nor a complete sum.
    EXPECT_EQ(bo.ObVO().Vl_Total, Currency::deInteiro(10));
}

// The links follow the expense's number; a number without links leaves
// them reset.
TEST_F(BODespesaTest, LigacoesPeloNumeroDaDespesa)
{
    despesa(3, 33, "100");
    contaAPagar(5, "100");
    inserir("ContaAPagarDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_ContasAPagar", "5"}, {"No_Despesa", "3"}});
    pagamento(8, "100");
    inserir("PagamentoDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_Despesa", "3"}, {"Cd_Pagamento", "8"}});
    EXPECT_EQ(bo.ObBOContaAPagarDeDespesa().ObVO().No_ContasAPagar, 5);
    EXPECT_EQ(bo.ObBOContaAPagarDeDespesa().ObBOContaAPagar()->ObVO().Vl_Debito, Currency::deInteiro(100));
    EXPECT_EQ(bo.ObBOPagamentoDeDespesa().ObVO().Cd_Pagamento, 8);
    EXPECT_EQ(bo.ObterValorContrapartida(), Currency());
    // Changing the number is enough: the next access to each link notices it and looks again, with
    // no explicit reload.
    bo.ObVO().No_Despesa = 4;
    EXPECT_EQ(bo.ObBOContaAPagarDeDespesa().ObVO().No_ContasAPagar, 0);
    EXPECT_EQ(bo.ObBOPagamentoDeDespesa().ObVO().Cd_Pagamento, 0);
}

// Stores an expense whose items of 60 and 40 add up to its 100, and keeps the removal's
// transaction open until TearDown(), so the tests read the tables before anything is undone.
class BODespesaExclusaoTest : public BODespesaTest {
protected:
    void preparar() override
    {
        BODespesaTest::preparar();
        despesa(3, 33, "100");
        item(1, "60");
        item(2, "40");
    }
    // The removal runs in the test's transaction, begun after its rows.
    void emTransacao()
    {
        // A failed ASSERT leaves only this helper, so the flag stays false and TearDown() does not
        // cancel a transaction that never began.
        ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
        m_emTransacao = true;
    }
    void TearDown() override
    {
        if (m_emTransacao)
            sistema.ObVO().CancelarTransacao(QStringLiteral("Tela"));
        BODespesaTest::TearDown();
    }
    bool m_emTransacao = false;
    // Links a payment to the expense without saying how it was paid; a test adds the bank, person
    // or cash row itself.
    void pagoPor(int32_t pagamentoCodigo)
    {
        pagamento(pagamentoCodigo, "100");
        inserir("PagamentoDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_Despesa", "3"},
                                       {"Cd_Pagamento", QString::number(pagamentoCodigo)}});
    }
    void excluir()
    {
        // A second call in the same test reuses the open transaction.
        if (!m_emTransacao)
            emTransacao();
        int excluido = 0;
        const auto ligacao = QObject::connect(&bo, &BODespesa::RegistroExcluido, [&] { ++excluido; });
        bo.Excluir();
        // The lambda refers to the local counter, so the connection must end before this method
        // returns; otherwise a later removal would write to a variable that is gone.
        QObject::disconnect(ligacao);
        EXPECT_EQ(excluido, 1);
    }
};

TEST_F(BODespesaExclusaoTest, SemContrapartida)
{
    excluir();
    EXPECT_EQ(restantes(), QStringLiteral("Despesa:0 ItemDespesa:0 PagamentoDeDespesa:0 PagamentoPorLanCcBancaria:0 "
                                          "LanCcBancaria:0 PagamentoPorCaixa:0 LanCaixaGeral:0 "
                                          "ContaAPagarDeDespesa:0 ContaAPagar:0 Pagamento:0"));
    // Removing again when no rows are left does not fail, and still raises RegistroExcluido once.
    excluir();
}

// The bank link, the entry and the payment link go, the account's balances
// follow; the payment itself stays.
TEST_F(BODespesaExclusaoTest, PagaPorLancamentoBancario)
{
    contaBancaria();
    tipoLancamentoBancario(3, "'DEBITO'", true, true);
    // The entries fall on consecutive days, from today for 70 to two days later for 72, and all
    // start with a stored balance of 0, so a recalculation shows.
    for (const auto& [numero, valor] : {std::pair{70, "50"}, std::pair{71, "-100"}, std::pair{72, "20"}})
        inserir("LanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"No_LanCcBancaria", QString::number(numero)},
                                  {"Cd_Banco", "341"}, {"Cd_Agencia", "10"}, {"Cd_Conta", "500"},
                                  {"Cd_TipoLanCCBancaria", "3"}, {"Ic_Conciliado", "0"},
                                  {"Dt_LanPrevisto", DialetoSql::date(hoje.addDays(numero - 70))},
                                  {"Vl_Lancamento", valor}, {"Vl_Saldo", "0"}});
    pagoPor(5);
    inserir("PagamentoPorLanCcBancaria",
            {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"}, {"No_LanCcBancaria", "71"}});
    excluir();
    EXPECT_EQ(restantes(), QStringLiteral("Despesa:0 ItemDespesa:0 PagamentoDeDespesa:0 PagamentoPorLanCcBancaria:0 "
                                          "LanCcBancaria:2 PagamentoPorCaixa:0 LanCaixaGeral:0 "
                                          "ContaAPagarDeDespesa:0 ContaAPagar:0 Pagamento:1"));
    // With entry 71 gone, the balance at 72 is 50 + 20 = 70; had its -100 still counted, it would
    // be -30.
    EXPECT_EQ(dinheiro(QStringLiteral("SELECT Vl_Saldo AS v FROM LanCcBancaria WHERE No_LanCcBancaria = 72")),
              Currency::deInteiro(70));
}

// A person entry, a user's cash entry and a payment without a means: every
// link and entry goes, the payments and the person's other entry stay with
// the balance recomputed.
TEST_F(BODespesaExclusaoTest, PagaPorContaDePessoaECaixa)
{
    // Payment 5 gets the person entry and payment 6 the cash entry below; payment 8 stays without
    // either.
    pagoPor(5);
    pagoPor(6);
    pagoPor(8);
    for (const auto& [numero, valor] : {std::pair{1, "-100"}, std::pair{2, "30"}})
        inserir("LanCCPessoa", {{"Cd_Pessoa", "12"}, {"Dt_Lancamento", DialetoSql::date(hoje)},
                                {"No_LancamentoCcPessoa", QString::number(numero)}, {"Ds_Historico", "'DESPESA'"},
                                {"Vl_Lancamento", valor}, {"Vl_Saldo", "0"}});
    inserir("PagamentoPorLanCcPessoa", {{"Cd_Pessoa", "12"}, {"Dt_Lancamento", DialetoSql::date(hoje)},
                                        {"No_LancamentoCcPessoa", "1"}, {"Cd_PessoaUsuaria", "1"},
                                        {"Cd_Pagamento", "5"}});
    inserir("LanCaixaGeral", {{"Cd_PessoaUsuaria", "1"}, {"No_LancamentoCaixaGeral", "40"},
                              {"Dt_Lancamento", DialetoSql::date(hoje)}, {"Ds_Historico", "'DESPESA'"},
                              {"Vl_Lancamento", "-100"}, {"Vl_Saldo", "-100"}});
    inserir("PagamentoPorCaixa", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "6"},
                                  {"Dt_Lancamento", DialetoSql::date(hoje)}, {"No_LancamentoCaixaGeral", "40"}});
    excluir();
    EXPECT_EQ(restantes().toStdString(), "Despesa:0 ItemDespesa:0 PagamentoDeDespesa:0 PagamentoPorLanCcBancaria:0 "
                                         "LanCcBancaria:0 PagamentoPorCaixa:0 LanCaixaGeral:0 "
                                         "ContaAPagarDeDespesa:0 ContaAPagar:0 Pagamento:3");
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorLanCcPessoa")), 0);
    EXPECT_EQ(contar(QStringLiteral("LanCCPessoa")), 1);
    // Entry 2 was stored with balance 0, so the 30 comes from a recalculation without the removed
    // -100.
    EXPECT_EQ(dinheiro(QStringLiteral("SELECT Vl_Saldo AS v FROM LanCCPessoa")), Currency::deInteiro(30));
}

TEST_F(BODespesaExclusaoTest, ContaAPagarDepoisDaLigacao)
{
    contaAPagar(5, "100");
    inserir("ContaAPagarDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_ContasAPagar", "5"}, {"No_Despesa", "3"}});
    // Unlike a payment, which outlives the expense, the payable is deleted along with its link.
    excluir();
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar")), 0);
    EXPECT_EQ(contar(QStringLiteral("ContaAPagarDeDespesa")), 0);
    EXPECT_EQ(contar(QStringLiteral("Despesa")), 0);
}

// A cash entry the system made stops the removal; the caller's rollback
// brings back what went before it.
TEST_F(BODespesaExclusaoTest, LancamentoDoSistemaNoCaixaRecusa)
{
    pagoPor(5);
    // The flag Ic_LancamentoFeitoPeloSistema is what makes this entry untouchable; the cash entry
    // of the previous payment test lacks it and is deleted.
    inserir("LanCaixaGeral", {{"Cd_PessoaUsuaria", "1"}, {"No_LancamentoCaixaGeral", "57"},
                              {"Dt_Lancamento", DialetoSql::date(hoje)}, {"Ds_Historico", "'VENDAS'"},
                              {"Vl_Lancamento", "100"}, {"Vl_Saldo", "100"}, {"Ic_LancamentoFeitoPeloSistema", "1"}});
    inserir("PagamentoPorCaixa", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"},
                                  {"Dt_Lancamento", DialetoSql::date(hoje)}, {"No_LancamentoCaixaGeral", "57"}});
    const QString antes = restantes();
    emTransacao();
    int excluido = 0;
    QObject::connect(&bo, &BODespesa::RegistroExcluido, [&] { ++excluido; });
    const Erro e = erroDe([&] { bo.Excluir(); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Lançamento:57 foi gerado pelo sistema, não é permitido edição pelo usuário"));
    // The source lists the methods from the innermost outwards, so its end shows that the refusal
    // came up through the cash step of Excluir().
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BODespesa.ExcluirContrapartidaPorCaixa -> BODespesa.Excluir")))
        << e.fonte().toStdString();
    EXPECT_EQ(excluido, 0);
    // The removal stops halfway: the payment's cash link is already deleted when the entry is
    // refused, while the expense is still there. Excluir() does not undo this itself, so its
    // caller has to roll back.
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorCaixa")), 0);
    EXPECT_EQ(contar(QStringLiteral("Despesa")), 1);
    sistema.ObVO().CancelarTransacao(QStringLiteral("Tela"));
    // Cancelled here already, so the counts can be compared after the rollback; clearing the flag
    // keeps TearDown() from cancelling a second time.
    m_emTransacao = false;
    EXPECT_EQ(restantes().toStdString(), antes.toStdString());
}

TEST_F(BODespesaExclusaoTest, DiaFechadoRecusaAntesDeTudo)
{
    pagoPor(5);
    fecharDia(hoje);
    const QString antes = restantes();
    emTransacao();
    EXPECT_EQ(erroDe([&] { bo.Excluir(); }).descricao(), diaFechado);
    // Read while the transaction is still open, so equal counts mean that nothing was deleted
    // before the refusal, not that a rollback restored it.
    EXPECT_EQ(restantes().toStdString(), antes.toStdString());
}

}  // namespace
