#pragma once

#include "BancoNaVersao.h"
#include "DiaDaEstrada.h"
#include "EstacaoDeTeste.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace teste {

class ClienteDoCanal;
class ProgramaEmProcesso;

// A test station whose database was left at stored version 18: a program
// folder (VEXO_HOME) with its settings and runtime folder, the version-18
// database of the engine under test and, in it, the company's name and fuel
// retail activity and the manager as person, employee and user with every
// right the user table then had.
class EstacaoNaVersao18 {
public:
    bool disponivel() const { return m_banco.disponivel(); }
    // Writes the user and the settings; a failure is raised.
    void preparar();

    QString pastaExecucao() const { return m_estacao.pastaExecucao(); }
    // The environment the programs start in: offscreen, the station's
    // folders, the clock on the test's day.
    QProcessEnvironment ambiente() const { return m_dia.ambiente(m_estacao.ambiente()); }
    // The day the programs read.
    QDate hoje() const { return m_dia.hoje(); }

    // The driver's notices on the way from 18 to the revision: a pair
    // around each of nine steps (243 to 323) and the one before the
    // indexes of 452's step.
    static constexpr int Avisos = 19;

    // The program started and its channel connected; its main window loads
    // under the login and upgrades the database there, every notice closed
    // by its OK, the login shown with the revision stored.
    void iniciarAteALogin(ProgramaEmProcesso& programa, ClienteDoCanal& canal, const QString& nome, int prazoMs) const;

    // The version the database holds now.
    int32_t versaoGravada() const { return m_estacao.versaoGravada(); }
    // The first field of every row, as text.
    QStringList coluna(const QString& sql) const { return m_estacao.coluna(sql); }

private:
    DiaDaEstrada m_dia;
    BancoNaVersao m_banco{18};
    EstacaoDeTeste m_estacao{m_banco.banco()};
};

}  // namespace teste
