// A customer's credit on a month of the bench station (about 12,000 coupons,
// 7,000 dispensings and the station's receipts): one customer with 300 open
// receivables, some of the month's credit coupons and cheques his.
// Consultar(True, False) beside the four sums written by hand, and
// atualizarDebito beside one hand-written UPDATE computing the same columns.
// Runs on the engine the tests use (VEXO_TEST_BD); prints both pairs in ms
// and their ratios, and fails when the paths disagree.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALCliente.h"
#include "Data.h"
#include "DialetoSql.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// The Banco fixture fills one database the first time banco() is called, and all four benchmarks
// work on it. The benchmarks come in pairs, and each leaves its outcome as a text in `resultado`,
// where main compares the two texts of a pair after the runs. The debt pair writes the same
// columns of ContaAReceber, so each of the two zeroes them before its loop and sums them up after
// it.
constexpr int32_t cliente = 10;
// The same text goes into Pessoa and into the cheques' document columns, which is what ties a
// cheque to the customer: receipts carry no customer code here.
const QString cpf = QStringLiteral("111.444.777-35");
const int dias = Escala::de(30, 2);
const int contas = Escala::de(300, 20);

QDateTime hoje()
{
    return Data::civil(QDate::currentDate(), QTime(0, 0));
}

// The test database is declared before the system pointed at it, so it is destroyed after it.
struct Banco {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    // The receivables below fall due 0 to 59 days before today, so at this date they are 10 to 69
    // days late, and still 6 to 65 after the 4 days some are let off. All of them therefore bear
    // interest.
    QDateTime atualizacao = hoje().addDays(10);

    // The order matters: the connection needs the database and company set first, the station
    // needs the tables, and doCliente() changes coupons and receipts that the station must already
    // have written.
    Banco()
    {
        banco.apontar(sistema);
        Catalogo::padrao().tornarAtual();
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        TamanhoDoPosto posto;
        posto.abastecimentosPorDia = 233;
        PostoComCaixa estacao(conexao(), 1, posto, TamanhoDoCaixa{});
        estacao.cadastrar();
        // The days end today: with 30 days the first is today - 29. That puts receipts inside the
        // cheque sums' window, which starts five days back.
        estacao.escreverDias(QDate::currentDate().addDays(1 - dias), dias);
        doCliente();
    }
    // His person and customer rows, every 40th coupon on credit and open,
    // every 10th receipt a cheque he issued or passed on, and his receivables
    // (a few he only guarantees), whole reais at 6% a month so that no
    // interest falls on a half cent.
    void doCliente()
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (%1, 'CLIENTE', %2)")
                     .arg(cliente)
                     .arg(DialetoSql::de(teste::motorEmTeste()).text(cpf)));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Vl_Limite) VALUES (1, %1, 50000)")
                     .arg(cliente));
        // Type 11 and 'N' put these coupons inside the hand-written sum of coupons still to be
        // billed (types 10 to 19, not closed).
        executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Cliente = %1, Tp_Venda = 11, Fl_Fechada = 'N' "
                                "WHERE No_CupomFiscal % 40 = 0")
                     .arg(cliente));
        // The cheque sums join this table and keep only types whose Fl_eCheque is not 0, so
        // without this row both would be empty.
        executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_eCheque) "
                                "VALUES (7, 'CHEQUE', 1)"));
        executar(QStringLiteral("UPDATE Recebimento SET Cd_TipoRecebimento = 7, Dt_Recebimento = Dt_Lancamento, "
                                "Cd_CgcCpf0 = %1 WHERE No_Recebimento % 10 = 0")
                     .arg(DialetoSql::de(teste::motorEmTeste()).text(cpf)));
        // Remainder 5 here and 0 above keep the two sets apart, so no receipt counts both as
        // issued and as passed on by him.
        executar(QStringLiteral("UPDATE Recebimento SET Cd_TipoRecebimento = 7, Dt_Recebimento = Dt_Lancamento, "
                                "Cd_CgcCpf1 = %1 WHERE No_Recebimento % 10 = 5")
                     .arg(DialetoSql::de(teste::motorEmTeste()).text(cpf)));
        QStringList linhas;
        // Every 25th receivable belongs to person 99 with the customer as guarantor: 12 of 300.
        // Balances run from 100 to 999, as i * 7 is taken modulo 900 before the 100 is added: i =
        // 150 gives 1050 % 900 + 100 = 250. -i % 60 is never positive, so no due date lies in the
        // future.
        for (int i = 1; i <= contas; ++i)
            linhas << QStringLiteral("(1, %1, %2, %3, 1, %4, 6, %5, %6)")
                          .arg(i)
                          .arg(i % 25 == 0 ? 99 : cliente)
                          .arg(i % 25 == 0 ? QString::number(cliente) : QStringLiteral("NULL"))
                          .arg(100 + i * 7 % 900)
                          .arg(DialetoSql::date(hoje().addDays(-i % 60)))
                          .arg(i % 3 == 0 ? 1 : 0);
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                "Cd_PessoaAvalista, No_SituacaoPagamento, Vl_Saldo, Tx_Mora, Dt_VencPro, "
                                "Fl_LiberarXdiasJuros) VALUES ")
                 + linhas.join(QStringLiteral(", ")));
    }
    db::Connection& conexao() { return sistema.ConnectionDb(); }
    void executar(const QString& sql) { conexao().Execute(sql); }
    Currency soma(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        const Variant v = rs.Fields(0).Value();
        // SUM over no rows yields Null, which counts here as an empty amount.
        return v.ehNull() ? Currency() : v.paraCurrency();
    }
    // What the debt update wrote, summed; the columns emptied first.
    QString debito()
    {
        // Takes in the receivables he owes and those he guarantees, the same rows the hand-written
        // UPDATE reaches.
        const QString onde = QStringLiteral(" FROM ContaAReceber WHERE Cd_Pessoa = %1 OR Cd_PessoaAvalista = %1").arg(cliente);
        return QStringLiteral("%1/%2/%3")
            .arg(soma(QStringLiteral("SELECT SUM(Vl_ComJuros)") + onde).paraDouble())
            .arg(soma(QStringLiteral("SELECT SUM(Qt_DiasAtraso)") + onde).paraDouble())
            .arg(soma(QStringLiteral("SELECT SUM(Ic_Avalista)") + onde).paraDouble());
    }
    // Clears the whole table, so that neither path can pass on values the other left behind.
    void limparDebito() { executar(QStringLiteral("UPDATE ContaAReceber SET Vl_ComJuros = 0, Qt_DiasAtraso = 0, Ic_Avalista = 0")); }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// Each pass overwrites its key, so the last one stands. Reading a key no benchmark wrote gives an
