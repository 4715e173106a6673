#include "BancoDeTeste.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "Erro.h"
#include "GravacaoInterrompida.h"
#include "PastaSemEscrita.h"
#include "EsquemasDaEstacao.h"
#include "Recordset.h"
#include "ReservaSQLite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;

namespace {

// A database another program made: its own table, the rollback journal.
void criarAlheio(const QString& caminho, const char* sql)
{
    sqlite3* alca = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(caminho).constData(), &alca,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(alca, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(alca);
    sqlite3_close(alca);
}

QString valorDe(Connection& c, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, &c);
    return rs.Fields(0).Value().paraString();
}

QStringList arquivosDa(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

// Why the file was not opened as a data source; empty when it was.
QString recusaDeAbrir(const QString& caminho)
{
    Connection conexao;
    conexao.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(caminho));
    try {
        conexao.Open();
    } catch (const Erro& e) {
        return e.descricao();
    }
    conexao.Close();
    return {};
}

}  // namespace

// A file given as the station's database is looked at before anything is
// written to it: an empty file and another program's database, one with a
// table of the version table's name among them, are opened, read (the look
// for the system's tables) and closed byte for byte as they were, no
// journal beside them; a file holding the station's tables (an earlier
// build's, born before the mark) gets the station's journal, as a new
// station's file has from its birth.
TEST(ArquivoSQLiteAlheio, AberturaSoGravaNoArquivoDaEstacao)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    const struct {
        const char* nome;
        const char* sql;  // null: an empty file
        bool daEstacao;
        const char* comParametro = "0";  // tables of that name the file holds
    } casos[] = {
        {"vazio", nullptr, false},
        {"alheio", "CREATE TABLE Cliente (Id INTEGER PRIMARY KEY, Nome TEXT); INSERT INTO Cliente VALUES (1, 'x')",
         false},
        {"alheio com parametro",
         "CREATE TABLE parametro (chave TEXT PRIMARY KEY, valor TEXT); INSERT INTO parametro VALUES ('tema', 'escuro')",
         false, "1"},
        {"estacao antiga", nullptr, true, "1"},
    };
    QString estacaoAntiga;
    for (const QString& tabela : EsquemasDaEstacao::tabelas())
        estacaoAntiga += QStringLiteral("CREATE TABLE %1 (Id INTEGER); ").arg(tabela);
    estacaoAntiga += QStringLiteral("INSERT INTO Parametro VALUES (501)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("banco.db"));
        if (c.daEstacao) {
            criarAlheio(caminho, estacaoAntiga.toUtf8().constData());
        } else if (c.sql) {
            criarAlheio(caminho, c.sql);
        } else {
            QFile vazio(caminho);
            ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
        }
        const QByteArray antes = teste::conteudo(caminho);
        {
            Connection conexao;
            conexao.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(caminho));
            conexao.Open();
            EXPECT_EQ(valorDe(conexao, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE lower(name) = 'parametro'")),
                      QLatin1String(c.comParametro));
            EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA journal_mode")),
                      c.daEstacao ? QStringLiteral("wal") : QStringLiteral("delete"));
            conexao.Close();
            // Taken again from the reserve, the handle keeps what it found.
            conexao.Open();
            EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA journal_mode")),
                      c.daEstacao ? QStringLiteral("wal") : QStringLiteral("delete"));
            conexao.Close();
        }
        ReservaSQLite::esvaziar();
        if (c.daEstacao)
            continue;
        EXPECT_EQ(teste::conteudo(caminho), antes);
        EXPECT_EQ(arquivosDa(pasta.path()), QStringList{QStringLiteral("banco.db")});
    }
}

// The preparation's new file is the station's from its birth, and says so.
TEST(ArquivoSQLiteAlheio, ArquivoNovoNasceNoDiarioDaEstacao)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("novo.db"));
    Connection::criarBancoSQLite(caminho);
    const QByteArray cabecalho = teste::conteudo(caminho).left(72);
    ASSERT_EQ(cabecalho.size(), 72);
    EXPECT_EQ(cabecalho.at(18), 2);
    EXPECT_EQ(cabecalho.at(19), 2);
    // Its application id marks it a station's while it has no table yet.
    EXPECT_EQ(cabecalho.mid(68, 4).toStdString(), "VEXO");
}

