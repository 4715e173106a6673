#pragma once

#include <QString>
#include <QStringList>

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
//   from another client's. A setting only a superuser or a role granted it
//   changes, which the login may not set back, is counted instead.
// - Advisory locks are let go of.
// - What only letting go of another client's own could undo (prepared
//   statements, temporary relations, channels listened to, holdable
//   cursors) is counted: the layer never lets go of it, since a pooler
//   that shares the session between transactions would take it from a
//   live client.
// Where anything is counted, another client's settings are left as they
// were and the login is refused (recusa).
class ConferenciaDoLogin {
public:
    // `versao`: the server's, as libpq counts it (150004 for 15.4);
    // `tempo`: the statement that sets the login's time-out; `acertos`:
    // select-list items that set the layer's own settings again, each
    // followed by ", "; `proprios`: setting names in lower case.
    ConferenciaDoLogin(int versao, const QString& tempo, const QString& acertos, const QStringList& proprios);

    // The statements sent before the query, whose results are not read.
    const QStringList& antes() const { return m_antes; }
    const QString& consulta() const { return m_consulta; }
    // Reads the query's one row.
    void ler(LeitorDeLinhas& linhas);
    // The words that refuse the session of `local`; empty when nothing was
    // counted.
    QString recusa(const QString& local) const;

private:
    QStringList m_antes;
    QString m_consulta;
    QStringList m_achados;
};

}  // namespace db