// empty text, which main counts as a disagreement.
std::map<std::string, QString> resultado;

void BM_Consultar(benchmark::State& state)
{
    Banco& b = banco();
    DALCliente dal;
    dal.setObVOSistema(&b.sistema);
    for (auto _ : state) {
        VOCliente& vo = dal.ObVO();
        // The object is reused between passes, so it is reset first and its key set again after
        // that.
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Cliente(cliente);
        dal.Consultar(true, false);
        // The four amounts must stay in the order used for "somas", since main compares the texts
        // as a whole.
        resultado["consultar"] = QStringLiteral("%1/%2/%3/%4")
                                     .arg(vo.Vl_AcumuloChequeEmitente.paraDouble())
                                     .arg(vo.Vl_AcumuloChequeTerceiro.paraDouble())
                                     .arg(vo.Vl_AcumuloAFaturar.paraDouble())
                                     .arg(vo.Vl_AcumuloFaturado.paraDouble());
    }
}

void BM_QuatroSomas(benchmark::State& state)
{
    Banco& b = banco();
    const QString desde = DialetoSql::date(hoje().addDays(-5));
    const QString cheques = QStringLiteral("SELECT SUM(R.Vl_Recebimento) FROM Recebimento R INNER JOIN TipoRecebimento T "
                                           "ON R.Cd_TipoRecebimento = T.Cd_TipoRecebimento WHERE R.%1 = '%2' AND "
                                           "R.Dt_Recebimento >= %3 AND T.Fl_eCheque <> 0");
    for (auto _ : state) {
        const Currency emitente = b.soma(cheques.arg(QStringLiteral("Cd_CgcCpf0"), cpf, desde));
        const Currency terceiro = b.soma(cheques.arg(QStringLiteral("Cd_CgcCpf1"), cpf, desde));
        const Currency aFaturar = b.soma(QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE "
                                                        "Cd_PessoaUsuaria = 1 AND Cd_Cliente = %1 AND Fl_Fechada = 'N' "
                                                        "AND Tp_Venda BETWEEN 10 AND 19")
                                             .arg(cliente));
        // Only what he owes himself is summed; the receivables he guarantees carry Cd_Pessoa 99
        // and stay out.
        const Currency faturado = b.soma(QStringLiteral("SELECT SUM(Vl_Saldo) FROM ContaAReceber WHERE "
                                                        "Cd_PessoaUsuaria = 1 AND Cd_Pessoa = %1 AND "
                                                        "No_SituacaoPagamento = 1")
                                             .arg(cliente));
        resultado["somas"] = QStringLiteral("%1/%2/%3/%4")
                                 .arg(emitente.paraDouble())
                                 .arg(terceiro.paraDouble())
                                 .arg(aFaturar.paraDouble())
                                 .arg(faturado.paraDouble());
    }
}

