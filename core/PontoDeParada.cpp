#include "PontoDeParada.h"

#ifdef VEXO_PONTOS_DE_PARADA

#include <QByteArray>
#include <cstdio>
#include <unistd.h>

namespace {
std::function<void(const char*)>& acaoDoTeste()
{
    static std::function<void(const char*)> acao;
    return acao;
}
}  // namespace

void PontoDeParada::instalarAcao(std::function<void(const char*)> acao) { acaoDoTeste() = std::move(acao); }

void PontoDeParada::aqui(const char* nome)
{
    if (acaoDoTeste())
        acaoDoTeste()(nome);
    static const QByteArray escolhido = qgetenv("VEXO_PONTO_DE_PARADA");
    if (escolhido.isEmpty() || escolhido != nome)
        return;
    std::printf("%s%s\n", aviso, nome);
    std::fflush(stdout);
    // Only a kill ends the wait: whatever the member would do next must not happen.
    for (;;)
        pause();
}

#endif
