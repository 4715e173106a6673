/*
 * Runs a simulated box from the console: the pseudo-terminal server answers on its own thread
 * while this one reads commands, offering each to the box's own handler before the shared ones.
 */
#include "ControleDaCaixa.h"

#include "CaixaSimulada.h"
#include "ServidorPty.h"

#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void executar(CaixaSimulada& caixa, const ControleDaCaixa::Comandos& proprios, const QStringList& partes,
              QTextStream& saida)
{
    const QString comando = partes.value(0);
    if (comando.isEmpty() || proprios(partes, saida))
        return;
    if (comando == QLatin1String("diario")) {
        saida << caixa.diario().join(QLatin1Char('\n')) << Qt::endl;
        return;
    }
    // A missing word reads as an empty string, which names no fault, so "falha" alone ends in the
    // unknown-command message.
    const auto falha = CaixaSimulada::falhaDeNome(partes.value(1));
    if (comando == QLatin1String("falha") && falha)
        caixa.injetar(*falha);
    else
        saida << "comando desconhecido" << Qt::endl;
}

}  // namespace

namespace ControleDaCaixa {

int servir(CaixaSimulada& caixa, const Comandos& proprios)
{
    // Serves from its constructor until its destructor, so it has to stay in scope through the
    // loop and the pause.
    ServidorPty servidor(caixa);
    QTextStream saida(stdout);
    saida << servidor.dispositivo() << Qt::endl;
    std::string linha;
    while (std::getline(std::cin, linha))
        executar(caixa, proprios, QString::fromStdString(linha).split(QLatin1Char(' '), Qt::SkipEmptyParts), saida);
    pause();  // no more commands: keep serving until stopped
    return 0;
}

}  // namespace ControleDaCaixa
