#pragma once

#include <QString>
#include <QStringList>

namespace teste {

// What the tests' own servers (a PostgreSQL cluster, a pooler before one)
// share: a free port, a program run to its end, and the unprivileged user
// that runs them when the test runs as root, as both refuse root.

// A port of the loopback that the kernel has free now; 0 when none.
int portaLivre();

// Runs a program to its end; what it printed goes to relato.
bool rodarAteOFim(const QString& programa, const QStringList& argumentos, QString& relato);

// Under root, VEXO_PG_DONO (else "vexotest", created as scripts/postgresql.sh
// does when missing), given the folders; the test's own user, empty, when not
// root. False, with relato, when that user could not be had.
bool donoDosServidores(const QStringList& pastas, QString& dono, QString& relato);

// The program run to its end as that user (empty: the test's own).
bool rodarComo(const QString& dono, const QString& programa, QStringList argumentos, QString& relato);

}  // namespace teste
