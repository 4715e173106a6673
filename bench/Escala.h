#pragma once

#include <benchmark/benchmark.h>
#include <cstdlib>

// How much work a bench does: its full size when run by hand, a small one
// when VEXO_BENCH_PEQUENO is set, as the test run's smoke run sets it. At
// the small size only the agreement of the two paths counts, not the times.
class Escala {
public:
    static bool pequena()
    {
        static const bool p = std::getenv("VEXO_BENCH_PEQUENO") != nullptr;
        return p;
    }

    // The amount of the bench's work at this scale.
    static int de(int cheia, int reduzida) { return pequena() ? reduzida : cheia; }

    // Timed for at least two seconds at full scale; run once at the small one.
    static void medir(benchmark::internal::Benchmark* b)
    {
        if (pequena())
            b->Iterations(1);
        else
            b->MinTime(2.0);
    }
};
