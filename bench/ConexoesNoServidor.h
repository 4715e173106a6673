#pragma once

// The server sessions opened so far, as the PostgreSQL server's own log
// counts them (log_connections on) in the file VEXO_BENCH_LOG_PG names; -1
// without one. Read on from where the last call stopped.
class ConexoesNoServidor {
public:
    static long long ateAgora();
    // The sessions `passo` opened; -1 without a log.
    template <class F> static long long durante(F&& passo)
    {
        const long long antes = ateAgora();
        passo();
        return antes < 0 ? -1 : ateAgora() - antes;
    }
};
