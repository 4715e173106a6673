#pragma once

#include <QString>
#include <QStringList>

class SimuladorECF;

// The commands of ecfsim over one software printer: each takes the words
// after the command's name and writes what it has to say into the output.
// A command line is checked whole before the printer is touched: an unknown
// command or function, a missing or extra word, or a value out of its range
// changes nothing.
class ComandosEcfSim {
public:
    explicit ComandosEcfSim(SimuladorECF& simulador) : m_sim(simulador) {}

    // Exit codes.
    static constexpr int Feito = 0;
    static constexpr int Recusado = 1;       // the printer's folder or state file: its numbered error
    static constexpr int NaoEntendido = 2;   // what is wrong in the command line, then the usage

    // The whole command line, "[--pasta PASTA] COMANDO ...", over the folder
    // given or the station's printer folder.
    static int rodar(const QStringList& argumentos, QString& saida);
    int executar(const QStringList& argumentos, QString& saida);
    static QString uso();

private:
    SimuladorECF& m_sim;
};
