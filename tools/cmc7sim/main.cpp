// cmc7sim: a CMC7 cheque reader on a pseudo-terminal, for the run command.
// Prints the device to point the reader's port at (VEXO_COM<n>), then reads
// commands on standard input:
//   cheque <30 digits> [pieces]   passes a cheque through the reader
//   ruido <bytes>                 sends stray bytes, as a noisy line does
//   desligar                      takes the reader off the line and ends
#include "SimuladorLeitorCmc7.h"

#include <QStringList>
#include <QTextStream>

int main()
{
    SimuladorLeitorCmc7 leitor;
    QTextStream saida(stdout);
    saida << "dispositivo " << leitor.dispositivo() << Qt::endl;
    QTextStream entrada(stdin);
    QString linha;
    while (entrada.readLineInto(&linha)) {
        const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
        const QString comando = partes.value(0);
        if (comando == QLatin1String("cheque") && partes.value(1).size() == 30)
            leitor.passar(partes[1], qMax(1, partes.value(2).toInt()));
        else if (comando == QLatin1String("ruido") && partes.value(1).toInt() > 0)
            leitor.enviar(SimuladorLeitorCmc7::ruido(partes[1].toInt()));
        else if (comando == QLatin1String("desligar"))
            break;
        else
            saida << "comando desconhecido: " << linha << Qt::endl;
    }
    return 0;
}
