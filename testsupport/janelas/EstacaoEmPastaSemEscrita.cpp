/*
 * Copies a station's database into a folder of its own in WAL mode and checks how a program starts
 * on it while the folder refuses writes. The constructor prepares the copy and leaves the first
 * failure in m_falha, to be read through falha() before anything else. recusadaEDepoisAberta()
 * then runs the refused starts under a PastaSemEscrita and one more start after that object is
 * gone.
 */
#include "EstacaoEmPastaSemEscrita.h"

#include "ArquivoSQLiteApontado.h"
#include "ConteudoDeArquivo.h"
#include "PastaSemEscrita.h"
#include "ReservaSQLite.h"
#include "VOSistema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace teste {

namespace {

const QString Conexao = QStringLiteral("estacao-em-pasta-sem-escrita");

// Through a handle of its own; the first failure.
QString executar(const QString& arquivo, const QString& sql)
{
    // Declared outside the block because the handle and the query must be destroyed before
    // removeDatabase(), while the error text has to outlive them.
    QString falha;
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Conexao);
        banco.setDatabaseName(arquivo);
        if (!banco.open())
            falha = banco.lastError().text();
        else if (QSqlQuery consulta(banco); !consulta.exec(sql))
            falha = sql + QStringLiteral(": ") + consulta.lastError().text();
        banco.close();
    }
    QSqlDatabase::removeDatabase(Conexao);
    return falha;
}

QStringList arquivosDa(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

EstacaoEmPastaSemEscrita::EstacaoEmPastaSemEscrita(const QString& estacao)
{
    db::ReservaSQLite::esvaziar();
    // VACUUM INTO writes the whole content, including what is still in the source's -wal, to a
    // single new file, so no journal has to be copied along.
    m_falha = executar(estacao, QStringLiteral("VACUUM INTO '%1'").arg(arquivo()));
    // The WAL mode is recorded in the file itself and holds after this connection closes, so the
    // next program to open the copy needs a -shm beside it.
    if (m_falha.isEmpty())
        m_falha = executar(arquivo(), QStringLiteral("PRAGMA journal_mode = WAL"));
    // A -wal or -shm left behind would change the case being tested, so the folder must hold the
    // database alone.
    if (m_falha.isEmpty() && arquivosDa(pasta()) != QStringList{QFileInfo(arquivo()).fileName()})
        m_falha = QStringLiteral("a pasta ficou com %1").arg(arquivosDa(pasta()).join(u' '));
}

QString EstacaoEmPastaSemEscrita::arquivo() const
{
    return m_pasta.filePath(QStringLiteral("Vexo.db"));
}

void EstacaoEmPastaSemEscrita::apontar(VOSistema& vo) const
{
    apontarArquivoSQLite(vo, arquivo());
}

CaixaMensagemRoteirizada::Caixa EstacaoEmPastaSemEscrita::aviso() const
{
    // The effective user is the one whose rights the system checks on a write. getpwuid() gives
    // null for an id without an account, and the name is then left empty.
    const passwd* conta = ::getpwuid(::geteuid());
    const QString usuario = conta ? QString::fromLocal8Bit(conta->pw_name) : QString();
    return {QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": a pasta \"%2\" não pode ser gravada pelo "
                           "usuário \"%3\", que roda este programa, e o motor do SQLite só lê o banco criando ao lado "
                           "dele o arquivo \"Vexo.db-shm\"; nada foi gravado e o banco ficou como estava. Dê ao usuário "
                           "\"%3\" o direito de gravar na pasta \"%2\", ou rode o programa como o dono dela (\"%4\"), "
                           "e tente de novo.")
                .arg(arquivo(), pasta(), usuario, QFileInfo(pasta()).owner()),
            QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical};
}

void EstacaoEmPastaSemEscrita::recusadaEDepoisAberta(CaixaMensagemRoteirizada& caixas, const QString& estacao,
                                                     const Partida& partida)
{
    const EstacaoEmPastaSemEscrita copia(estacao);
    ASSERT_EQ(copia.falha().toStdString(), "");
    const QByteArray antes = conteudo(copia.arquivo());
    partida.apontarNa(copia);
    {
        const PastaSemEscrita semEscrita(copia.pasta());
        // GTEST_SKIP() returns from this function, so on such a file system the final start does
        // not run either.
        if (!semEscrita.recusaEscrita())
            GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
        // The second turn shows that the first refusal left nothing behind that changes the
        // outcome.
        for (const char* vez : {"primeira", "segunda"}) {
            SCOPED_TRACE(vez);
            caixas.esperar(copia.aviso(), vbOK);
            caixas.esperar(partida.pergunta(copia.arquivo()), vbNo);
            partida.iniciarRecusada();
            EXPECT_EQ(caixas.pendentes(), 0u);
            db::ReservaSQLite::esvaziar();
            // Content and folder listing are both compared: the first shows a write to the
            // database, the second a journal created beside it.
            EXPECT_EQ(conteudo(copia.arquivo()), antes);
            EXPECT_EQ(arquivosDa(copia.pasta()), QStringList{QStringLiteral("Vexo.db")});
        }
        EXPECT_TRUE(partida.log().contains(copia.aviso().texto)) << partida.log().toStdString();
    }
    // Runs after the block has destroyed semEscrita. No box is announced for this start, and none
    // may be left over from the refused ones.
    partida.iniciarNaEstacao();
    EXPECT_EQ(caixas.pendentes(), 0u);
    db::ReservaSQLite::esvaziar();
}

}  // namespace teste
