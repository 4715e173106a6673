#include "PontoDeParada.h"

#ifdef VEXO_PONTOS_DE_PARADA

#include <QByteArray>
#include <cstdio>
#include <unistd.h>

void PontoDeParada::aqui(const char* nome)
{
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
