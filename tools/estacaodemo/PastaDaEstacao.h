#pragma once

#include <QString>

// The program folder of a station on the embedded database, as the
// demonstration's preparation leaves it. The database is made under a name
// of its own and takes the station's name (Vexo.db) only once the station,
// the folder's settings and its signing key are whole: a file under the
// first name is a preparation that stopped part-way, and a Vexo.db is never
// a half-made one.
class PastaDaEstacao {
public:
    enum class Estado {
        Vazia,         // nothing of a station
        Interrompida,  // what a stopped preparation left, to be discarded
        Preparada,     // settings there: a station, this folder's or a server's
        SoOBanco,      // a station's database without the folder's settings
    };

    explicit PastaDaEstacao(const QString& pasta);

    // What the folder holds; looking writes nothing. A Vexo.db that is not a
    // station's database (another program's, or no database at all) is
    // refused, saying what it is, and left as it is.
    Estado estado() const;
    // What a stopped preparation left removed: the file under its own name
    // with the engine's journals beside it, and a Vexo.db of no table born a
    // station's (an earlier build made it in place). A failure is raised.
    void descartarSobra() const;
    // The database made under its own name closed for good, every handle
    // on it gone, so that nothing of it is left in a journal. A failure is
    // raised.
    void fecharEmPreparo() const;
    // That database given the station's name. A failure is raised.
    void concluir() const;

    QString banco() const;      // Vexo.db
    QString emPreparo() const;  // the name it is made under

private:
    QString naPasta(const QString& nome) const;

    QString m_pasta;
};
