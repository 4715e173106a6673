// A month's billing at station scale: the receivables of a month of the
// bench station (about 300 receivables over some 12,000 billed coupons)
// inserted through BOContaAReceber.Incluir with its whole validation (its
// debtor, type and receipts read, its situation and dates set, its number
// drawn), beside plain INSERTs of the same rows, each after one SUM of its
// receipts. Each run is one transaction, rolled back. Runs on the engine the
// tests use (VEXO_TEST_BD); prints both in ms and their ratio, and fails
// when the two leave different tables.
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALModulo.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "LinhasDoBanco.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

const int dias = Escala::de(30, 2);
constexpr int32_t empresa = 1;
// What the billing sets and the station's rows leave out.
constexpr int32_t carteira = 1;
constexpr int32_t funcionario = 5;

const QString transacao = QStringLiteral("Bench");

struct Banco {
    teste::BancoDeTeste banco;
    BOSistema sistema;
    // The station's receivables as the billing hands them over, in number
    // order, and the same after the object's validation.
    std::vector<VOContaAReceber> contas;
    std::vector<VOContaAReceber> validadas;

    Banco()
    {
        banco.apontar(sistema.ObVO());
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        TamanhoDoCaixa caixa;
        caixa.faturamento.contasPorDia = 10;
        PostoComCaixa posto(conexao(), empresa, TamanhoDoPosto{}, caixa);
        posto.cadastrar();
        posto.escreverDias(QDate::currentDate().addDays(1 - dias), dias);
        auto dona = std::make_shared<BOEmpresaUsuaria>();
        dona->setObBOSistema(&sistema);
        dona->ObVO().setCd_PessoaUsuaria(empresa);
        dona->Consultar();
        sistema.setObBOEmpresaUsuaria(dona);
        lerContas();
        executar(QStringLiteral("DELETE FROM ContaAReceber"));
    }

    void lerContas()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM ContaAReceber ORDER BY Cd_ContaAReceber"), &conexao(), db::adOpenStatic,
                db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            VOContaAReceber vo;
            DALModulo::TransferirDadosDeBdParaVO(rs, vo);
            vo.Cd_CarCob = carteira;
            vo.setCd_Funcionario(funcionario);
            contas.push_back(vo);
        }
    }

    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
    void executar(const QString& sql) { conexao().Execute(sql); }
    // The numbers start again where the station's started.
    void reiniciarNumeros() { executar(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_ContaAReceber'")); }

    // What the run left in the table, row by row.
    QString tabela()
    {
        return linhasDoBanco(conexao(), QStringLiteral("SELECT Cd_ContaAReceber, Cd_Pessoa, Vl_Debito, Vl_Saldo, "
                                                       "Vl_Pagamentos, No_SituacaoPagamento, Dt_Vencimento, "
                                                       "Dt_IncInsoluvel, Dt_BloqueioCredito FROM ContaAReceber "
                                                       "ORDER BY Cd_ContaAReceber"));
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

std::map<std::string, QString> resultado;

void BM_IncluirPeloObjeto(benchmark::State& state)
{
    Banco& b = banco();
    BOContaAReceber conta;
    conta.setObBOSistema(&b.sistema);
    for (auto _ : state) {
        b.sistema.ObVO().IniciarTransacao(transacao);
        b.reiniciarNumeros();
        b.validadas.clear();
        for (const VOContaAReceber& vo : b.contas) {
            conta.ObVO() = vo;
            conta.Incluir();
            b.validadas.push_back(conta.ObVO());
        }
        state.PauseTiming();
        resultado["objeto"] = b.tabela();
        b.sistema.ObVO().CancelarTransacao(transacao);
        state.ResumeTiming();
    }
}

void BM_InsertsSimples(benchmark::State& state)
{
    Banco& b = banco();
    DALContaAReceber dal;
    dal.setObVOSistema(&b.sistema.ObVO());
    for (auto _ : state) {
        b.sistema.ObVO().IniciarTransacao(transacao);
        for (const VOContaAReceber& vo : b.validadas) {
            db::Recordset soma;
            soma.Open(QStringLiteral("SELECT SUM(Vl_Amortizacao) FROM Recebimento WHERE Tp_DocDebito = 10 AND "
                                     "No_DocDebito = %1")
                          .arg(vo.Cd_ContaAReceber),
                      &b.conexao(), db::adOpenStatic, db::adLockReadOnly);
            dal.ObVO() = vo;
            b.executar(dal.instrucaoInsert());
        }
        state.PauseTiming();
        resultado["inserts"] = b.tabela();
        b.sistema.ObVO().CancelarTransacao(transacao);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_IncluirPeloObjeto)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_InsertsSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const QString& objeto = resultado["objeto"];
    const bool concordam = !objeto.isEmpty() && objeto == resultado["inserts"];
    std::printf("Incluir: %s\nINSERTs: %s\n", qPrintable(objeto.left(200)), qPrintable(resultado["inserts"].left(200)));
    double razao = 0;
    if (relator.razao("BM_IncluirPeloObjeto", "BM_InsertsSimples", razao))
        std::printf("BOContaAReceber.Incluir / plain INSERTs = %.2f (target: at most 5, the month under 1 s)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
