// cbc04sim: a CBC04 pump-automation box on a pseudo-terminal. Prints the
// device to point a COM port at (VEXO_COM<n>), then takes commands on its
// standard input:
//   abastecer <address> <centilitres>   a dispensing ending now
//   letra <pump code, hex> <letter>     a pump's state letter
//   falha <silencio|atraso|partida|check|lixo|erro>
//   diario                              the frames received so far
#include "ServidorPtyCBC04.h"
#include "SimuladorCBC04.h"

#include <QDateTime>
#include <QHash>
#include <QTextStream>

#include <csignal>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void executar(SimuladorCBC04& sim, const QStringList& partes, QTextStream& saida)
{
    static const QHash<QString, SimuladorCBC04::Falha> falhas{
        {"silencio", SimuladorCBC04::Falha::Silencio}, {"atraso", SimuladorCBC04::Falha::Atraso},
        {"partida", SimuladorCBC04::Falha::Partida},   {"check", SimuladorCBC04::Falha::CheckErrado},
        {"lixo", SimuladorCBC04::Falha::Lixo},         {"erro", SimuladorCBC04::Falha::RespostaDeErro}};
    const QString comando = partes.value(0);
    if (comando == QLatin1String("abastecer") && partes.size() == 3)
        saida << "registro " << sim.abastecer(partes[1].toUpper(), partes[2].toLongLong(), QDateTime::currentDateTime())
              << Qt::endl;
    else if (comando == QLatin1String("letra") && partes.size() == 3)
        sim.setLetra(partes[1].toInt(nullptr, 16), partes[2].at(0));
    else if (comando == QLatin1String("falha") && falhas.contains(partes.value(1)))
        sim.injetar(falhas.value(partes[1]));
    else if (comando == QLatin1String("diario"))
        saida << sim.diario().join(QLatin1Char('\n')) << Qt::endl;
    else if (!comando.isEmpty())
        saida << "comando desconhecido" << Qt::endl;
}

}  // namespace

int main()
{
    SimuladorCBC04 simulador;
    ServidorPtyCBC04 servidor(simulador);
    QTextStream saida(stdout);
    saida << servidor.dispositivo() << Qt::endl;
    std::string linha;
    while (std::getline(std::cin, linha))
        executar(simulador, QString::fromStdString(linha).split(QLatin1Char(' '), Qt::SkipEmptyParts), saida);
    pause();  // no more commands: keep serving until stopped
    return 0;
}
