#pragma once

#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "EditingContext.h"
#include "Enumeracoes.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <type_traits>

// `n` Tab keys through Qt's own focus chain from `inicio`, the baseline of
// the screens' Enter walks; false when the focus was lost on the way.
inline bool tabsDoQt(QWidget* inicio, int n)
{
    inicio->setFocus();
    for (int i = 0; i < n && QApplication::focusWidget(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() != nullptr;
}

// A back-office screen on a bench database of company 1: the caller fills
// the database, then opens the screen for a user with the rights it names,
// shown and active as the main window leaves it.
template <class Tela>
struct TelaDeBancada {
    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;
    BOSistema sistema;
    BOUsuario usuario;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo")};
    std::unique_ptr<Tela> tela;

    TelaDeBancada()
    {
        Catalogo::padrao().tornarAtual();
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
    }
    ~TelaDeBancada()
    {
        tela.reset();
        EditingContext::limpar();
    }

    void abrirTela(std::initializer_list<const char*> direitos) { tela = abrir<Tela>(direitos); }

    // A further screen of the same bench, opened alike; the rights add up.
    template <class Outra>
    std::unique_ptr<Outra> abrir(std::initializer_list<const char*> direitos)
    {
        usuario.setObBOSistema(&sistema);
        for (const char* d : direitos)
            usuario.ObVO().definir(QString::fromLatin1(d), Variant(static_cast<int32_t>(Fl_OpcaoPermitida)));
        EditingContext::setObBOSistema(&sistema);
        EditingContext::setObBOUsuario(&usuario);
        EditingContext::setGravador(&gravador);
        auto aberta = std::make_unique<Outra>();
        aberta->Load();
        aberta->show();
        QApplication::setActiveWindow(aberta.get());
        if (!QTest::qWaitForWindowActive(aberta.get()))
            std::printf("The screen did not become active\n");
        return aberta;
    }
};

// A screen bench's run: the benchmarks the command line selects under an
// offscreen GUI application, then `fim` (the bench's rows released, whether
// its two paths agreed; given the times when it takes them), then `nosso`'s
// time over `base`'s printed after `texto` with the target; the exit status.
template <class Fim>
int executarBancadaDeTela(int argc, char** argv, const char* nosso, const char* base, const char* texto, double alvo,
                          Fim&& fim)
{
    plataformaSemTela();
    QApplication app(argc, argv);
    RelatorDeTempos relator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relator);
    bool concordam = false;
    if constexpr (std::is_invocable_v<Fim&, RelatorDeTempos&>)
        concordam = fim(relator);
    else
        concordam = fim();
    double razao = 0;
    if (relator.razao(nosso, base, razao))
        std::printf("%s = %.2f (target: at most %.1f)\n", texto, razao, alvo);
    benchmark::Shutdown();
    return relator.status(concordam);
}
