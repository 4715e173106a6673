// A month of station days (31 days of 250 dispensings, 400 coupons and two
// fuels; 3 days of a few rows at the small size) on the engine the tests use
// (VEXO_TEST_BD): each day's fuel book generated through the GerarLmc screen
// and the day closed through the FecharDia screen, offscreen, as the main
// window calls them, beside the same business calls in a plain loop: the
// four fuel checks, the fuel book (IncluirLmc, ExcluirLmc after a False, in
// one transaction) and the closing run.
// Each path works on its own database, filled alike; both must leave the
// same rows. Prints ms per day and the ratio.
#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "CheckBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "FecharDia.h"
#include "FechamentoDoDia.h"
#include "GerarLmc.h"
#include "ModuleVarnelo.h"
#include "Recordset.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "PostoComCaixa.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const QDate primeiroDia(2025, 3, 1);
const int dias = Escala::de(31, 3);
// Each fuel's opening stock, in its one pipe system.
constexpr int EstoqueInicial = 20000;

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.combustiveis = 2;
    t.bicos = 8;
    t.sistemas = 2;
    t.abastecimentosPorDia = Escala::de(250, 24);
    return t;
}
TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(350, 30);
    t.recebimentos = Escala::de(400, 40);  // every settled coupon paid
    t.digitados = 2;
    return t;
}

// The station's month on a database of its own, with what a first closing
// needs: the company's person row, a fuel activity, the day before closed, each fuel's opening page of
// that day (its nozzles at totaliser 0) and each pipe system's stock row.
// The station's measured stock does not follow its sales, so the pages pass
// only with the loss limit wide open and the totaliser comparison ignored,
// as the two paths ask alike.
void encherBanco(VOSistema& sistema)
{
    Catalogo::padrao().tornarAtual();
    db::Connection& c = sistema.ConnectionDb();
    CriadorBanco(Catalogo::padrao()).criar(c);
    PostoComCaixa posto(c, 1, tamanhoDoPosto(), tamanhoDoCaixa());
    posto.cadastrar();
    posto.prepararFechamento(primeiroDia, dias, EstoqueInicial);
}

// What both paths must leave alike: the closing records, the fuel book's
// pages, the stock ledger, the postings and the last closed day.
QStringList linhas(db::Connection& c)
{
    QStringList r;
    for (const QString& sql :
         {QStringLiteral("SELECT Dt_FecDiario, Ds_Resultado FROM FecDiario ORDER BY Dt_FecDiario"),
          QStringLiteral("SELECT Cd_Produto, Dt_Lmc, No_Pagina, Qt_EstoqueFechamento, Qt_PerdasSobras FROM Lmc "
                         "ORDER BY Cd_Produto, Dt_Lmc"),
          QStringLiteral("SELECT COUNT(*), SUM(Qt_Unidade), SUM(Qt_Estoque) FROM Cardex"),
          QStringLiteral("SELECT Cd_ContaContabil, Dt_Lancamento, Vl_Lancamento FROM LanContaContabil "
                         "ORDER BY Dt_Lancamento, Cd_ContaContabil, Vl_Lancamento"),
          QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria")}) {
        db::Recordset rs;
        rs.Open(sql, &c, db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const Variant v = rs.Fields(i).Value();
                valores << (v.ehNull() ? QStringLiteral("null") : v.paraString());
            }
            r << valores.join(QLatin1Char(' '));
        }
    }
    return r;
}

std::map<std::string, QStringList> deixadas;
std::map<std::string, int> diasFechados;
std::map<std::string, int> diasRodados;
QString primeiraFalha;  // the text of the first day the loop did not close
QString livroFalhou;    // the fuel book's text of the day the loop stopped at

void BM_MesPelasTelas(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        teste::BancoDeTeste banco;
        QTemporaryDir compartilhada;
        ModuleVarnelo::IniciarVariaveisGlobais();
        VOSistema& vo = ModuleVarnelo::ObBOSistema().ObVO();
        banco.apontar(vo);
        vo.Cd_PessoaUsuaria = 1;
        vo.Ds_PathArquivos = compartilhada.path();
        ModuleVarnelo::ObBOSistema().AbrirConexao(QStringLiteral("Bench"));
        encherBanco(vo);
        ModuleVarnelo::ObBOSistema().FecharConexao(QStringLiteral("Bench"));
        if (!ModuleVarnelo::ConsultarEmpresaUsuaria() || !ModuleVarnelo::ConsultarAtividadeEconomica()) {
            state.SkipWithError("the company could not be read");
            return;
        }
        auto gerar = std::make_unique<GerarLmc>();
        auto fechar = std::make_unique<FecharDia>();
        gerar->Mostrar();
        fechar->Mostrar();
        gerar->controle<CheckBox>("Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida")->setValue(1);
        state.ResumeTiming();
        int fechados = 0;
        for (int d = 0; d < dias; ++d) {
            const QDateTime dia = Data::civil(primeiroDia.addDays(d));
            QString texto;
            // As the main window, the fuel book stops at its first failed day.
            if (!gerar->gerarLmc(dia, texto))
                break;
            ++diasRodados["telas"];
            fechados += fechar->fecharDia(dia, texto, true, ModuleVarnelo::EUltimoDiaDoMes(dia)) ? 1 : 0;
        }
        state.PauseTiming();
        diasFechados["telas"] = fechados;
        ModuleVarnelo::ObBOSistema().AbrirConexao(QStringLiteral("Bench"));
        deixadas["telas"] = linhas(vo.ConnectionDb());
        ModuleVarnelo::ObBOSistema().FecharConexao(QStringLiteral("Bench"));
        gerar.reset();
        fechar.reset();
        ModuleVarnelo::Descarregar();
        state.ResumeTiming();
    }
}

