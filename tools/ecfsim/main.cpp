#include "ComandosEcfSim.h"

#include <QCoreApplication>
#include <QTextStream>

// ecfsim [--pasta DIR] command ...: the station's software fiscal printer
// (VEXO_ECF, or the program folder's "ecf") unless a folder is given.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString saida;
    const int codigo = ComandosEcfSim::rodar(app.arguments().mid(1), saida);
    QTextStream(codigo == ComandosEcfSim::Feito ? stdout : stderr) << saida;
    return codigo;
}
