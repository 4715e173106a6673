// The cash closing's save of one shift into the conferred situation through
// BOCaixa.Alterar (its totals recomputed, its receipts checked, its cash
// posted in the general cash book) on the bench station: a year of days
// (three at the small size) of two shifts each, the last day's first shift
// holding 200 coupons, 250 receipts and 125 dispensings. Beside it, the
// plain path: one query of the same totals, the shift's row written and one
// cash book entry inserted. Each run is rolled back. Runs on the engine the
// tests use (VEXO_TEST_BD); prints both in ms and their ratio.
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "Data.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const QDate primeiroDia(2025, 1, 1);
const int dias = Escala::de(365, 3);

struct Banco {
    teste::BancoDeTeste banco;
    BOSistema sistema;
    int32_t turno = 0;

    Banco()
    {
        banco.apontar(sistema.ObVO());
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        TamanhoDoPosto posto;
        posto.abastecimentosPorDia = 250;
        TamanhoDoCaixa caixa;
        caixa.cupons = 400;
        caixa.recebimentos = 500;
        PostoComCaixa estacao(conexao(), 1, posto, caixa);
        estacao.cadastrar();
        estacao.escreverDias(primeiroDia, dias);
        turno = 2 * (dias - 1) + 1;
        conexao().Execute(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2, Cd_TipoCaixa = 1 WHERE Cd_Caixa = %1")
                              .arg(turno));
        // The station's receipts name no type; the shift's are cash, for the book.
        conexao().Execute(QStringLiteral("UPDATE Recebimento SET Cd_TipoRecebimento = 5 WHERE Cd_Caixa = %1").arg(turno));
        conexao().Execute(
            QStringLiteral("UPDATE EmpresaUsuaria SET Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral = 1"));
        conexao().Execute(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) "
                                         "SELECT 5, 'DINHEIRO' WHERE NOT EXISTS "
                                         "(SELECT 1 FROM TipoRecebimento WHERE Cd_TipoRecebimento = 5)"));
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(1);
        empresa->Consultar();
        sistema.setObBOEmpresaUsuaria(empresa);
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
    Currency soma(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        return rs.Fields(0).Value().ehNull() ? Currency() : rs.Fields(0).Value().paraCurrency();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

std::map<std::string, int64_t> resultado;

void BM_AlterarParaConferido(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        b.sistema.ObVO().IniciarTransacao(QStringLiteral("Bench"));
        BOCaixa caixa;
        caixa.setObBOSistema(&b.sistema);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        caixa.ObVO().Cd_Caixa = b.turno;
        caixa.Consultar();
        caixa.ObVO().Cd_Situacao = Cd_SituacaoConferido;
        caixa.Alterar(false, true);
        resultado["recebimentos"] = caixa.ObVO().Vl_Recebimentos.unidades();
        resultado["lancado"] = b.soma(QStringLiteral("SELECT SUM(Vl_Lancamento) FROM LanCaixaGeral")).unidades();
        b.sistema.ObVO().CancelarTransacao(QStringLiteral("Bench"));
    }
}

// The receipts and cash by plain queries, the row and the entry by plain
// statements.
void BM_ConsultasEInclusao(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        b.conexao().BeginTrans();
        const Currency recebimentos =
            b.soma(QStringLiteral("SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1").arg(b.turno));
        const Currency dinheiro = b.soma(
            QStringLiteral("SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1 AND Cd_TipoRecebimento = 5")
                .arg(b.turno));
        b.soma(QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE Cd_Caixa = %1 AND Ic_Excluido = 0")
                   .arg(b.turno));
        b.soma(QStringLiteral("SELECT SUM(Vl_Total) FROM Abastecimento WHERE Cd_Caixa = %1 AND Ic_Baixado = 0")
                   .arg(b.turno));
        b.conexao().Execute(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 3, Vl_Recebimentos = %1 WHERE Cd_Caixa = %2")
                                .arg(DialetoSql::money(recebimentos))
                                .arg(b.turno));
        b.conexao().Execute(QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, "
                                           "Dt_Lancamento, Ds_Historico, Vl_Lancamento, Vl_Saldo, Cd_Caixa, "
                                           "Ic_LancamentoFeitoPeloSistema) VALUES (1, 1, %1, 'VENDAS', %2, %2, %3, 1)")
                                .arg(DialetoSql::date(Data::civil(QDate::currentDate())), DialetoSql::money(dinheiro))
                                .arg(b.turno));
        resultado["sqlRecebimentos"] = recebimentos.unidades();
        resultado["sqlDinheiro"] = dinheiro.unidades();
        b.conexao().RollbackTrans();
    }
}

BENCHMARK(BM_AlterarParaConferido)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultasEInclusao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = resultado["recebimentos"] == resultado["sqlRecebimentos"]
                           && resultado["lancado"] == resultado["sqlDinheiro"] && resultado["sqlDinheiro"] != 0;
    if (!concordam)
        std::printf("The paths disagree on the shift's receipts or its cash: %lld %lld, %lld %lld\n",
                    static_cast<long long>(resultado["recebimentos"]), static_cast<long long>(resultado["sqlRecebimentos"]),
                    static_cast<long long>(resultado["lancado"]), static_cast<long long>(resultado["sqlDinheiro"]));
    double razao = 0;
    if (relator.razao("BM_AlterarParaConferido", "BM_ConsultasEInclusao", razao))
        std::printf("AlterarParaConferido / queries and one insert = %.2f (target: at most 4, under 0.5 s on SQLite)\n",
                    razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
