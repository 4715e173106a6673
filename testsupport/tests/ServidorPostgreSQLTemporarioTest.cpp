#include "Servidor.h"
#include "ServidorPostgreSQLTemporario.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    const teste::Servidor tcp{QStringLiteral("127.0.0.1"), servidor.servidor().section(u':', 1).toInt(),
                              QStringLiteral("vexo"), {}};
    EXPECT_EQ(teste::ler(tcp, QStringLiteral("SELECT 6 * 7")), "42");
    EXPECT_EQ(teste::ler(tcp, QStringLiteral("SHOW data_directory")).rfind(longa.toStdString(), 0), 0u);
}