// Another program died in the middle of a write: its database has a hot
// rollback journal beside it. Looking at it must not roll that journal back
// (the rollback rewrites the file and deletes the journal, which is that
// program's to do): the open is refused, and the file and its journal are
// left byte for byte as they were.
TEST(ArquivoSQLiteAlheio, DiarioPendenteDeOutroProgramaFicaComoEstava)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    QTemporaryDir origem;
    const QString escrevendo = origem.filePath(QStringLiteral("outro.db"));
    criarAlheio(escrevendo, "CREATE TABLE Agenda (Id INTEGER PRIMARY KEY, Nome BLOB);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                            " INSERT INTO Agenda SELECT i, randomblob(1000) FROM n");
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("banco.db"));
    const QString diario = caminho + QStringLiteral("-journal");
    ASSERT_NO_FATAL_FAILURE(teste::copiarNoMeioDeUmaGravacao(escrevendo, caminho));
    const QByteArray antes = teste::conteudo(caminho);
    const QByteArray diarioAntes = teste::conteudo(diario);
    ASSERT_FALSE(diarioAntes.isEmpty());
    ASSERT_NE(antes, teste::conteudo(escrevendo)) << "the update did not reach the file";
    const QString recusa = recusaDeAbrir(caminho);
    EXPECT_TRUE(recusa.contains(caminho)) << "the file was opened by rolling its journal back: " << recusa.toStdString();
    ReservaSQLite::esvaziar();
    EXPECT_EQ(teste::conteudo(caminho), antes);
    EXPECT_EQ(teste::conteudo(diario), diarioAntes);
    EXPECT_EQ(arquivosDa(pasta.path()), (QStringList{QStringLiteral("banco.db"), QStringLiteral("banco.db-journal")}));
}

// A file in the rollback journal's mode with the journal of an unfinished
// write beside it (a writer killed, a copy taken mid-write): another
// program's, a station's copy (its tables, as VACUUM INTO leaves one, with
// no mark) and a file born a station's. The refusal says in words what the
// journal is and what to do, never the engine's; a second try is refused the
// same, and the file and its journal stay byte for byte.
TEST(ArquivoSQLiteAlheio, DiarioPendenteRecusadoDizendoOQueFazer)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    const struct {
        const char* caso;
        const char* sql;
    } casos[] = {
        {"de outro programa", ""},
        {"copia de uma estacao",
         "CREATE TABLE Parametro (x); CREATE TABLE Pessoa (x); CREATE TABLE EmpresaUsuaria (x);"
         "CREATE TABLE SequenciadorGeral (x); CREATE TABLE Usuario (x); CREATE TABLE Produto (x);"},
        {"nascido de uma estacao", "PRAGMA application_id = 1447385167;"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir origem;
        const QString escrevendo = origem.filePath(QStringLiteral("outro.db"));
        criarAlheio(escrevendo, (QByteArray(c.sql) + "CREATE TABLE Agenda (Id INTEGER PRIMARY KEY, Nome TEXT)").constData());
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("Vexo.db"));
        ASSERT_NO_FATAL_FAILURE(teste::copiarNoMeioDeUmaGravacao(escrevendo, caminho));
        const QByteArray antes = teste::conteudo(caminho);
        const QByteArray diarioAntes = teste::conteudo(caminho + QStringLiteral("-journal"));
        for (const char* vez : {"primeira", "segunda"}) {
            SCOPED_TRACE(vez);
            const std::string recusa = recusaDeAbrir(caminho).toStdString();
            EXPECT_NE(recusa.find(QStringLiteral("ao lado dele está o diário \"%1-journal\" de uma gravação que não "
                                                 "terminou").arg(caminho).toStdString()),
                      std::string::npos)
                << recusa;
            EXPECT_NE(recusa.find("nada foi gravado no banco"), std::string::npos) << recusa;
            EXPECT_NE(recusa.find("PRAGMA quick_check"), std::string::npos) << recusa;
            EXPECT_EQ(recusa.find("readonly"), std::string::npos) << recusa;
            ReservaSQLite::esvaziar();
            EXPECT_EQ(teste::conteudo(caminho), antes);
            EXPECT_EQ(teste::conteudo(caminho + QStringLiteral("-journal")), diarioAntes);
        }
        EXPECT_EQ(arquivosDa(pasta.path()), (QStringList{QStringLiteral("Vexo.db"), QStringLiteral("Vexo.db-journal")}));
    }
}

