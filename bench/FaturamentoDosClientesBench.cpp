// The office's billing of a month at station scale, on the engine the tests
// use (VEXO_TEST_BD): the month to bill (some 12,000 credit coupons of 300
// customers and the fleet, 30 days; 2 at the small size), every customer
// billed onto one receivable of his in turn
// - through the selective billing wizard offscreen, a new window each, the
//   customer's code typed, the search, every line chosen, "&Faturar";
// - by BPFaturamento.FaturamentoSeletivo in a loop over the coupons the
//   wizard's query lists;
// - by plain statements: per customer one sum of its pending coupons, the
//   receivable's INSERT and one UPDATE of its coupons, the counter at the end.
// Each run starts from the month pending again. The three must leave the same
// receivables, links and counter. Prints each in ms and the ratios.
#include "BOCupomFiscal.h"
#include "DALContaAReceber.h"
#include "Data.h"
#include "DialetoSql.h"
#include "FaturamentoSeletivo.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TextBox.h"
#include "VOContaAReceber.h"
#include "VOCupomFiscal.h"

#include "Escala.h"
#include "FaturamentoNaBancada.h"
#include "LinhasDoBanco.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

const int dias = Escala::de(30, 2);
const int rodadas = Escala::de(3, 1);

struct Bancada : FaturamentoNaBancada<FaturamentoSeletivo> {
    std::vector<int32_t> clientes;  // those with coupons to bill, in code order

    Bancada() : FaturamentoNaBancada(dias)
    {
        naConexao([&] {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT DISTINCT Cd_Cliente FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1"
                                   " AND Tp_Venda BETWEEN 10 AND 19 ORDER BY Cd_Cliente")
                        .arg(empresa),
                    &conexao(), db::adOpenStatic, db::adLockReadOnly);
            for (; !rs.Eof(); rs.MoveNext())
                clientes.push_back(rs.Fields(0).Value().paraLong());
        });
    }

    // What a path left, with the receivables' counter.
    struct Resultado {
        Deixado deixado;
        QString contador;
    };
    Resultado resultado()
    {
        Resultado r{deixado(), {}};
        naConexao([&] {
            r.contador = linhasDoBanco(conexao(), QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral"
                                                                 " WHERE Nm_Atributo = 'Cd_ContaAReceber'"));
        });
        return r;
    }
};

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

std::map<std::string, Bancada::Resultado> deixados;

void BM_FaturamentoPelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazer();
        state.ResumeTiming();
        for (const int32_t cliente : b.clientes) {
            b.reabrir();
            b.tela->controle<TextBox>("Cd_Pessoa")->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), QString::number(cliente));
            b.botao("cmdBuscarDadosPersistidos").click();
            b.escolherTodas();
            if (!b.prontaParaFaturar()) {
                std::printf("customer %d: nothing to bill on the screen\n", cliente);
                state.SkipWithError("nothing to bill on the screen");
                return;
            }
            b.botao("cmdFaturar").click();
        }
    }
    deixados["tela"] = b.resultado();
}

// The customer's coupons the wizard lists, as the billing takes them.
std::vector<std::shared_ptr<BOCupomFiscal>> listados(Bancada& b, int32_t cliente)
{
    std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
    b.naConexao([&] {
        for (db::Recordset rs = b.processo.CuponsAFaturaSeletivoRs(Bancada::empresa, cliente); !rs.Eof(); rs.MoveNext()) {
            auto cupom = std::make_shared<BOCupomFiscal>();
            cupom->setObBOSistema(&b.sistema);
            VOCupomFiscal& vo = cupom->ObVO();
            vo.Cd_PessoaUsuaria = Bancada::empresa;
            vo.No_Impressora = static_cast<uint8_t>(rs.valor(QStringLiteral("No_Impressora")).paraLong());
            vo.No_CupomFiscal = rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
            vo.setDt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData());
            cupons.push_back(std::move(cupom));
        }
    });
    return cupons;
}

void BM_FaturamentoSeletivo(benchmark::State& state)
{
    Bancada& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazer();
        state.ResumeTiming();
        for (const int32_t cliente : b.clientes) {
            const auto cupons = listados(b, cliente);
            b.naConexao([&] { b.processo.FaturamentoSeletivo(cliente, cupons, Bancada::funcionario); });
        }
    }
    deixados["processo"] = b.resultado();
}

