#include "ServidorPostgreSQLTemporario.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The server's answer to a query over TCP, or the failure's text.
QString perguntar(const QString& servidor, const QString& sql)
{
    QString resposta;
    {
        QSqlDatabase conexao = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("temporario"));
        conexao.setHostName(servidor.section(u':', 0, 0));
        conexao.setPort(servidor.section(u':', 1).toInt());
        conexao.setUserName(QStringLiteral("vexo"));
        conexao.setDatabaseName(QStringLiteral("postgres"));
        QSqlQuery consulta(conexao);
        if (!conexao.open())
            resposta = conexao.lastError().text();
        else if (!consulta.exec(sql) || !consulta.next())
            resposta = consulta.lastError().text();
        else
            resposta = consulta.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("temporario"));
    return resposta;
}

}  // namespace

// A temporary folder whose name leaves no room for the server's socket
// (a path of more than 107 bytes): the server starts all the same, answers,
// and keeps its data where TMPDIR says.
TEST(ServidorPostgreSQLTemporario, PastaTemporariaLongaNaoImpedeOServidor)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // The server's own user, when the test runs as root, goes through it.
    QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                           | QFile::ExeOther);
    const QString longa = base.filePath(QString(120, u'p'));
    ASSERT_TRUE(QDir().mkpath(longa));
    const teste::VariavelDeAmbiente tmpdir("TMPDIR", longa);
    teste::ServidorPostgreSQLTemporario servidor;
    if (!servidor.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(servidor.criar()) << servidor.relato().toStdString();
    EXPECT_EQ(perguntar(servidor.servidor(), QStringLiteral("SELECT 6 * 7")).toStdString(), "42");
    EXPECT_TRUE(perguntar(servidor.servidor(), QStringLiteral("SHOW data_directory")).startsWith(longa));
}
