#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace teste {

// How an administrator set up a server station and a computer's login that
// cannot use it as it stands, and what the login is to be told: the
// station's owner, the schema its search path put the station in, and the
// statements run on the login after; what it lacks and what the
// administrator runs. In the texts %1 is the login, %2 the owner, %3 the
// database and %4 the server's superuser.
struct LoginSemAcesso {
    enum class Dono {
        Superusuario,  // the station prepared by the server's superuser
        Comum,         // by a plain role that owns the database
        CriaBancos,    // CREATEDB, as the guide's preparer
        CriaPapeis,    // CREATEROLE
        IgnoraSeguranca,  // BYPASSRLS
        MembroDoSuperusuario,  // a plain role the superuser's role was granted to
        Replica,               // REPLICATION
        MembroDeUmPapel,       // a member of a role of its own made with `atributoDoPapel`
    };
    struct Nomes {
        QString login;
        QString dono;  // the superuser's name when the superuser prepared the station
        QString banco;
        QString superusuario;
    };

    const char* caso;
    Dono dono;
    QString esquema;  // where the station is, by its owner's search path
    QStringList preparo;  // run as the superuser in the station's database
    QString falta;
    QStringList comandos;
    QString nota;
    QString predefinido = {};      // a predefined role the owner is made a member of
    QString atributoDoPapel = {};  // of the role "%2_papel" a MembroDeUmPapel owner is a member of
    QString alheio = {};           // a role the login never reaches once the commands ran
    int desde = 13;                // the oldest server version that has the predefined role

    // Every case in the form the server's major version takes; each
    // version's list holds the same cases in the same order.
    static const QList<LoginSemAcesso>& todos(int versao);
    static int quantos();
    // A schema sombra with a look-alike of each function and aggregate the
    // station's readers and the preparation's lock call, of the same name
    // and arguments as pg_catalog's, each raising "SOMBRA LIDA: <name>";
    // run as the superuser in the station's database.
    static QStringList sombrasDosLeitores();
    // Why a server of that major version cannot hold the case; empty when it can.
    QString ausenteNa(int versao) const;

    // The owner's name for a case: the superuser's, or the one given.
    QString nomeDoDono(const QString& proprio, const QString& superusuario) const;
    // As the superuser on the server before the station: the owner role
    // (none for the superuser) and the login made, both with the password,
    // the database given to the owner.
    QStringList papeis(const Nomes& n, const QString& senha) const;
    // As the superuser in the database before the station: the owner's
    // schema and its search path there.
    QStringList antesDaEstacao(const Nomes& n) const;
    // As the superuser in the database after the station.
    QStringList depoisDaEstacao(const Nomes& n) const;
    // As the superuser on the server at the end: the roles made.
    QStringList remocao(const Nomes& n) const;
    // A text with the names put in.
    static QString comNomes(const QString& texto, const Nomes& n);
};

}  // namespace teste
