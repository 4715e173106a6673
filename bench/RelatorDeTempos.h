#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>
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
    void executar(int argc, char** argv)
    {
        QCoreApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks(this);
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

    // The bench's exit status: failure when a benchmark stopped with an
    // error or the two paths disagreed.
    int status(bool concordam) const { return falhou || !concordam ? 1 : 0; }

    std::map<std::string, double> tempos;
    bool falhou = false;
};
