#pragma once

#include "TravaDeArquivo.h"

#include <QString>
#include <functional>

// The program folder of a station on the embedded database, as the
// demonstration's preparation leaves it. The database is made under a name
// of its own and takes the station's name (Vexo.db) only once the station,
// the folder's settings and its signing key are whole: a file under the
// first name is a preparation that stopped part-way, and a Vexo.db is never
// a half-made one. The folder is the program folder, whose settings the
// programs read.
class PastaDaEstacao {
public:
    enum class Estado {
        Vazia,         // nothing of a station
        Interrompida,  // what a stopped preparation left, to be discarded
        Preparada,     // settings there, naming a server's station or this folder's Vexo.db holding one
        SoOBanco,      // a station's database without the folder's settings
    };

    explicit PastaDaEstacao(const QString& pasta);

    // One preparation of the folder at a time, a first run's or the server
    // command's: the folder made when it is missing, then its lock taken,
    // held until this object ends (or its process does); when another
    // preparation holds it, aoEsperar runs before the wait. Taken once in a
    // process: a second object's lock on the same folder waits for the
    // first's. A failure is raised.
    void travar(const std::function<void()>& aoEsperar);
    // What a preparation waiting for the folder tells.
    static QString emEspera(const QString& pasta);

    // What the folder holds; looking writes nothing. A Vexo.db that is not a
    // station's database (another program's, or no database at all) is
    // refused, saying what it is, and left as it is; so are settings naming
    // the folder's own Vexo.db when that file is gone.
    Estado estado() const;
    // Whether a stopped preparation's file is there, under the name the
    // database is made under.
    bool temSobra() const;
    // What a stopped preparation left removed: the file under its own name
    // with the engine's journals beside it, and a Vexo.db of no table born a
    // station's (an earlier build made it in place, or two runs at once did).
    // A failure is raised.
    void descartarSobra() const;
    // The database made under its own name closed for good, every handle
    // on it gone, so that nothing of it is left in a journal. A failure is
    // raised.
    void fecharEmPreparo() const;
    // That database given the station's name. A failure is raised.
    void concluir() const;
    // The station read back from Vexo.db on a handle of its own: every table
    // as the catalogue declares it, and the row of the user `login`. What
    // is missing is raised.
    void conferir(const QString& login) const;

    QString banco() const;      // Vexo.db
    QString emPreparo() const;  // the name it is made under

private:
    QString naPasta(const QString& nome) const;
    bool configuracoesNomeiamOBanco() const;

    QString m_pasta;
    TravaDeArquivo m_trava;
};
