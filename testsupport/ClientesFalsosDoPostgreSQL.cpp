#include "ClientesFalsosDoPostgreSQL.h"

#include <QDir>
#include <QFile>

namespace teste {

namespace {

QString escrever(const QString& pasta, const QString& programa, const QString& versao)
{
    QDir().mkpath(pasta);
    const QString caminho = pasta + QLatin1Char('/') + programa;
    QFile script(caminho);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    const QString resposta = QStringLiteral("%1 (PostgreSQL) %2").arg(programa, versao);
    script.write(QStringLiteral("#!/bin/sh\n"
                                "case \"$1\" in --version) echo '%1'; exit 0;; esac\n"
                                "for a; do case \"$a\" in --file=*) printf '%2' > \"${a#--file=}\";; esac; done\n")
                     .arg(resposta, programa + QLatin1Char(' ') + versao)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return caminho;
}

}  // namespace

ClientesFalsosDoPostgreSQL::ClientesFalsosDoPostgreSQL()
    : m_path("PATH", m_raiz.filePath(QStringLiteral("path")))
{
    QDir().mkpath(pastaDasVersoes());
}

QString ClientesFalsosDoPostgreSQL::naPasta(const QString& pasta, const QString& programa, const QString& versao)
{
    return escrever(pastaDasVersoes() + QLatin1Char('/') + pasta + QStringLiteral("/bin"), programa, versao);
}

QString ClientesFalsosDoPostgreSQL::noPath(const QString& programa, const QString& versao)
{
    return escrever(m_raiz.filePath(QStringLiteral("path")), programa, versao);
}

}  // namespace teste