void BM_MesNumLaco(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        teste::BancoDeTeste banco;
        BOSistema sistema;
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        sistema.AbrirConexao(QStringLiteral("Bench"));
        encherBanco(sistema.ObVO());
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        state.ResumeTiming();
        int fechados = 0;
        for (int d = 0; d < dias; ++d) {
            const QDateTime dia = Data::civil(primeiroDia.addDays(d));
            QString texto;
            {
                BOFecDiario livro;
                livro.setObBOSistema(&sistema);
                livro.ObVO().Cd_PessoaUsuaria = 1;
                livro.ObVO().Dt_FecDiario = dia;
                // The first check counts as passed: the screen's box is ticked.
                livro.VerificarSequenciaDeAbastecimentos(texto);
                bool livroPassou = livro.VerificarBaixaAbastecimentoDuplicidade(texto);
                livroPassou = livro.VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(texto) && livroPassou;
                livroPassou = livro.VerificarQuantidadeBaixaEAbastecimento(texto) && livroPassou;
                const QString rotulo = QStringLiteral("Bench.Livro");
                sistema.AbrirConexao(rotulo);
                TransacaoAberta transacao(sistema.ObVO(), rotulo);
                const bool incluido = livro.IncluirLmc(true, texto);
                if (!incluido)
                    livro.ExcluirLmc(texto);
                transacao.gravar();
                sistema.FecharConexao(rotulo);
                if (!incluido || !livroPassou) {
                    if (livroFalhou.isEmpty())
                        livroFalhou = texto;
                    break;
                }
            }
            ++diasRodados["laco"];
            FechamentoDoDia fechamento(sistema);
            const bool fechado = fechamento.fecharDia(dia, true, texto);
            fechados += fechado ? 1 : 0;
            if (!fechado && primeiraFalha.isEmpty())
                primeiraFalha = texto;
        }
        state.PauseTiming();
        diasFechados["laco"] = fechados;
        sistema.AbrirConexao(QStringLiteral("Bench"));
        deixadas["laco"] = linhas(sistema.ObVO().ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Bench"));
        state.ResumeTiming();
    }
}

BENCHMARK(BM_MesPelasTelas)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesNumLaco)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return executarBancadaDeTela(
        argc, argv, "BM_MesPelasTelas", "BM_MesNumLaco", "screens / plain loop", 1.2,
        [](RelatorDeTempos& relator) {
            const bool concordam = !deixadas["telas"].isEmpty() && deixadas["telas"] == deixadas["laco"];
            if (!concordam) {
                std::printf("The paths leave different rows (%lld and %lld lines)\n",
                            static_cast<long long>(deixadas["telas"].size()),
                            static_cast<long long>(deixadas["laco"].size()));
                for (qsizetype i = 0; i < qMin(deixadas["telas"].size(), deixadas["laco"].size()); ++i)
                    if (deixadas["telas"][i] != deixadas["laco"][i]) {
                        std::printf("first difference:\n  %s\n  %s\n",
                                    deixadas["telas"][i].left(300).toStdString().c_str(),
                                    deixadas["laco"][i].left(300).toStdString().c_str());
                        break;
                    }
            }
            std::printf("days run: screens %d, loop %d of %d; closed: screens %d, loop %d\n", diasRodados["telas"],
                        diasRodados["laco"], dias, diasFechados["telas"], diasFechados["laco"]);
            const bool mesmosDias = diasRodados["telas"] == diasRodados["laco"];
            if (!livroFalhou.isEmpty())
                std::printf("the fuel book stopped the month:\n%s\n", livroFalhou.left(600).toStdString().c_str());
            if (!primeiraFalha.isEmpty())
                std::printf("first day not closed:\n%s\n", primeiraFalha.left(600).toStdString().c_str());
            const int rodados = qMax(diasRodados["laco"], 1);
            for (const char* nome : {"BM_MesPelasTelas", "BM_MesNumLaco"})
                std::printf("%s: %.1f ms per day\n", nome, relator.tempos[nome] / rodados);
            return concordam && mesmosDias;
        });
}
