#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QSqlError;

namespace db {

class LeitorDeLinhas;

// What a new login asks of the server session it was given, in the one
// round trip it makes before the driver prepares anything, and what it makes
// of the answer. A pooler may hand on a session another client used
// unreset: the login brings it to what a fresh login gives, as far as the
// login may, and counts what it may not undo.
// - First its own statement time-out, so no time-out left on the session or
//   given by default cancels the rest; then its own user and the role its
//   administrator set it to act as, so the login's own rights decide what
//   follows.
// - Every setting made on the session (source `session`) goes back to its
//   value at the server session's login (`reset_val`: the server's
//   configuration and the database's and role's defaults), but those the
//   ones who log in set themselves (`proprios`: the driver in its open, the
//   pooler for each client, the layer after), which the server cannot tell
//   from another client's, and those bound to one transaction
//   (transaction_isolation and its kin: their defaults go back). A setting
//   only a superuser or a role granted it changes, which the login may not
//   set back, is counted instead; one the server refuses to set back fails
//   the query, and with it everything the query changed (recusaDoServidor).
// - Advisory locks are let go of.
// - What only letting go of another client's own could undo (prepared
//   statements, temporary relations, channels listened to, holdable
//   cursors) is counted: the layer never lets go of it, since a pooler
//   that shares the session between transactions would take it from a
//   live client.
// Where anything is counted, another client's settings are left as they
// were and the login is refused (recusa).
// The server's settings are read once for all of it, a read of pg_settings
// costing the server more than the rest of the statement; that read also
// tells what the ones who log in left on the session (proprios), so the
// login needs no read of its own to know what its session's repair sets.
class ConferenciaDoLogin {
public:
    // `versao`: the server's, as libpq counts it (150004 for 15.4);
    // `tempo`: the statement that sets the login's time-out; `acertos`:
    // select-list items that set the layer's own settings again, each
    // followed by ", "; `proprios`: setting names in lower case;
    // `refeitos`: those of them the login sets after the check, whose
    // values it knows.
    ConferenciaDoLogin(int versao, const QString& tempo, const QString& acertos, const QStringList& proprios,
                       const QStringList& refeitos);

    // The statements sent before the query, whose results are not read.
    const QStringList& antes() const { return m_antes; }
    const QString& consulta() const { return m_consulta; }
    // Reads the query's one row.
    void ler(LeitorDeLinhas& linhas);
    // The words that refuse the session of `local`; empty when nothing was
    // counted.
    QString recusa(const QString& local) const;
    // The settings those who log in made on the session that a RESET ALL
    // would change, but the `refeitos`, as the check's one read of the
    // server's settings found them: name and value.
    const QList<std::pair<QString, QString>>& proprios() const { return m_proprios; }
    // Those of the query's failure where the server refused to set back a
    // setting another client left (every setting is then as it was); empty
    // for any other failure.
    static QString recusaDoServidor(const QSqlError& erro, const QString& local);

private:
    static QString recusaCom(const QString& local, const QString& achados);

    QStringList m_antes;
    QString m_consulta;
    QStringList m_achados;
    QList<std::pair<QString, QString>> m_proprios;
};

}  // namespace db
