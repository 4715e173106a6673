/*
 * Exercises the running balance of a company's cash book and the payments tied to its entries.
 * Each test writes entries with chosen stored balances, calls AtualizaSaldo from a given day
 * through atualizar, and reads the column back with saldos, so it checks what was stored and not
 * only what the call returned. Further tests cover the balance and entry reads, and the lookups of
 * bills and expenses that DALLanCaixaGeral makes for one entry. The connection is shared through
 * sistema, which must be set on each data object before use.
 */
#include "BancoDePagamentos.h"

#include "Connection.h"
#include "Currency.h"
#include "DALCaixaGeral.h"
#include "DALLanCaixaGeral.h"
#include "Data.h"
#include "GatilhoNoSQLite.h"

#include <QMap>
#include <algorithm>

namespace {

using teste::erroDe;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

// Company 1's cash book, whose entries each test writes.
class DALCaixaGeralTest : public BancoDePagamentos {
protected:
    void SetUp() override
    {
        BancoDePagamentos::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must stop by
        // itself before it uses a database that may not be there.
        if (IsSkipped())
            return;
        caixa.setObVOSistema(&sistema);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
    }

    // tentativa is the attempt number AtualizaSaldo counts its repeated passes with; 0 is a normal
    // first call.
    bool atualizar(int d, int16_t tentativa = 0) { return caixa.AtualizaSaldo(dia(d), Currency(), tentativa); }

    // The stored balances by entry number; Null as "-".
    QMap<int, QString> saldos()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_LancamentoCaixaGeral, Vl_Saldo FROM LanCaixaGeral WHERE Cd_PessoaUsuaria = 1"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QMap<int, QString> lidos;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant v = rs.valor(QStringLiteral("Vl_Saldo"));
            // The map is keyed by entry number, so its order says nothing of the order in which
            // the book was walked.
            lidos[rs.valor(QStringLiteral("No_LancamentoCaixaGeral")).paraLong()] =
                v.ehNull() ? QStringLiteral("-") : DialetoSql::money(v.paraCurrency());
        }
        return lidos;
    }

    // Each row's version: PostgreSQL's xmin, or on SQLite the rewrites a
    // trigger counted; a row not rewritten keeps it.
    void contarReescritas()
    {
        // PostgreSQL gives the new version of an updated row a new xmin by itself, so no trigger
        // is needed there.
        if (teste::emPostgreSQL())
            return;
        executar(QStringLiteral("CREATE TABLE Reescritas (No_LancamentoCaixaGeral INTEGER)"));
        teste::criarGatilhoNoSQLite(banco, QStringLiteral("CREATE TRIGGER ContaReescritas AFTER UPDATE ON LanCaixaGeral "
                                                          "BEGIN INSERT INTO Reescritas VALUES "
                                                          "(NEW.No_LancamentoCaixaGeral); END"));
    }
    // The text is good only for comparing with an earlier reading of the same row. On SQLite
    // contarReescritas must have run first, since it creates the table read here.
    QString versao(int numero)
    {
        const QString sql = teste::emPostgreSQL()
                                ? QStringLiteral("SELECT CAST(xmin AS TEXT) AS V FROM LanCaixaGeral "
                                                 "WHERE No_LancamentoCaixaGeral = %1")
                                : QStringLiteral("SELECT CAST(COUNT(*) AS TEXT) AS V FROM Reescritas "
                                                 "WHERE No_LancamentoCaixaGeral = %1");
        return ler(sql.arg(numero), QStringLiteral("V")).paraString();
    }

    DALCaixaGeral caixa;
};

using Saldos = QMap<int, QString>;

}  // namespace

TEST_F(DALCaixaGeralTest, TresLancamentosDeUmDiaSomamNaOrdemDosNumeros)
{
    lancamentoDeCaixa(1, "2024-03-05 00:00:00", "100", "0");
    lancamentoDeCaixa(2, "2024-03-05 00:00:00", "-30", "0");
    lancamentoDeCaixa(3, "2024-03-05 00:00:00", "50", "0");
    EXPECT_TRUE(atualizar(5));
    // 100, then 100 - 30 = 70, then 70 + 50 = 120; the wrong zeros stored at first are replaced.
    EXPECT_EQ(saldos(), (Saldos{{1, "100"}, {2, "70"}, {3, "120"}}));
    EXPECT_EQ(caixa.SaldoFinal(), Currency::deInteiro(120));
}