// The receivable as the billing fills it for the bench's customers (no
// discount, no surcharge, no collection steps).
VOContaAReceber contaDe(const VOEmpresaUsuaria& e, int32_t codigo, int32_t cliente, const Variant& total,
                        const QDateTime& vencimento)
{
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    VOContaAReceber conta;
    conta.Default();
    conta.Cd_PessoaUsuaria = Bancada::empresa;
    conta.Cd_ContaAReceber = codigo;
    conta.setCd_Pessoa(cliente);
    conta.Cd_CarCob = 1;
    conta.Dt_Emissao = hoje;
    conta.No_SituacaoPagamento = 1;
    conta.setCd_TipoContaAReceber(1);
    conta.Dt_Vencimento = conta.Dt_VencPro = std::max(vencimento, hoje);
    conta.Tx_Mora = e.Tx_Mora;
    conta.Cd_Origem = 10;
    conta.Vl_Debito = Currency::deDouble(total.paraDouble());
    conta.Dt_Lanc = Relogio::atual().agoraEmSegundos();
    conta.setCd_Funcionario(Bancada::funcionario);
    conta.Ic_EFechamento = true;
    const QDateTime insolvencia = conta.Dt_VencPro.addDays(e.Qt_DiasConCobIns);
    conta.Dt_IncInsoluvel = insolvencia < conta.Dt_Lanc ? hoje : insolvencia;
    return conta;
}

void BM_InstrucoesSimples(benchmark::State& state)
{
    Bancada& b = bancada();
    const VOEmpresaUsuaria& e = b.sistema.ObBOEmpresaUsuaria().ObVO();
    DALContaAReceber dal;
    dal.setObVOSistema(&b.sistema.ObVO());
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazer();
        state.ResumeTiming();
        b.naConexao([&] {
            db::Connection& c = b.conexao();
            const QString hoje = DialetoSql::date(Data::semHora(Relogio::atual().agora()));
            int32_t codigo = 0;
            c.BeginTrans();
            for (const int32_t cliente : b.clientes) {
                const QString pendentes = QStringLiteral(" WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2"
                                                         " AND FL_Fechada = 'N' AND Cd_ContaAReceber IS NULL")
                                              .arg(Bancada::empresa)
                                              .arg(cliente);
                db::Recordset soma;
                soma.Open(QStringLiteral("SELECT SUM(Vl_TotalLiquido), MAX(Dt_Vencimento), MAX(Dt_Fechamento)"
                                         " FROM CupomFiscal")
                              + pendentes,
                          &c, db::adOpenStatic, db::adLockReadOnly);
                dal.ObVO() = contaDe(e, ++codigo, cliente, soma.Fields(0).Value(), soma.Fields(1).Value().paraData());
                c.Execute(dal.instrucaoInsert());
                c.Execute(QStringLiteral("UPDATE CupomFiscal SET FL_Fechada = 'S', Cd_ContaAReceber = %1,"
                                         " Dt_EfeFechamento = %2, Cd_FuncionarioEfeFechamento = %3,"
                                         " Dt_Vencimento = %4, Dt_Fechamento = %5")
                              .arg(codigo)
                              .arg(hoje)
                              .arg(Bancada::funcionario)
                              .arg(DialetoSql::date(dal.ObVO().Dt_Vencimento),
                                   DialetoSql::date(soma.Fields(2).Value().paraData()))
                          + pendentes);
            }
            // The counter holds the next number.
            c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial)"
                                     " VALUES ('Cd_ContaAReceber', %1)")
                          .arg(codigo + 1));
            c.CommitTrans();
        });
    }
    deixados["instrucoes"] = b.resultado();
}

BENCHMARK(BM_FaturamentoPelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_FaturamentoSeletivo)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_InstrucoesSimples)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

// Both paths billed every customer and left the same rows.
bool concordam(const char* um, const char* outro)
{
    const Bancada::Resultado& a = deixados[um];
    const Bancada::Resultado& b = deixados[outro];
    std::printf("%s / %s: coupons left pending %d / %d, counter %s / %s\n", um, outro, a.deixado.pendentes,
                b.deixado.pendentes, qPrintable(a.contador), qPrintable(b.contador));
    return MesAFaturar::concordam(a.deixado.faturado, b.deixado.faturado) && a.deixado.pendentes == 0
           && b.deixado.pendentes == 0 && !a.contador.isEmpty() && a.contador == b.contador;
}

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    RelatorDeTempos relator;
    size_t clientes = 0;
    relator.executarEm<QApplication>(argc, argv, [&] {
        if (aBancada)
            clientes = aBancada->clientes.size();
        aBancada.reset();
    });
    std::printf("customers billed: %zu\n", clientes);
    const bool iguais = concordam("tela", "processo") & concordam("processo", "instrucoes");
    relator.imprimirRazao("BM_FaturamentoPelaTela", "BM_FaturamentoSeletivo",
                          "every customer billed through the selective wizard / FaturamentoSeletivo in a loop", 1.5);
    relator.imprimirRazao("BM_FaturamentoSeletivo", "BM_InstrucoesSimples",
                          "FaturamentoSeletivo in a loop / plain statements", 5);
    benchmark::Shutdown();
    return relator.status(iguais);
}
