#pragma once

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

    bool temEstacao() const { return !m_esquema.isEmpty(); }
    // The schema of the station the login reaches, or the one it is told of.
    const QString& esquema() const { return m_esquema; }
    // Why the login cannot use the station, to follow "o usuário X": empty
    // when it can.
    QString falta() const;
    // The statements an administrator runs so that it can, in order.
    const QStringList& comandos() const { return m_comandos; }
    // What those statements allow or do not allow besides; may be empty.
    const QString& nota() const { return m_nota; }

private:
    struct Fatos;
    void avaliar(const Fatos& f);
    static QString alcanceDoServidor(const Fatos& f);
    void concederTabelas(const Fatos& f, const QString& alcance);

    QString m_esquema;
    QStringList m_faltas;
    QStringList m_comandos;
    QString m_nota;
};