void BM_AtualizarDebito(benchmark::State& state)
{
    Banco& b = banco();
    b.limparDebito();
    DALCliente dal;
    dal.setObVOSistema(&b.sistema);
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().setCd_Cliente(cliente);
    for (auto _ : state)
        dal.atualizarDebito(b.atualizacao, 4);
    resultado["atualizarDebito"] = b.debito();
}

void BM_UpdateUnico(benchmark::State& state)
{
    Banco& b = banco();
    b.limparDebito();
    const DialetoSql& d = DialetoSql::de(b.conexao().motor());
    // An SQL expression, not a number: the days from each row's due date to the update date.
    const QString n = d.daysBetween(QStringLiteral("Dt_VencPro"), DialetoSql::date(b.atualizacao));
    // The days that bear interest: 4 fewer where the flag is set, the same 4 that
    // BM_AtualizarDebito passes.
    const QString k = QStringLiteral("(CASE WHEN Fl_LiberarXdiasJuros <> 0 THEN %1 - 4 ELSE %1 END)").arg(n);
    // Interest is balance * monthly percentage * days / (100 * 30). The first receivable has 107
    // at 6%, 11 days late: 107 * 6 * 11 / 3000 = 2.354, so 109.35 is written. The decimal in
    // 3000.0 keeps an engine from dividing whole numbers. The first arg() call fills %1 to %3
    // together, and the second fills every %4.
    const QString sql =
        QStringLiteral("UPDATE ContaAReceber SET Qt_DiasAtraso = %1, "
                       "Vl_ComJuros = CASE WHEN %2 <= 0 THEN Vl_Saldo ELSE %3 END, "
                       "Ic_Avalista = CASE WHEN Cd_PessoaAvalista = %4 THEN 1 ELSE 0 END "
                       "WHERE Vl_Saldo > 0 AND (Cd_Pessoa = %4 OR Cd_PessoaAvalista = %4)")
            .arg(n, k, d.round(QStringLiteral("Vl_Saldo + Vl_Saldo * Tx_Mora * %1 / 3000.0").arg(k), 2))
            .arg(cliente);
    // Repeating it writes the same values, because they derive from Vl_Saldo, which the statement
    // leaves alone.
    for (auto _ : state)
        b.executar(sql);
    resultado["update"] = b.debito();
}

BENCHMARK(BM_Consultar)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_QuatroSomas)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_AtualizarDebito)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_UpdateUnico)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Two empty texts would be equal, so the emptiness tests are what make a pair that did not run
    // fail.
    const bool concordam = resultado["consultar"] == resultado["somas"] && !resultado["somas"].isEmpty()
                           && resultado["atualizarDebito"] == resultado["update"] && !resultado["update"].isEmpty();
    std::printf("Consultar %s, sums %s; atualizarDebito %s, UPDATE %s\n", qPrintable(resultado["consultar"]),
                qPrintable(resultado["somas"]), qPrintable(resultado["atualizarDebito"]), qPrintable(resultado["update"]));
    double razao = 0;
    if (relator.razao("BM_Consultar", "BM_QuatroSomas", razao))
        std::printf("Consultar(True, False) / four sums = %.2f (target: at most 5)\n", razao);
    if (relator.razao("BM_AtualizarDebito", "BM_UpdateUnico", razao))
        std::printf("atualizarDebito / one UPDATE = %.2f (target: at most 5, under 0.3 s)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
