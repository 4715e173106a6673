#pragma once

#include <functional>

// A named point of the test build where a test may have this process
// killed part-way through a member: the process that reaches the point
// named by VEXO_PONTO_DE_PARADA tells its standard output so and waits there
// for its end. Outside the test build a point is nothing at all, so no
// environment of a station can stop a program at one.
class PontoDeParada {
public:
#ifdef VEXO_PONTOS_DE_PARADA
    static void aqui(const char* nome);
    // A test's own action at every point this process passes, before any
    // stop; an empty one removes it.
    static void instalarAcao(std::function<void(const char*)> acao);
#else
    static void aqui(const char*) {}
#endif
    // The line a process writes when it stops at the point.
    static constexpr const char* aviso = "vexo: parado no ponto ";
};
