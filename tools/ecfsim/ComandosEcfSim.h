#pragma once

#include <QString>
#include <QStringList>

class SimuladorECF;

// The commands of ecfsim over one software printer: each takes the words
// after the command's name and writes what it has to say into the output.
class ComandosEcfSim {
public:
    explicit ComandosEcfSim(SimuladorECF& simulador) : m_sim(simulador) {}

    // 0 done, 2 not understood (the usage goes to the output).
    int executar(const QStringList& argumentos, QString& saida);
    static QString uso();

private:
    SimuladorECF& m_sim;

    QString estado() const;
    QString final(const QString& arquivo, int linhas) const;
    int falha(const QStringList& argumentos, QString& saida);
};
