#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

// The console report that also keeps each benchmark's time per iteration,
// so that a bench can print the ratio of its two paths at the end, and
// notes whether any benchmark stopped with an error.
class RelatorDeTempos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            falhou |= r.error_occurred;
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                tempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Runs the benchmarks the command line selects inside a core
    // application, reporting here.
    void executar(int argc, char** argv) { executarEm<QCoreApplication>(argc, argv, [] {}); }

    // The same inside an application of the caller's kind (a QApplication
    // for the screen benches); `antesDeSair` runs while it still lives.
    template <class Aplicacao, class F>
    void executarEm(int argc, char** argv, F&& antesDeSair)
    {
        Aplicacao app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks(this);
        antesDeSair();
    }

    // The first benchmark's time over the second's; false when either did not
    // run or the second took no time.
    bool razao(const std::string& nosso, const std::string& base, double& resultado) const
    {
        const auto a = tempos.find(nosso);
        const auto b = tempos.find(base);
        if (a == tempos.end() || b == tempos.end() || b->second <= 0)
            return false;
        resultado = a->second / b->second;
        return true;
    }

    // "<texto> = <ratio> (target: at most <alvo>)" when both ran.
    void imprimirRazao(const std::string& nosso, const std::string& base, const char* texto, double alvo) const
    {
        double r = 0;
        if (razao(nosso, base, r))
            std::printf("%s = %.2f (target: at most %.2g)\n", texto, r, alvo);
    }

    // The bench's exit status: failure when a benchmark stopped with an
    // error or the two paths disagreed.
    int status(bool concordam) const { return falhou || !concordam ? 1 : 0; }

    std::map<std::string, double> tempos;
    bool falhou = false;
};
