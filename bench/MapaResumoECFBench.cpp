// The summary-map screen on the tests' database (VEXO_TEST_BD, SQLite in the
// smoke run): a map searched and its alteration concluded through the
// form-editing routines, beside the same Consultar and Alterar with the
// record and the controls filled by plain code; then Enter walked across
// every field of the screen through the keystroke filter, beside Qt's own
// focus chain. Prints both ratios.
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "EditingContext.h"
#include "FacadeForm.h"
#include "GravadorDeLogDeErros.h"
#include "MapaResumoECF.h"
#include "MaskEdBox.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "PlataformaSemTela.h"
#include "TelaDeBancada.h"
#include "RelatorDeTempos.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const QDateTime dia = Data::civil(QDate(2026, 12, 17));
const int rodadas = Escala::de(20, 2);

// Printer 1's map of the day stored; the screen loaded for a user with the
// day closing's rights, shown and active.
struct Bancada : TelaDeBancada<MapaResumoECF> {

    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                      .arg(DialetoSql::date(dia.addDays(-2))));
        c.Execute(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                 "Qt_ContReducoes, No_CupomFiscalInicial, No_CupomFiscalFinal, Vl_GTotalInicial, "
                                 "Vl_GTotalFinal, Vl_Cancelamentos, Vl_Descontos, Vl_Isentas, Al_T01, Vl_T01) "
                                 "VALUES (1, %1, 1, 7, 10, 20, 1000, 1150, 20, 10, 20, 18, 100)")
                      .arg(DialetoSql::date(dia)));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlEFecDiario_C", "FlEFecDiario_I", "FlEFecDiario_E"});
    }

    // An insertion begun as the toolbar begins it: idle first, which gives
    // the key fields back, then including.
    void incluindo()
    {
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(1);
    }
    void chaveNaTela()
    {
        tela->controle<MaskEdBox>("Dt_Movimento")->setText(QStringLiteral("17/12/2026"));
        tela->controle<QLineEdit>("No_Impressora")->setText(QStringLiteral("1"));
    }
    int32_t contadorGravado()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Qt_ContOperacoes FROM MapaResumoECF"), &sistema.ObVO().ConnectionDb(),
                db::adOpenStatic, db::adLockReadOnly);
        const int32_t v = rs.Fields(0).Value().paraLong();
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return v;
    }
};

// Made at first use and dropped before the application goes.
std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

std::map<std::string, int32_t> gravado;
std::map<std::string, int> teclas;

// The search and the alteration's conclusion as the toolbar's commands run them.
void BM_PeloFramework(benchmark::State& state)
{
    Bancada& b = bancada();
    MapaResumoECF& tela = *b.tela;
    cihGerenciamentoFormulario& estado = *tela.ObcihGerenciamentoFormulario();
    int32_t contador = 0;
    for (auto _ : state) {
        estado.setNo_Andamento(2);
        b.chaveNaTela();
        FacadeForm::BuscarDadosPersistidos(tela, tela.ObBOMapaResumoECF(), true);
        tela.controle<QLineEdit>("Qt_ContOperacoes")->setText(QString::number(++contador));
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        FacadeForm::ConcluirForm(tela, tela.ObBOMapaResumoECF(), estado, true, true);
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["framework"] = b.contadorGravado() == contador ? 1 : 0;
}

// The record's properties into the controls of their names and back, by hand.
void BM_CodigoSimples(benchmark::State& state)
{
    Bancada& b = bancada();
    MapaResumoECF& tela = *b.tela;
    BOMapaResumoECF mapa;
    mapa.setObBOSistema(&b.sistema);
    VOMapaResumoECF& vo = mapa.ObVO();
    int32_t contador = 0;
    for (auto _ : state) {
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.Dt_Movimento = dia;
        mapa.Consultar(false);
        for (const DescritorPropriedade& p : vo.tabela().itens())
            if (auto* campo = tela.findChild<QLineEdit*>(QLatin1String(p.nome)))
                campo->setText(p.obter(vo).paraString());
        tela.controle<QLineEdit>("Qt_ContOperacoes")->setText(QString::number(++contador));
        vo.Qt_ContOperacoes = tela.controle<QLineEdit>("Qt_ContOperacoes")->text().toInt();
        mapa.Alterar(false);
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["simples"] = b.contadorGravado() == contador ? 1 : 0;
}

// From the first field to the button, one Enter a field.
void BM_EnterPeloFiltro(benchmark::State& state)
{
    Bancada& b = bancada();
    b.incluindo();
    int n = 0;
    for (auto _ : state) {
        b.tela->controle<QWidget>("Dt_Movimento")->setFocus();
        QCoreApplication::processEvents();
        n = 0;
        while (QApplication::focusWidget() && QApplication::focusWidget()->objectName() != QLatin1String("cmdConsultarValores")
               && n < 200) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ++n;
        }
    }
    state.counters["teclas"] = n;
    teclas["filtro"] = n < 200 ? n : -1;
}

// As many Tab keys through Qt's own focus chain, from the same field.
void BM_TabDoQt(benchmark::State& state)
{
    Bancada& b = bancada();
    b.incluindo();
    const int n = std::max(teclas["filtro"], 1);
    bool focoMantido = true;
    for (auto _ : state)
        focoMantido = tabsDoQt(b.tela->controle<QWidget>("Dt_Movimento"), n);
    teclas["qt"] = focoMantido ? n : -1;
}

BENCHMARK(BM_PeloFramework)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_CodigoSimples)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_EnterPeloFiltro)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_TabDoQt)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    QApplication app(argc, argv);
    RelatorDeTempos relator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relator);
    aBancada.reset();
    const bool concordam = gravado["framework"] == 1 && gravado["simples"] == 1 && teclas["filtro"] > 0
                        && teclas["qt"] > 0;
    if (!concordam)
        std::printf("The paths disagree: stored %d/%d, keys %d/%d\n", gravado["framework"], gravado["simples"],
                    teclas["filtro"], teclas["qt"]);
    double razao = 0;
    if (relator.razao("BM_PeloFramework", "BM_CodigoSimples", razao))
        std::printf("search and conclusion through the framework / plain code = %.2f (target: at most 2)\n", razao);
    if (teclas["filtro"] > 0 && relator.tempos.count("BM_EnterPeloFiltro"))
        std::printf("Enter through the keystroke filter: %.3f ms a key; Qt's Tab: %.3f ms a key (target: under 5)\n",
                    relator.tempos["BM_EnterPeloFiltro"] / teclas["filtro"],
                    relator.tempos["BM_TabDoQt"] / std::max(teclas["qt"], 1));
    benchmark::Shutdown();
    return relator.status(concordam);
}
