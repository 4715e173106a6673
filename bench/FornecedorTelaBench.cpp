// The supplier screen's CPF check with 5,000 persons stored (every fifth a
// supplier of company 1), on the engine the tests use (VEXO_TEST_BD): a
// number nobody holds typed in inclusion and the document field left by
// Tab, beside BOFornecedor's two look-ups (as supplier, then as person)
// made plainly. Before the timing, a supplier's, a person's and the unknown
// number go through both paths, which must agree. Prints both in ms and
// their ratio.
#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "CaixaQueAnota.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Fornecedor.h"
#include "MaskEdBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOFornecedor.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const int rodadas = Escala::de(200, 2);
const int Pessoas = Escala::de(5000, 50);
constexpr int DeFornecedor = 5;
// Past the persons a new database holds.
constexpr int Primeira = 1000;

// Person n's CPF, punctuated as the screen's mask gives it.
QString cpf(int n)
{
    const QString d = QStringLiteral("%1").arg(10000000000LL + n, 11, 10, QLatin1Char('0'));
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-')
           + d.mid(9, 2);
}

const int Ninguem = 99999;

struct Bancada : TelaDeBancada<Fornecedor> {
    teste::CaixaQueAnota caixas;

    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        c.BeginTrans();
        for (int n = Primeira + 1; n <= Primeira + Pessoas; ++n) {
            c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) VALUES "
                                     "(%1, 'PESSOA %1', 1, '%2')")
                          .arg(n)
                          .arg(cpf(n)));
            if (n % DeFornecedor == 0)
                c.Execute(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, %1)").arg(n));
        }
        c.CommitTrans();
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlCFornecedor_I", "FlCFornecedor_A", "FlCFornecedor_C", "FlCFornecedor_E"});
    }

    // A new physical person with the number in the document field, focused.
    void prepararInclusao(int n)
    {
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(1);
        tela->controle<ComboBox>("No_TipoPessoa")->setListIndex(1);
        MaskEdBox& documento = *tela->controle<MaskEdBox>("Cd_CgcCpf");
        documento.setFocus(Qt::OtherFocusReason);
        documento.setText(cpf(n));
        caixas.textos.clear();
    }
    static void sairPorTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // What the screen made of the number: its state, the code and name shown
    // and how many boxes it showed.
    QString pelaTela(int n)
    {
        prepararInclusao(n);
        sairPorTab();
        return QStringLiteral("%1|%2|%3|%4")
            .arg(QString::number(tela->ObcihGerenciamentoFormulario()->No_Andamento()),
                 tela->controle<QLineEdit>("Cd_Fornecedor")->text(), tela->controle<QLineEdit>("Nm_Pessoa")->text(),
                 QString::number(caixas.textos.size()));
    }

    // The two look-ups; the code found by the first that finds one.
    int32_t peloObjeto(int n, bool& comoFornecedor, bool& comoPessoa)
    {
        BOFornecedor fornecedor;
        fornecedor.setObBOSistema(&sistema);
        fornecedor.ObVO().Cd_PessoaUsuaria = 1;
        fornecedor.ObVO().Cd_CgcCpf = cpf(n);
        sistema.AbrirConexao(QStringLiteral("Bench"));
        comoFornecedor = fornecedor.CnpjOuCpfCadastradoComoFornecedor();
        comoPessoa = comoFornecedor || fornecedor.CnpjOuCpfCadastradoComoPessoa();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return fornecedor.ObVO().Cd_Fornecedor();
    }

    // A supplier (alteration, his code and name, one box), a person only
    // (inclusion, his code and name, no box) and nobody (nothing): the same
    // persons found by both paths.
    bool concordam()
    {
        const int fornecedor = Primeira + DeFornecedor * (Pessoas / DeFornecedor / 2), pessoa = fornecedor + 1;
        const struct {
            int n;
            QString tela;
            bool comoFornecedor, comoPessoa;
        } casos[] = {
            {fornecedor, QStringLiteral("2|%1|PESSOA %1|1").arg(fornecedor), true, true},
            {pessoa, QStringLiteral("1|%1|PESSOA %1|0").arg(pessoa), false, true},
            {Ninguem, QStringLiteral("1|||0"), false, false},
        };
        bool todos = true;
        for (const auto& c : casos) {
            const QString tela = pelaTela(c.n);
            bool comoFornecedor = false, comoPessoa = false;
            const int32_t codigo = peloObjeto(c.n, comoFornecedor, comoPessoa);
            const bool igual = tela == c.tela && comoFornecedor == c.comoFornecedor && comoPessoa == c.comoPessoa
                               && (!comoPessoa || codigo == c.n);
            if (!igual)
                std::printf("Number of %d: the screen %s (expected %s), the objects %d %d code %d\n", c.n,
                            qPrintable(tela), qPrintable(c.tela), comoFornecedor, comoPessoa, codigo);
            todos = todos && igual;
        }
        return todos;
    }
};

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

bool concordaram = false;

void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    concordaram = b.concordam();
    for (auto _ : state) {
        state.PauseTiming();
        b.prepararInclusao(Ninguem);
        state.ResumeTiming();
        Bancada::sairPorTab();
    }
    if (b.tela->ObcihGerenciamentoFormulario()->No_Andamento() != 1 || !b.caixas.textos.isEmpty())
        concordaram = false;
}

void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    bool comoFornecedor = false, comoPessoa = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.peloObjeto(Ninguem, comoFornecedor, comoPessoa));
    if (comoFornecedor || comoPessoa)
        concordaram = false;
}

BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

}  // namespace

int main(int argc, char** argv)
{
    return executarBancadaDeTela(argc, argv, "BM_PelaTela", "BM_PeloObjeto",
                                 "CPF checked by the supplier screen / by the two look-ups", 1.5, [] {
                                     aBancada.reset();
                                     if (!concordaram)
                                         std::printf("The paths disagree\n");
                                     return concordaram;
                                 });
}