TEST_F(DALCaixaGeralTest, DiaAnteriorComNumeroMaiorVemAntes)
{
    lancamentoDeCaixa(9, "2024-03-02 00:00:00", "10");
    lancamentoDeCaixa(1, "2024-03-03 00:00:00", "100");
    atualizar(1);
    // The date goes before the number: entry 9 holds 10 and entry 1 holds 10 + 100 = 110. By
    // number alone, entry 1 would hold 100 and entry 9 would hold 110.
    EXPECT_EQ(saldos(), (Saldos{{1, "110"}, {9, "10"}}));
    // The previous balance excludes the day asked for, and is zero when nothing comes before it.
    EXPECT_EQ(caixa.SaldoAnterior(dia(3)), Currency::deInteiro(10));
    EXPECT_EQ(caixa.SaldoAnterior(dia(2)), Currency());
}

TEST_F(DALCaixaGeralTest, SaldoCertoNaoEReescrito)
{
    lancamentoDeCaixa(1, "2024-03-05 00:00:00", "100", "100");
    lancamentoDeCaixa(2, "2024-03-05 00:00:00", "-30", "0");
    lancamentoDeCaixa(3, "2024-03-06 00:00:00", "5", "NULL");
    contarReescritas();
    // Both versions are read before the update, as entry 1, already right at 100, must keep its
    // version while entry 2 gets a new one.
    const QString antes1 = versao(1), antes2 = versao(2);
    atualizar(5);
    EXPECT_EQ(versao(1), antes1);
    EXPECT_NE(versao(2), antes2);
    // A Null stored balance counts as wrong.
    EXPECT_EQ(saldos(), (Saldos{{1, "100"}, {2, "70"}, {3, "75"}}));
}

TEST_F(DALCaixaGeralTest, SaldoErradoAntesDoDiaCorrigidoDesdeOUltimoFechamento)
{
    empresa.Dt_UltimoFechamento = dia(3);
    // The wrong 999 lies one day before the day asked for. Carrying it on would give entry 2 the
    // balance 1004, so the expected 15 shows that the walk went back to entry 1.
    lancamentoDeCaixa(1, "2024-03-04 00:00:00", "10", "999");
    lancamentoDeCaixa(2, "2024-03-05 00:00:00", "5", "0");
    EXPECT_TRUE(atualizar(5));
    EXPECT_EQ(saldos(), (Saldos{{1, "10"}, {2, "15"}}));
}

TEST_F(DALCaixaGeralTest, SaldoErradoAntesDoFechamentoCorrigidoDesdeOInicio)
{
    empresa.Dt_UltimoFechamento = dia(3);
    lancamentoDeCaixa(1, "2024-03-01 00:00:00", "7", "500");
    // 510 agrees with the wrong 500 before it (500 + 10), so a walk from the closing day would
    // find nothing to correct here and give entry 3 the balance 515. Only a walk from the first
    // entry reaches 7, 17 and 22.
    lancamentoDeCaixa(2, "2024-03-04 00:00:00", "10", "510");
    lancamentoDeCaixa(3, "2024-03-05 00:00:00", "5");
    EXPECT_TRUE(atualizar(5));
    EXPECT_EQ(saldos(), (Saldos{{1, "7"}, {2, "17"}, {3, "22"}}));
}

