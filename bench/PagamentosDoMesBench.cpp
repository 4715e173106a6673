// A month of a station's payables paid by cash, on the engine the tests use
// (VEXO_TEST_BD): 300 payables (30 at the small size) over a cash book of
// 3,000 entries (300), each paid in one transaction as a payables screen
// pays it: BOPagamento.Incluir, BOPagamentoDeConta.Incluir,
// BOLanCaixaGeral.Incluir, BOPagamentoPorCaixa.Incluir and the payable's
// BOContaAPagar.Alterar; beside plain statements doing the same inserts and
// the payable's update, with one window-sum UPDATE of the book's balances
// per payment. Each iteration pays the month and then takes it back. Prints
// the ratio.
#include "BOContaAPagar.h"
#include "BOEmpresaUsuaria.h"
#include "BOLanCaixaGeral.h"
#include "BOPagamento.h"
#include "BOPagamentoDeConta.h"
#include "BOPagamentoPorCaixa.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int entradas = Escala::de(3000, 300);
const int contas = Escala::de(300, 30);
const int dias = 30;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

Currency valor(int i)
{
    return Currency::deUnidades(((i % 13) * 100 + 7 - 300) * 100);
}

// Payable i's payment: a whole amount below its debt of 100.00.
Currency pago(int i)
{
    return Currency::deInteiro(-(10 + i % 80));
}

int diaDoPagamento(int i)
{
    return 1 + (i * 7) % dias;
}

struct Posto {
    teste::BancoDeTeste banco;
    BOSistema sistema;

