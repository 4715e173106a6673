// 1,000 connection brackets (10 at the small size) on SQLite, each an open,
// a one-row read and a close of the shared connection: with the back
// office's loaded main window listening, its status bar rewritten at every
// open and close, beside the same brackets with nobody listening. Prints
// both and the ratio of the two.
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "ModuleVarnelo.h"
#include "PastaDeProgramaTemporaria.h"
#include "Principal.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const int quantidade = Escala::de(1000, 10);

// The module on a new SQLite database of its own, company 1, and either a
// loaded main window or none.
struct Retaguarda {
    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;
    std::unique_ptr<Principal> janela;

    Retaguarda()
    {
        Catalogo::padrao().tornarAtual();
        ModuleVarnelo::IniciarVariaveisGlobais();
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ObVO().ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
    ~Retaguarda()
    {
        janela.reset();
        ModuleVarnelo::Descarregar();
    }
    void carregarJanela()
    {
        janela = std::make_unique<Principal>();
        janela->MDIForm_Load();
    }
};

std::map<std::string, long> lidos;
std::map<std::string, int> reescritas;

// The brackets: each reads the company's one row.
long colchetes()
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    long total = 0;
    for (int i = 0; i < quantidade; ++i) {
        sistema.AbrirConexao(QStringLiteral("Bench.colchete"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_PessoaUsuaria FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        total += rs.Fields(0).Value().paraLong();
        sistema.FecharConexao(QStringLiteral("Bench.colchete"));
    }
    return total;
}

void medir(benchmark::State& state, bool comJanela, const char* nome)
{
    Retaguarda retaguarda;
    if (comJanela)
        retaguarda.carregarJanela();
    int mudancas = 0;
    QObject::connect(&ModuleVarnelo::ObBOSistema(), &BOSistema::MudouEstadoConexao, [&mudancas] { ++mudancas; });
    long total = 0;
    for (auto _ : state)
        total = colchetes();
    lidos[nome] = total;
    reescritas[nome] = comJanela ? int(retaguarda.janela->statusBar()->findChild<QLabel*>(QStringLiteral("Panel1"))
                                           ->text()
                                           .endsWith(QStringLiteral("> CONEXÃO FECHADA")))
                                 : 1;
    state.counters["mudancas"] = mudancas;
}

void BM_ComAJanelaOuvindo(benchmark::State& state)
{
    medir(state, true, "janela");
}

void BM_SemNinguemOuvindo(benchmark::State& state)
{
    medir(state, false, "sozinho");
}

BENCHMARK(BM_ComAJanelaOuvindo)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_SemNinguemOuvindo)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("VEXO_TEST_BD", "sqlite");
    return executarBancadaDeTela(argc, argv, "BM_ComAJanelaOuvindo", "BM_SemNinguemOuvindo",
                                 "brackets with the main window listening / with nobody listening", 1.5, [] {
                                     const bool concordam = lidos["janela"] == quantidade
                                                            && lidos["sozinho"] == quantidade
                                                            && reescritas["janela"] == 1;
                                     if (!concordam)
                                         std::printf("The paths disagree on the rows read or the status bar\n");
                                     return concordam;
                                 });
}