TEST_F(DALCaixaGeralTest, TerceiraPassadaErradaRecusaEGuardaOReescrito)
{
    // Balances are stored with two places, so none can equal 0.005 and every pass finds the book
    // wrong again.
    lancamentoDeCaixa(1, "2024-03-05 00:00:00", "0.005", "3");
    const Erro e = erroDe([&] { atualizar(5); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro na atualização do Saldo"));
    // The raise gives one name and each of the passes 0, 1 and 2 appends another, four in all. A
    // call that starts at attempt 2 has a single pass and so two names.
    EXPECT_EQ(e.fonte(), QStringLiteral("DALCaixaGeral.AtualizaSaldo -> DALCaixaGeral.AtualizaSaldo"
                                        " -> DALCaixaGeral.AtualizaSaldo -> DALCaixaGeral.AtualizaSaldo"));
    // The balance written by the passes stays although the call fails, and no transaction is left
    // open.
    EXPECT_NE(saldos().value(1), QStringLiteral("3"));
    EXPECT_FALSE(sistema.ConnectionDb().emTransacao());
    // From attempt 2 one pass only, and the error at once.
    const Erro direto = erroDe([&] { atualizar(5, 2); });
    EXPECT_EQ(direto.fonte(), QStringLiteral("DALCaixaGeral.AtualizaSaldo -> DALCaixaGeral.AtualizaSaldo"));
}

TEST_F(DALCaixaGeralTest, SaldosEscritosComDuasCasas)
{
    lancamentoDeCaixa(1, "2024-03-05 00:00:00", "1234567.891");
    // Takes the running sum from 1234567.891 to 1234567.890, so the book is back on whole cents
    // and the call succeeds. Entry 3 then gives 1234567.89 - 2469370.28 = -1234802.39.
    lancamentoDeCaixa(2, "2024-03-05 00:00:00", "-0.001");
    lancamentoDeCaixa(3, "2024-03-06 00:00:00", "-2469370.28");
    EXPECT_TRUE(atualizar(5));
    EXPECT_EQ(saldos(), (Saldos{{1, "1234567.89"}, {2, "1234567.89"}, {3, "-1234802.39"}}));
}

TEST_F(DALCaixaGeralTest, LancamentoNuloFalhaSemMudarNada)
{
    lancamentoDeCaixa(1, "2024-03-05 00:00:00", "10", "0");
    lancamentoDeCaixa(2, "2024-03-06 00:00:00", "NULL", "0");
    const Erro e = erroDe([&] { atualizar(5); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALCaixaGeral.AtualizaSaldo"))) << e.fonte().toStdString();
    // Entry 1 comes before the Null amount and would have become 10; its 0 shows that the failed
    // walk leaves no partial result.
    EXPECT_EQ(saldos(), (Saldos{{1, "0"}, {2, "0"}}));
    EXPECT_FALSE(sistema.ConnectionDb().emTransacao());
}

// With no entries the balances are zero, the day's recordset is empty, no error is found and the
// update succeeds.
TEST_F(DALCaixaGeralTest, LivroVazio)
{
    EXPECT_EQ(caixa.SaldoFinal(), Currency());
    EXPECT_EQ(caixa.SaldoAnterior(dia(5)), Currency());
    EXPECT_EQ(caixa.rsLancamentos(dia(5)).RecordCount(), 0);
    Currency nada;
    EXPECT_FALSE(caixa.ExisteErroNoCalculoDoSaldo(nada));
    EXPECT_TRUE(atualizar(5));
}

TEST_F(DALCaixaGeralTest, LancamentosDoDiaNaOrdemEDesligados)
{
    lancamentoDeCaixa(7, "2024-03-05 00:00:00", "1");
    lancamentoDeCaixa(3, "2024-03-05 00:00:00", "2");
    lancamentoDeCaixa(4, "2024-03-06 00:00:00", "3");
    lancamentoDeCaixa(5, "2024-03-05 10:00:00", "4");  // a time of day: not that day's literal
    db::Recordset rs = caixa.rsLancamentos(dia(5));
    EXPECT_EQ(rs.ActiveConnection(), nullptr);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valor(QStringLiteral("No_LancamentoCaixaGeral")).paraLong(), 3);
    rs.MoveNext();
    EXPECT_EQ(rs.valor(QStringLiteral("No_LancamentoCaixaGeral")).paraLong(), 7);
    // ...but its day for the walk.
    atualizar(5);
    // The hour counts in the order: entry 3 gives 2, entry 7 adds 1 and entry 5, at 10:00, adds 4,
    // which makes 7. Ordered by number within the day, entry 5 would hold 6.
    EXPECT_EQ(saldos().value(5), QStringLiteral("7"));

    // Company 0 counts as a missing key, and the call raises an error instead of returning an
    // empty recordset.
    caixa.ObVO().Cd_PessoaUsuaria = 0;
    const Erro e = erroDe([&] { caixa.rsLancamentos(dia(5)); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALCaixaGeral.rsLancamentos,  -> DALCaixaGeral.rsLancamentos"));
}

// Entry 100 (50.00) paid payments 5 (10.00) and 6 (50.00); entry 101, of
// no amount, paid payment 8.
TEST_F(DALCaixaGeralTest, PagamentosDoLancamento)
{
    // Makes payment 6 equal to entry 100's amount, so that of its two payments only number 5
    // diverges.
    executar(QStringLiteral("UPDATE Pagamento SET Vl_Pagamento = 50 WHERE Cd_Pagamento = 6"));
    lancamentoDeCaixa(100, "2024-03-01 00:00:00", "50");
    lancamentoDeCaixa(101, "2024-03-01 00:00:00", "NULL");
    for (const auto& [pagamento, numero] : {std::pair{5, 100}, std::pair{6, 100}, std::pair{8, 101}})
        executar(QStringLiteral("INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Lancamento, "
                                "No_LancamentoCaixaGeral) VALUES (1, %1, '2024-03-01 00:00:00', %2)")
                     .arg(pagamento)
                     .arg(numero));
    for (const auto& [conta, pagamento] : {std::pair{1, 5}, std::pair{2, 6}, std::pair{3, 8}})
        executar(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Pagamento) "
                                "VALUES (1, %1, %2)").arg(conta).arg(pagamento));
    // Expense 7 is paid by both payments of entry 100, to show whether the lookup merges repeated
    // expenses.
    for (const auto& [despesa, pagamento] : {std::pair{7, 5}, std::pair{9, 6}, std::pair{7, 6}, std::pair{9, 8}})
        executar(QStringLiteral("INSERT INTO PagamentoDeDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Pagamento) "
                                "VALUES (1, %1, %2)").arg(despesa).arg(pagamento));
    DALLanCaixaGeral lancamento;
    lancamento.setObVOSistema(&sistema);
    // Walks the recordset to its end and sorts the numbers, so no row order is required of the
    // lookups.
    const auto numeros = [](db::Recordset& rs, const char* coluna) {
        QList<int> lidos;
        for (; !rs.Eof(); rs.MoveNext())
            lidos << rs.valor(QLatin1String(coluna)).paraLong();
        std::sort(lidos.begin(), lidos.end());
        return lidos;
    };
    lancamento.ObVO().No_LancamentoCaixaGeral = 100;
    db::Recordset contas = lancamento.ObterPagamentoDeContaAPagarRelacionada();
    // The rows must already be in memory, as they are counted and read with the connection closed.
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(contas.RecordCount(), 2);
    EXPECT_EQ(numeros(contas, "No_ContasAPagar"), (QList<int>{1, 2}));
    sistema.AbrirConexao(QStringLiteral("Teste"));
    db::Recordset divergentes = lancamento.ObterPagamentoDeContaAPagarRelacionadaComValorDivergente();
    EXPECT_EQ(divergentes.RecordCount(), 1);
    EXPECT_EQ(numeros(divergentes, "No_ContasAPagar"), (QList<int>{1}));
    db::Recordset despesas = lancamento.ObterPagamentoDeDespesaRelacionada();
    EXPECT_EQ(despesas.RecordCount(), 3);
    // One row per expense and payment, so expense 7 appears twice.
    EXPECT_EQ(numeros(despesas, "No_Despesa"), (QList<int>{7, 7, 9}));
    EXPECT_EQ(lancamento.ObterPagamentoDeDespesaRelacionadaComValorDivergente().RecordCount(), 1);
    // A Null amount differs from nothing.
    lancamento.ObVO().No_LancamentoCaixaGeral = 101;
    EXPECT_EQ(lancamento.ObterPagamentoDeDespesaRelacionada().RecordCount(), 1);
    // Bill 3 and expense 9 are tied to entry 101 through payment 8, but an SQL comparison with
    // Null is not true, so neither is listed as divergent.
    EXPECT_EQ(lancamento.ObterPagamentoDeContaAPagarRelacionadaComValorDivergente().RecordCount(), 0);
    EXPECT_EQ(lancamento.ObterPagamentoDeDespesaRelacionadaComValorDivergente().RecordCount(), 0);
}
