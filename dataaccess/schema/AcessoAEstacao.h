#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// What the login of an open connection finds of the station on its
// database, and what keeps it from using the station: read from the
// server's catalogue, so that a station is seen in whatever schema holds it
// (EsquemasDaEstacao), whatever the login may read or reach. The programs
// name the station's tables unqualified, and create temporary tables: a
// login uses the station when its search path leads to the station's schema
// first, when it may use that schema, when it may read and write every
// table there, and create temporary tables in the database. An SQLite file
// has no logins: its station is always usable.
//
// What the administrator is told to run never makes the login a member of a
// role that is, or may become, a superuser, may create roles, bypasses row
// security or replicates, nor of one that reaches the server's files or
// programs or every table through a predefined role: for a station such a
// role owns, it is the tables' grants, which let the programs work but not
// upgrade the station.
class AcessoAEstacao {
public:
    static AcessoAEstacao ler(db::Connection& conexao);
    // Whether a search path (the setting's text; "$user" the login's name)
    // names the session's temporary schema before `esquema`: a table
    // created then is temporary, and a name resolves there first.
    static bool temporarioAntes(const QString& caminho, const QString& usuario, const QString& esquema);

    bool temEstacao() const { return !m_esquema.isEmpty(); }
    // The schema of the station the login reaches, or the one it is told of
    // (the schemas, "a e b", where several hold one and its path reaches
    // none).
    const QString& esquema() const { return m_esquema; }
    // Where the station is, to follow "já tem uma estação": "no esquema S",
    // or "nos esquemas A e B".
    QString onde() const;
    // Why the login cannot use the station, to follow "o usuário X": empty
    // when it can.
    QString falta() const;
    // The statements an administrator runs so that it can, in order; where
    // several schemas hold the station (umEntreVarios), one per schema, of
    // which the station's is run.
    const QStringList& comandos() const { return m_comandos; }
    bool umEntreVarios() const { return m_esquemas.size() > 1; }
    // What those statements allow or do not allow besides; may be empty.
    const QString& nota() const { return m_nota; }

private:
    struct Fatos;
    void avaliar(const Fatos& f);
    void semHeranca(const Fatos& f);
    void nenhumAlcancado(const QList<Fatos>& lidos);
    static QString alcanceDoServidor(const Fatos& f);
    void concederTabelas(const Fatos& f, const QString& alcance);

    QString m_esquema;
    QStringList m_esquemas;  // where several hold one and the path reaches none
    QStringList m_faltas;
    QStringList m_comandos;
    QString m_nota;
};
