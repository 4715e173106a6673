// ims02sim: an IMS02 pump-automation box on a pseudo-terminal. Besides the
// commands every simulated box takes (ControleDaCaixa.h):
//   abastecer <pump 1-15> <centilitres>   a dispensing ending now
//   abastecendo <pump 1-6> <0|1>          whether the pump is dispensing
#include "ControleDaCaixa.h"
#include "SimuladorIMS02.h"

#include <QDateTime>

int main()
{
    SimuladorIMS02 simulador;
    return ControleDaCaixa::servir(simulador, [&](const QStringList& partes, QTextStream& saida) {
        const QString comando = partes.value(0);
        if (comando == QLatin1String("abastecer") && partes.size() == 3)
            saida << "registro "
                  << simulador.abastecer(partes[1].toInt(), partes[2].toLongLong(), QDateTime::currentDateTime())
                  << Qt::endl;
        else if (comando == QLatin1String("abastecendo") && partes.size() == 3)
            simulador.setAbastecendo(partes[1].toInt(), partes[2] == QLatin1String("1"));
        else
            return false;
        return true;
    });
}