    Posto()
    {
        banco.apontar(sistema.ObVO());
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = conexao();
        CriadorBanco(Catalogo::padrao()).criar(c);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (30, 'DISTRIBUIDORA')"));
        c.Execute(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 30)"));
        emBlocos(entradas, [](int i) {
            return QStringLiteral("(1, %1, %2, 'VENDA', %3, 0)")
                .arg(i + 1)
                .arg(DialetoSql::date(dia(1 + i % dias)), DialetoSql::money(valor(i)));
        }, QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento, "
                          "Ds_Historico, Vl_Lancamento, Ic_LancamentoFeitoPeloSistema) VALUES "));
        janela();
        // The entries the objects add are numbered past the month's.
        c.Execute(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'No_LancamentoCaixaGeral'"));
        c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                 "('No_LancamentoCaixaGeral', %1)")
                      .arg(entradas + 1));
        emBlocos(contas, [](int i) {
            return QStringLiteral("(1, %1, 30, 1, 3, 100, %2, 1, 0, 100)")
                .arg(i + 1)
                .arg(DialetoSql::date(dia(diaDoPagamento(i))));
        }, QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                          "Cd_TipoContaAPagar, Cd_FPag, Vl_Debito, Dt_Vencimento, No_Situacao, Vl_Pagamentos, "
                          "Vl_SaldoDebito) VALUES "));
    }

    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    template <class F> void emBlocos(int quantos, F linha, const QString& inicio)
    {
        QStringList linhas;
        for (int i = 0; i < quantos; ++i) {
            linhas << linha(i);
            if (linhas.size() == 500 || i == quantos - 1) {
                conexao().Execute(inicio + linhas.join(QStringLiteral(", ")));
                linhas.clear();
            }
        }
    }

    // Every balance of the book from a window sum, in one statement.
    void janela()
    {
        conexao().Execute(QStringLiteral(
            "UPDATE LanCaixaGeral SET Vl_Saldo = w.s FROM (SELECT No_LancamentoCaixaGeral AS n, SUM(Vl_Lancamento) "
            "OVER (ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral) AS s FROM LanCaixaGeral WHERE "
            "Cd_PessoaUsuaria = 1) AS w WHERE LanCaixaGeral.Cd_PessoaUsuaria = 1 AND "
            "LanCaixaGeral.No_LancamentoCaixaGeral = w.n"));
    }

    template <class F> void emTransacao(F passos)
    {
        const QString rotulo = QStringLiteral("Pagar");
        sistema.ObVO().IniciarTransacao(rotulo);
        passos();
        sistema.ObVO().GravarTransacao(rotulo);
    }

    // Payable i paid through the business objects.
    void pagarPelosObjetos(int i)
    {
        emTransacao([&] {
            BOPagamento pagamento;
            pagamento.setObBOSistema(&sistema);
            VOPagamento& p = pagamento.ObVO();
            p.Vl_Pagamento = p.Vl_Principal = pago(i);
            p.Dt_Pagamento = dia(diaDoPagamento(i));
            p.No_PagamentoDe = PagamentoDeConta;
            p.No_PagamentoPor = PagamentoPorCaixa;
            pagamento.Incluir();

            BOPagamentoDeConta ligacao;
            ligacao.setObBOSistema(&sistema);
            ligacao.ObVO().Cd_PessoaUsuaria = 1;
            ligacao.ObVO().No_ContasAPagar = i + 1;
            ligacao.ObVO().Cd_Pagamento = p.Cd_Pagamento;
            ligacao.Incluir();

            BOLanCaixaGeral lancamento;
            lancamento.setObBOSistema(&sistema);
            VOLanCaixaGeral& l = lancamento.ObVO();
            l.Cd_PessoaUsuaria = 1;
            l.Dt_Lancamento = p.Dt_Pagamento;
            l.Ds_Historico = QStringLiteral("PAGAMENTO");
            l.Vl_Lancamento = pago(i);
            lancamento.Incluir();
            BOPagamentoPorCaixa meio;
            meio.setObBOSistema(&sistema);
            meio.ObVO().Cd_PessoaUsuaria = 1;
            meio.ObVO().Cd_Pagamento = p.Cd_Pagamento;
            meio.ObVO().Dt_Lancamento = l.Dt_Lancamento;
            meio.ObVO().No_LancamentoCaixaGeral = l.No_LancamentoCaixaGeral;
            meio.Incluir();

            BOContaAPagar conta;
            conta.setObBOSistema(&sistema);
            conta.ObVO().Cd_PessoaUsuaria = 1;
            conta.ObVO().No_ContasAPagar = i + 1;
            conta.Consultar();
            conta.Alterar();
        });
    }

    // The same rows by plain statements, numbered past what is stored.
    void pagarPorComandos(int i)
    {
        emTransacao([&] {
            db::Connection& c = conexao();
            const QString valor = DialetoSql::money(pago(i));
            const QString data = DialetoSql::date(dia(diaDoPagamento(i)));
            const int32_t codigo = 100000 + i;
            const int32_t numero = entradas + 1 + i;
            c.Execute(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Vl_Principal, "
                                     "Vl_MoraOuMulta, Vl_Pagamento, Dt_Pagamento, No_PagamentoPor, No_PagamentoDe) "
                                     "VALUES (1, %1, %2, 0, %2, %3, 3, 1)")
                          .arg(codigo)
                          .arg(valor, data));
            c.Execute(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Pagamento) "
                                     "VALUES (1, %1, %2)")
                          .arg(i + 1)
                          .arg(codigo));
            c.Execute(QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, "
                                     "Dt_Lancamento, Ds_Historico, Vl_Lancamento, Ic_LancamentoFeitoPeloSistema) "
                                     "VALUES (1, %1, %2, 'PAGAMENTO', %3, 0)")
                          .arg(numero)
                          .arg(data, valor));
            c.Execute(QStringLiteral("INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Lancamento, "
                                     "No_LancamentoCaixaGeral) VALUES (1, %1, %2, %3)")
                          .arg(codigo)
                          .arg(data)
                          .arg(numero));
            c.Execute(QStringLiteral("UPDATE ContaAPagar SET Vl_Pagamentos = -(%1), Vl_SaldoDebito = 100 + (%1), "
                                     "No_Situacao = 2 WHERE Cd_PessoaUsuaria = 1 AND No_ContasAPagar = %2")
                          .arg(valor)
                          .arg(i + 1));
            janela();
        });
    }

    // The month's payments taken back, the book and payables as before.
    void desfazer()
    {
        db::Connection& c = conexao();
        for (const char* tabela : {"PagamentoPorCaixa", "PagamentoDeConta", "Pagamento"})
            c.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        c.Execute(QStringLiteral("DELETE FROM LanCaixaGeral WHERE Ds_Historico = 'PAGAMENTO'"));
        c.Execute(QStringLiteral("UPDATE ContaAPagar SET Vl_Pagamentos = 0, Vl_SaldoDebito = 100, No_Situacao = 1"));
        janela();
    }

    // The balances, the payables' totals and the entries' amounts, folded.
    int64_t resumo()
    {
        int64_t soma = 0;
        for (const char* sql : {"SELECT SUM(Vl_Saldo) AS v FROM LanCaixaGeral",
                                "SELECT SUM(Vl_Lancamento) AS v FROM LanCaixaGeral",
                                "SELECT SUM(Vl_Pagamentos * No_ContasAPagar) AS v FROM ContaAPagar",
                                "SELECT SUM(Vl_SaldoDebito * No_Situacao) AS v FROM ContaAPagar"}) {
            db::Recordset rs;
            rs.Open(QLatin1String(sql), &conexao(), db::adOpenStatic, db::adLockReadOnly);
            soma = soma * 31 + rs.Fields(0).Value().paraCurrency().unidades();
        }
        return soma;
    }
};

Posto& posto()
{
    static Posto p;
    return p;
}

std::map<std::string, int64_t> resultado;

template <class F> void mes(benchmark::State& state, const char* nome, F pagar)
{
    Posto& p = posto();
    for (auto _ : state) {
        for (int i = 0; i < contas; ++i)
            pagar(p, i);
        state.PauseTiming();
        resultado[nome] = p.resumo();
        p.desfazer();
        state.ResumeTiming();
    }
}

void BM_PagamentosPelosObjetos(benchmark::State& state)
{
    mes(state, "nosso", [](Posto& p, int i) { p.pagarPelosObjetos(i); });
}

void BM_PagamentosPorComandos(benchmark::State& state)
{
    mes(state, "comandos", [](Posto& p, int i) { p.pagarPorComandos(i); });
}

BENCHMARK(BM_PagamentosPelosObjetos)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_PagamentosPorComandos)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = resultado["nosso"] == resultado["comandos"] && resultado["nosso"] != 0;
    if (!concordam)
        std::printf("The paths disagree on the book or the payables\n");
    double razao = 0;
    if (relator.razao("BM_PagamentosPelosObjetos", "BM_PagamentosPorComandos", razao))
        std::printf("PagamentosPelosObjetos / PagamentosPorComandos = %.2f (%.1f ms for the month; target: at most 5)\n",
                    razao, relator.tempos["BM_PagamentosPelosObjetos"]);
    benchmark::Shutdown();
    return relator.status(concordam);
}
