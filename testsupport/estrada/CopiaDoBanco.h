#pragma once

#include <QString>

class VOSistema;

namespace teste {

class BancoDeTeste;

// The database of a station as it stands now, kept aside while no program
// is connected to it: an SQLite file (with its write-ahead log) copied, or
// a PostgreSQL database made from it as a template. It can be put back in
// place of the station's, again with no program connected, and it can be
// the database of a second station made from the same moment. Dropped with
// the object.
class CopiaDoBanco {
public:
    explicit CopiaDoBanco(const BancoDeTeste& origem);
    ~CopiaDoBanco();
    CopiaDoBanco(const CopiaDoBanco&) = delete;
    CopiaDoBanco& operator=(const CopiaDoBanco&) = delete;

    // The station's database made this copy again.
    void restaurar();
    // Gives a system record the settings that reach the copy.
    void apontar(VOSistema& sistema) const;

private:
    const BancoDeTeste& m_origem;
    QString m_nome;  // the copy's database, or its file
};

}  // namespace teste
