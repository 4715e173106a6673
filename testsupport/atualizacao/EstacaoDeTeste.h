#pragma once

#include "PastaDeProgramaTemporaria.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db {
class Connection;
}

namespace teste {

class BancoDeTeste;
class ClienteDoCanal;
class ProgramaEmProcesso;

// A test station over a database of the engine under test: a program folder
// (VEXO_HOME) with its settings pointing at that database as company 1's,
// its shared folder with the state figures and its private runtime folder.
class EstacaoDeTeste {
public:
    explicit EstacaoDeTeste(const BancoDeTeste& banco);

    // Writes the settings; a failure is raised.
    void preparar() const;

    // The station's registers in the tables the open connection's database
    // holds: the company's name and fuel retail activity, and the manager
    // as person, employee and user with every right column of its user table.
    static QStringList cadastroDoPosto(db::Connection& conexao);

    QString pastaExecucao() const { return m_pasta.caminho(QStringLiteral("run")); }
    // The environment the programs start in: offscreen, the station's folders.
    QProcessEnvironment ambiente() const;

    // The version the database holds now.
    int32_t versaoGravada() const;
    // The first field of every row, as text.
    QStringList coluna(const QString& sql) const;

    // The manager's login typed on the program's login window, its main
    // window awaited with the manager and the company's name in its panels.
    static void entrarComoGerente(ClienteDoCanal& canal, int prazoMs);
    // The login's "Sair" chosen by the keyboard (the option's centre lies
    // past its short label), then OK, and the program's end awaited.
    static void sairPelaSenha(ClienteDoCanal& canal, ProgramaEmProcesso& programa, int prazoMs);

private:
    PastaDeProgramaTemporaria m_pasta;
    const BancoDeTeste& m_banco;
};

}  // namespace teste
