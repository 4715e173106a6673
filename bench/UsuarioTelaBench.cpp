// The users screen on the tests' database (VEXO_TEST_BD): a user loaded and
// Enter walked across its 123 fields through the keystroke filter, beside
// as many Tab keys through Qt's own focus chain over the same widgets; and
// a user read and saved through the screen's search and conclusion beside
// BOUsuario's Consultar and Alterar called plainly. Prints ms a key and both
// ratios; both saves must store the same right.
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Catalogo.h"
#include "CheckBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "EditingContext.h"
#include "FacadeForm.h"
#include "Recordset.h"
#include "TextBox.h"
#include "Usuario.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int rodadas = Escala::de(20, 2);
constexpr int Campos = 123;

// User 1 "BANCADA" of company 1 stored; the screen loaded for a user with
// the rights of the row "Usuário", shown and active.
struct Bancada : TelaDeBancada<Usuario> {
    int32_t codigo = 0;

    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        BOUsuario novo;
        novo.setObBOSistema(&sistema);
        novo.ObVO().Cd_PessoaUsuaria = 1;
        novo.ObVO().Nm_Usuario = QStringLiteral("BANCADA");
        novo.ObVO().setDs_Senha(QStringLiteral("SENHA"));
        novo.Incluir();
        codigo = novo.ObVO().Cd_Usuario;
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_C", "FlCUsuarios_E"});
    }

    // An alteration begun as the toolbar begins it, the screen cleared.
    void alterando()
    {
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(2);
    }
    // The user searched, as the search button does.
    void buscado()
    {
        tela->controle<TextBox>("Cd_Usuario")->setText(QString::number(codigo));
        FacadeForm::BuscarDadosPersistidos(*tela, tela->ObBOUsuario(), true);
    }
    void carregado()
    {
        alterando();
        buscado();
    }
    int32_t direitoGravado()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT FlMOS_C FROM Usuario WHERE Cd_Usuario = %1").arg(codigo),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const int32_t v = rs.Fields(0).Value().paraLong();
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return v;
    }
};

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

std::map<std::string, int32_t> gravado;
std::map<std::string, int> teclas;

// The user read and its alteration concluded as the screen does it; the
// clearing that begins the alteration is not timed.
void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    Usuario& tela = *b.tela;
    int32_t valor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.alterando();
        state.ResumeTiming();
        b.buscado();
        valor = 1 - valor;
        tela.controle<CheckBox>("FlMOS_C")->setValue(valor);
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        FacadeForm::ConcluirForm(tela, tela.ObBOUsuario(), *tela.ObcihGerenciamentoFormulario(), true, true);
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["tela"] = b.direitoGravado() == valor ? 1 : 0;
}

// The same read and save through BOUsuario plainly.
void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    BOUsuario usuario;
    usuario.setObBOSistema(&b.sistema);
    int32_t valor = 0;
    for (auto _ : state) {
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        usuario.ObVO().Default();
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().Cd_Usuario = b.codigo;
        usuario.Consultar(false);
        valor = 1 - valor;
        usuario.ObVO().FlMOS_C = static_cast<Fl_OpcaoSenhaEnum>(valor);
        usuario.Alterar(false);
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["objeto"] = b.direitoGravado() == valor ? 1 : 0;
}

// From the code to the last box, one Enter a field, across the pages.
void BM_EnterPeloFiltro(benchmark::State& state)
{
    Bancada& b = bancada();
    b.carregado();
    int n = 0;
    for (auto _ : state) {
        b.tela->controle<QWidget>("Nm_Usuario")->setFocus();
        QCoreApplication::processEvents();
        n = 0;
        while (QApplication::focusWidget()
               && QApplication::focusWidget()->objectName() != QLatin1String("cmdReiniciarSenha") && n < 2 * Campos) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ++n;
        }
    }
    state.counters["teclas"] = n;
    teclas["filtro"] = n < 2 * Campos ? n : -1;
}

// As many Tab keys through Qt's own focus chain, from the same field.
void BM_TabDoQt(benchmark::State& state)
{
    Bancada& b = bancada();
    b.carregado();
    const int n = std::max(teclas["filtro"], 1);
    bool focoMantido = true;
    for (auto _ : state)
        focoMantido = tabsDoQt(b.tela->controle<QWidget>("Nm_Usuario"), n);
    teclas["qt"] = focoMantido ? n : -1;
}

BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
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
    const bool concordam = gravado["tela"] == 1 && gravado["objeto"] == 1 && teclas["filtro"] > 0 && teclas["qt"] > 0;
    if (!concordam)
        std::printf("The paths disagree: stored %d/%d, keys %d/%d\n", gravado["tela"], gravado["objeto"],
                    teclas["filtro"], teclas["qt"]);
    double razao = 0;
    if (relator.razao("BM_PelaTela", "BM_PeloObjeto", razao))
        std::printf("user read and saved through the screen / through BOUsuario = %.2f (target: at most 1.5)\n",
                    razao);
    if (teclas["filtro"] > 0 && relator.tempos.count("BM_EnterPeloFiltro")) {
        const double filtro = relator.tempos["BM_EnterPeloFiltro"] / teclas["filtro"];
        const double qt = relator.tempos["BM_TabDoQt"] / std::max(teclas["qt"], 1);
        std::printf("Enter through the keystroke filter over %d keys: %.3f ms a key; Qt's Tab: %.3f ms a key; "
                    "ratio %.2f (target: under 5 ms a key)\n",
                    teclas["filtro"], filtro, qt, qt > 0 ? filtro / qt : 0.0);
    }
    benchmark::Shutdown();
    return relator.status(concordam);
}
