// cbc04sim [state folder]: a CBC04 pump-automation box on a pseudo-terminal,
// keeping its prices, totalisers, records and pointer in the folder given,
// else in $VEXO_CBC04, across starts (in memory when neither is given).
// Besides the commands every simulated box takes (ControleDaCaixa.h):
//   abastecer <address> <centilitres> [<seconds>]
//                                       a dispensing ending now, or that many
//                                       seconds ahead (a box on a later day)
//   estragar-proximo                    the next dispensing kept with a digit
//                                       spoiled: every read fails its check
//   letra <pump code, hex> <letter>     a pump's state letter
//   perder-ponteiro <sim|nao>           pointer requests lost from now on, or not
//   ponteiro                            the record the pointer is on
//   preco <address>                     the nozzle's price, in thousandths
#include "ControleDaCaixa.h"
#include "SimuladorCBC04.h"

#include <QDateTime>

int main(int argc, char** argv)
{
    SimuladorCBC04 simulador(argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("VEXO_CBC04"));
    return ControleDaCaixa::servir(simulador, [&](const QStringList& partes, QTextStream& saida) {
        const QString comando = partes.value(0);
        if (comando == QLatin1String("abastecer") && (partes.size() == 3 || partes.size() == 4))
            saida << "registro "
                  << simulador.abastecer(partes[1].toUpper(), partes[2].toLongLong(),
                                         QDateTime::currentDateTime().addSecs(partes.value(3).toLongLong()))
                  << Qt::endl;
        else if (comando == QLatin1String("estragar-proximo"))
            simulador.estragarProximo();
        else if (comando == QLatin1String("letra") && partes.size() == 3)
            simulador.setLetra(partes[1].toInt(nullptr, 16), partes[2].at(0));
        else if (comando == QLatin1String("perder-ponteiro") && partes.size() == 2)
            simulador.setPerderPedidosDePonteiro(partes[1] == QLatin1String("sim"));
        else if (comando == QLatin1String("ponteiro"))
            saida << "ponteiro " << simulador.ponteiro() << Qt::endl;
        else if (comando == QLatin1String("preco") && partes.size() == 2)
            saida << "preco " << simulador.precoEmMilesimos(partes[1].toUpper()) << Qt::endl;
        else
            return false;
        return true;
    });
}