// Another program's database in WAL mode, that program gone with its last
// writes still in the -wal beside the file (and its -shm): a handle that may
// write the file would checkpoint them into it on closing. The open is
// refused naming the file, and the file and its -wal are left byte for byte
// as they were, a table of the version table's name among that program's
// or not; the program's rows are still in its -wal, read by its own kind of
// handle.
TEST(ArquivoSQLiteAlheio, BancoAlheioEmWalComDiarioPendenteFicaComoEstava)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    for (const char* tabelas : {"", "CREATE TABLE parametro (chave TEXT, valor TEXT);"}) {
        SCOPED_TRACE(tabelas);
        QTemporaryDir origem;
        const QString escrevendo = origem.filePath(QStringLiteral("outro.db"));
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("banco.db"));
        const QString wal = caminho + QStringLiteral("-wal");
        {
            sqlite3* alca = nullptr;
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(escrevendo).constData(), &alca,
                                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                      SQLITE_OK);
            const QByteArray sql = QByteArray("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;") + tabelas
                                   + "CREATE TABLE Agenda (Id INTEGER PRIMARY KEY, Nome TEXT);"
                                     "INSERT INTO Agenda VALUES (1, 'um'), (2, 'dois')";
            ASSERT_EQ(sqlite3_exec(alca, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(alca);
            // Copied while that program holds them, as it left them when it died.
            for (const char* sufixo : {"", "-wal", "-shm"})
                ASSERT_TRUE(QFile::copy(escrevendo + QLatin1String(sufixo), caminho + QLatin1String(sufixo))) << sufixo;
            sqlite3_close(alca);
        }
        const QByteArray antes = teste::conteudo(caminho);
        const QByteArray walAntes = teste::conteudo(wal);
        ASSERT_FALSE(walAntes.isEmpty());
        const QString recusa = recusaDeAbrir(caminho);
        EXPECT_TRUE(recusa.contains(caminho)) << "opened to be written: " << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QStringLiteral("banco de dados de outro programa"))) << recusa.toStdString();
        ReservaSQLite::esvaziar();
        EXPECT_EQ(teste::conteudo(caminho), antes);
        EXPECT_EQ(teste::conteudo(wal), walAntes);
        sqlite3* alca = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(caminho).constData(), &alca, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* consulta = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(alca, "SELECT COUNT(*) FROM Agenda", -1, &consulta, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(consulta), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(consulta, 0), 2);
        sqlite3_finalize(consulta);
        sqlite3_close(alca);
    }
}

namespace {

// A station's file in WAL mode, with another program's rows, alone in its
// folder.
void criarEstacaoEmWal(const QString& caminho)
{
    Connection::criarBancoSQLite(caminho);
    criarAlheio(caminho, "CREATE TABLE Agenda (Id INTEGER PRIMARY KEY); INSERT INTO Agenda VALUES (1), (2)");
    ReservaSQLite::esvaziar();
    ASSERT_EQ(arquivosDa(QFileInfo(caminho).path()), QStringList{QStringLiteral("Vexo.db")});
}

// The open of the file, tried twice by `recusa` as `usuario`, who may not
// write its folder: refused each time in words naming the folder, that user
// and what to do, never the engine's, and nothing written in the folder.
void conferirRecusaDaPasta(const std::function<QString()>& recusa, const QString& caminho, const QString& usuario)
{
    const QString pasta = QFileInfo(caminho).path();
    const QByteArray antes = teste::conteudo(caminho);
    for (const char* vez : {"primeira", "segunda"}) {
        SCOPED_TRACE(vez);
        const QString dita = recusa();
        EXPECT_TRUE(dita.startsWith(QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": a pasta \"%2\" não "
                                                   "pode ser gravada pelo usuário \"%3\", que roda este programa")
                                        .arg(caminho, pasta, usuario)))
            << dita.toStdString();
        EXPECT_TRUE(dita.contains(QStringLiteral("Dê ao usuário \"%1\" o direito de gravar na pasta \"%2\", ou rode o "
                                                 "programa como o dono dela (\"%3\")")
                                      .arg(usuario, pasta, QFileInfo(pasta).owner())))
            << dita.toStdString();
        EXPECT_FALSE(dita.contains(QStringLiteral("readonly")) || dita.contains(QStringLiteral("unable")))
            << dita.toStdString();
        ReservaSQLite::esvaziar();
        EXPECT_EQ(teste::conteudo(caminho), antes);
        EXPECT_EQ(arquivosDa(pasta), QStringList{QStringLiteral("Vexo.db")});
    }
}

