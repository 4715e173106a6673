#pragma once

#include "VariavelDeAmbiente.h"

#include <QString>
#include <QTemporaryDir>

namespace teste {

// Fake PostgreSQL client programs for as long as this lives: in version
// folders laid out as Debian's (<pastaDasVersoes>/<major>/bin/<program>) and
// in a folder that PATH names alone meanwhile. Each tells its version to
// --version as the real ones do; run otherwise, it writes "<program>
// <version>" into the file its --file= names, as a pg_dump that worked.
class ClientesFalsosDoPostgreSQL {
public:
    ClientesFalsosDoPostgreSQL();
    ClientesFalsosDoPostgreSQL(const ClientesFalsosDoPostgreSQL&) = delete;
    ClientesFalsosDoPostgreSQL& operator=(const ClientesFalsosDoPostgreSQL&) = delete;

    // What stands for /usr/lib/postgresql.
    QString pastaDasVersoes() const { return m_raiz.filePath(QStringLiteral("versoes")); }

    // The program in the folder named `pasta` ("16"), telling `versao`
    // ("16.4"); its path.
    QString naPasta(const QString& pasta, const QString& programa, const QString& versao);
    QString noPath(const QString& programa, const QString& versao);

private:
    QTemporaryDir m_raiz;
    VariavelDeAmbiente m_path;
};

}  // namespace teste
