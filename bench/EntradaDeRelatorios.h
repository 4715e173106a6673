#pragma once

#include "RelatorDeTempos.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

// The entry every report bench shares: the benchmarks run inside a GUI
// application (fonts and PDF files need one, offscreen unless the caller
// chose a platform), then the paths' agreement and each pair's ratio against
// its target. The exit status fails on a stopped benchmark or a disagreement.
class EntradaDeRelatorios {
public:
    struct Par {
        const char* nosso;
        const char* base;
    };

    static int executar(int argc, char** argv, const std::function<bool()>& concordam, const std::vector<Par>& pares,
                        double alvo)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        RelatorDeTempos relator;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks(&relator);
        const bool iguais = concordam();
        if (!iguais)
            std::printf("The paths disagree on what they print\n");
        for (const Par& p : pares) {
            double razao = 0;
            if (relator.razao(p.nosso, p.base, razao))
                std::printf("%s / %s = %.2f (target: at most %g)\n", semPrefixo(p.nosso), semPrefixo(p.base), razao,
                            alvo);
        }
        benchmark::Shutdown();
        return relator.status(iguais);
    }

private:
    // "BM_X" printed as "X".
    static const char* semPrefixo(const char* nome) { return nome + 3; }
};