// What the open of the file tells `conta`, tried in a child process that
// dropped to that user's ids; what kept the child from trying, after a '!'.
QString recusaComo(const passwd& conta, const QString& caminho)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return QStringLiteral("!pipe");
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(tubo[0]);
        QByteArray dita;
        if (::setgroups(0, nullptr) != 0 || ::setgid(conta.pw_gid) != 0 || ::setuid(conta.pw_uid) != 0)
            dita = "!setuid";
        else if (::access(QFile::encodeName(caminho).constData(), R_OK) != 0)
            dita = "!leitura";
        else
            dita = recusaDeAbrir(caminho).toUtf8();
        // Far less than a pipe holds: one write.
        ::_exit(::write(tubo[1], dita.constData(), size_t(dita.size())) == dita.size() ? 0 : 1);
    }
    ::close(tubo[1]);
    if (filho < 0) {
        ::close(tubo[0]);
        return QStringLiteral("!fork");
    }
    QByteArray lida;
    char bloco[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloco, sizeof bloco)) > 0;)
        lida.append(bloco, n);
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? QString::fromUtf8(lida) : QStringLiteral("!filho");
}

}  // namespace

// A station's file in WAL mode in a folder the user running the program may
// not write: the engine reads it only by making its shared-memory file
// there. The open is refused in words naming the folder, the user and what
// to do, never the engine's; nothing is written in the folder, a second try
// is refused the same, and once the folder takes writes again the file
// opens with its rows.
TEST(ArquivoSQLiteAlheio, PastaSemDireitoDeGravarRecusadaDizendoOQueFazer)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Vexo.db"));
    ASSERT_NO_FATAL_FAILURE(criarEstacaoEmWal(caminho));
    const passwd* conta = ::getpwuid(::geteuid());
    ASSERT_NE(conta, nullptr);
    const QString usuario = QString::fromLocal8Bit(conta->pw_name);
    {
        const teste::PastaSemEscrita semEscrita(pasta.path());
        if (!semEscrita.recusaEscrita())
            GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
        conferirRecusaDaPasta([&] { return recusaDeAbrir(caminho); }, caminho, usuario);
    }
    Connection conexao;
    conexao.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(caminho));
    conexao.Open();
    EXPECT_EQ(valorDe(conexao, QStringLiteral("SELECT COUNT(*) FROM Agenda")), QStringLiteral("2"));
    conexao.Close();
    ReservaSQLite::esvaziar();
}

// The same folder refused to a user its mode keeps out, as a station's user
// is kept out: root, who runs the tests, is kept out above only by the
// folder's immutable flag, and the engine then fails otherwise. The user is
// nobody, in a child process; the folder is made in /tmp, since the run's
// own temporary folder is for its user alone.
TEST(ArquivoSQLiteAlheio, PastaSemDireitoDeGravarRecusadaAUmUsuarioComum)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    if (::geteuid() != 0)
        GTEST_SKIP() << "sem ser root, o teste acima já recusa a pasta a um usuário comum";
    const passwd* conta = ::getpwnam("nobody");
    if (!conta)
        GTEST_SKIP() << "o sistema não tem o usuário nobody para rodar o caso sem privilégios";
    const passwd comum = *conta;
    const QString usuario = QString::fromLocal8Bit(comum.pw_name);
    QTemporaryDir pasta(QStringLiteral("/tmp/vexo-pasta-alheia-XXXXXX"));
    ASSERT_TRUE(pasta.isValid());
    ASSERT_TRUE(QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                        QFile::ExeOther));
    const QString caminho = pasta.filePath(QStringLiteral("Vexo.db"));
    ASSERT_NO_FATAL_FAILURE(criarEstacaoEmWal(caminho));
    const QByteArray antes = teste::conteudo(caminho);
    const QString tentativa = recusaComo(comum, caminho);
    if (tentativa == QLatin1String("!setuid") || tentativa == QLatin1String("!leitura"))
        GTEST_SKIP() << "o processo filho não pôde ler " << caminho.toStdString() << " como " << usuario.toStdString()
                     << " (" << tentativa.toStdString() << ")";
    ASSERT_FALSE(tentativa.startsWith(QLatin1Char('!'))) << tentativa.toStdString();
    conferirRecusaDaPasta([&] { return recusaComo(comum, caminho); }, caminho, usuario);
    EXPECT_EQ(teste::conteudo(caminho), antes);
}
