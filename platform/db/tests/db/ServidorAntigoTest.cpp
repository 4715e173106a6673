#include "BancoFixture.h"
#include "ErroLancado.h"
#include "Servidor.h"
#include "ServidorPostgreSQLTemporario.h"
#include "TiposAdo.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <libpq-fe.h>
#include <memory>

using namespace db;

namespace {

// The statements a server's log holds from `desde` on, one a line.
QStringList instrucoesDo(const QString& registro, qsizetype desde = 0)
{
    static const QRegularExpression instrucao(QStringLiteral("(?:statement|execute [^:]*): (.*)$"),
                                              QRegularExpression::MultilineOption);
    QStringList lidas;
    for (auto i = instrucao.globalMatch(registro, desde); i.hasNext();)
        lidas << i.next().captured(1);
    return lidas;
}

// What Qt's driver sends on its own as it opens and closes, with none of the
// layer's around it.
void abrirSoODriver(const QString& servidor)
{
    const QString nome = QStringLiteral("so-o-driver");
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        banco.setHostName(servidor.section(u':', 0, 0));
        banco.setPort(servidor.section(u':', 1).toInt());
        banco.setDatabaseName(QStringLiteral("postgres"));
        banco.setUserName(QStringLiteral("vexo"));
        EXPECT_TRUE(banco.open());
        banco.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

// A statement the server logs between the others, sent by libpq alone, so
// no driver's statement comes with it; its answer.
std::string marca(const QString& servidor, const char* sql)
{
    const QByteArray conexao = QStringLiteral("host=%1 port=%2 dbname=postgres user=vexo")
                                   .arg(servidor.section(u':', 0, 0), servidor.section(u':', 1))
                                   .toUtf8();
    const std::unique_ptr<PGconn, void (*)(PGconn*)> cliente(PQconnectdb(conexao.constData()), PQfinish);
    const std::unique_ptr<PGresult, void (*)(PGresult*)> r(PQexec(cliente.get(), sql), PQclear);
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK ? PQgetvalue(r.get(), 0, 0) : PQerrorMessage(cliente.get());
}

}  // namespace

// A server older than the oldest a station runs on (12, its binaries in the
// folder VEXO_PG_BINARIOS_12 names): the login is refused in words naming the
// server's version and the oldest the station runs on, the connection
// closed, and a retry alike. The server, logging every statement of the
// login's user, logged of the refused logins only what the driver sends on
// its own as it opens: nothing of the layer's or the program's.
TEST(ServidorAntigo, LoginRecusadoNomeandoAVersaoSemNadaEnviado)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "PostgreSQL only";
    const QString binarios = qEnvironmentVariable("VEXO_PG_BINARIOS_12");
    ASSERT_FALSE(binarios.isEmpty())
        << "a variável VEXO_PG_BINARIOS_12 não foi dada: ela nomeia a pasta do initdb, do pg_ctl e do postgres da "
           "versão 12 (test.sh a dá; à mão: source scripts/versoes-do-postgresql.sh; vexo_pg_todas_as_versoes)";
    teste::ServidorPostgreSQLTemporario servidor(binarios);
    ASSERT_TRUE(servidor.criar()) << servidor.relato().toStdString();
    const teste::Servidor tcp{QStringLiteral("127.0.0.1"), servidor.servidor().section(u':', 1).toInt(),
                              QStringLiteral("vexo"), {}};
    ASSERT_EQ(teste::administrar(tcp, {QStringLiteral("ALTER ROLE vexo SET log_statement = 'all'")}), "");
    const std::string versao = teste::ler(tcp, QStringLiteral("SHOW server_version"));
    ASSERT_EQ(versao.rfind("12.", 0), 0u) << versao;
    const qsizetype inicio = servidor.registro().size();
    abrirSoODriver(servidor.servidor());
    ASSERT_EQ(marca(servidor.servidor(), "SELECT 'antes das recusas'"), "antes das recusas");
    const QString antes = servidor.registro();
    QStringList doDriver = instrucoesDo(antes, inicio);
    ASSERT_FALSE(doDriver.isEmpty()) << "o servidor não registrou as instruções";
    ASSERT_EQ(doDriver.takeLast(), QStringLiteral("SELECT 'antes das recusas'"));

    Connection c;
    c.setConnectionString(stringCom(servidor.servidor(), QStringLiteral("postgres"), QStringLiteral("vexo"), {}));
    for (const char* vez : {"a primeira vez", "de novo"}) {
        SCOPED_TRACE(vez);
        const Erro recusa = teste::erroDe([&] { c.Open(); });
        const std::string dito = recusa.descricao().toStdString();
        RecordProperty(vez, dito);
        EXPECT_EQ(recusa.numero(), ErroNumero::FalhaGenerica) << dito;
        for (const std::string& parte :
             {"Não foi possível conectar ao servidor PostgreSQL " + servidor.servidor().toStdString(),
              ": o servidor é da versão " + versao + " do PostgreSQL, e a estação roda em PostgreSQL 13 ou mais novo",
              std::string("Nada do programa foi enviado ao servidor.")})
            EXPECT_NE(dito.find(parte), std::string::npos) << parte << "\n" << dito;
        EXPECT_EQ(c.State(), adStateClosed);
    }

    ASSERT_EQ(marca(servidor.servidor(), "SELECT 'depois das recusas'"), "depois das recusas");
    QStringList recusadas = instrucoesDo(servidor.registro(), antes.size());
    RecordProperty("instruções das recusas no registro do servidor", recusadas.join(QStringLiteral(" | ")).toStdString());
    ASSERT_FALSE(recusadas.isEmpty());
    EXPECT_EQ(recusadas.takeLast(), QStringLiteral("SELECT 'depois das recusas'"));
    // The driver's own, once for each refused login, and nothing more.
    EXPECT_EQ(recusadas, doDriver + doDriver) << recusadas.join(u'\n').toStdString();
}
