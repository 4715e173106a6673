#include "ComandosEcfSim.h"
#include "SimuladorECF.h"

#include <QCoreApplication>
#include <QTextStream>

// ecfsim [--pasta DIR] command ...: the station's software fiscal printer
// (VEXO_ECF, or the program folder's "ecf") unless a folder is given.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList argumentos = app.arguments().mid(1);
    QString pasta = SimuladorECF::pastaPadrao();
    if (argumentos.size() >= 2 && argumentos.first() == u"--pasta") {
        pasta = argumentos.at(1);
        argumentos = argumentos.mid(2);
    }
    SimuladorECF simulador(pasta);
    QString saida;
    const int codigo = ComandosEcfSim(simulador).executar(argumentos, saida);
    QTextStream(codigo == 0 ? stdout : stderr) << saida;
    return codigo;
}
