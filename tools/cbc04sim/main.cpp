// cbc04sim: a CBC04 pump-automation box on a pseudo-terminal. Besides the
// commands every simulated box takes (ControleDaCaixa.h):
//   abastecer <address> <centilitres>   a dispensing ending now
//   letra <pump code, hex> <letter>     a pump's state letter
#include "ControleDaCaixa.h"
#include "SimuladorCBC04.h"

#include <QDateTime>

int main()
{
    SimuladorCBC04 simulador;
    return ControleDaCaixa::servir(simulador, [&](const QStringList& partes, QTextStream& saida) {
        const QString comando = partes.value(0);
        if (comando == QLatin1String("abastecer") && partes.size() == 3)
            saida << "registro "
                  << simulador.abastecer(partes[1].toUpper(), partes[2].toLongLong(), QDateTime::currentDateTime())
                  << Qt::endl;
        else if (comando == QLatin1String("letra") && partes.size() == 3)
            simulador.setLetra(partes[1].toInt(nullptr, 16), partes[2].at(0));
        else
            return false;
        return true;
    });
}
