#include "Servidor.h"
#include "ServidorPostgreSQLTemporario.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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

// Its port taken, while it is stopped, by a socket of another process's
// (a client's own end, held for a minute after it closes): the start waits
// for the port and the server answers on it again.
TEST(ServidorPostgreSQLTemporario, PortaTomadaEnquantoParadoEsperadaNaPartida)
{
    teste::ServidorPostgreSQLTemporario servidor;
    if (!servidor.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(servidor.criar()) << servidor.relato().toStdString();
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();
    const int porta = servidor.servidor().section(u':', 1).toInt();
    const int outro = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(outro, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(static_cast<uint16_t>(porta));
    ASSERT_EQ(::bind(outro, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0) << std::strerror(errno);
    std::thread solta([outro] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        ::close(outro);
    });
    const bool iniciou = servidor.iniciar();
    solta.join();
    ASSERT_TRUE(iniciou) << servidor.relato().toStdString();
    const teste::Servidor tcp{QStringLiteral("127.0.0.1"), porta, QStringLiteral("vexo"), {}};
    EXPECT_EQ(teste::ler(tcp, QStringLiteral("SELECT 6 * 7")), "42");
}

// A run on another version names its binaries in VEXO_PG_BINARIOS: a test's
// own server is of that version (two, each other than the installed one);
// a folder named there without them fails the server's creation in words
// naming it, never a skip.
TEST(ServidorPostgreSQLTemporario, DaVersaoQueARodadaTesta)
{
    for (const char* versao : {"13", "18"}) {
        SCOPED_TRACE(versao);
        const QString binarios = qEnvironmentVariable((std::string("VEXO_PG_BINARIOS_") + versao).c_str());
        ASSERT_FALSE(binarios.isEmpty())
            << "a variável VEXO_PG_BINARIOS_" << versao
            << " não foi dada: ela nomeia a pasta dos programas do servidor dessa versão (test.sh a dá; à mão: "
               "source scripts/versoes-do-postgresql.sh; vexo_pg_todas_as_versoes)";
        const teste::VariavelDeAmbiente emTeste("VEXO_PG_BINARIOS", binarios);
        teste::ServidorPostgreSQLTemporario servidor;
        ASSERT_TRUE(servidor.criar()) << servidor.relato().toStdString();
        const teste::Servidor tcp{QStringLiteral("127.0.0.1"), servidor.servidor().section(u':', 1).toInt(),
                                  QStringLiteral("vexo"), {}};
        const std::string lida = teste::ler(tcp, QStringLiteral("SHOW server_version"));
        EXPECT_EQ(lida.rfind(std::string(versao) + ".", 0), 0u) << lida;
    }
    QTemporaryDir vazia;
    ASSERT_TRUE(vazia.isValid());
    const teste::VariavelDeAmbiente emTeste("VEXO_PG_BINARIOS", vazia.path());
    teste::ServidorPostgreSQLTemporario servidor;
    EXPECT_TRUE(servidor.instalado());
    EXPECT_FALSE(servidor.criar());
    EXPECT_EQ(servidor.relato().toStdString(),
              QStringLiteral("sem initdb e pg_ctl em \"%1\"").arg(vazia.path()).toStdString());
}
