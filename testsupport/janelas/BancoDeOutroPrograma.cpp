/*
 * Makes a foreign SQLite file in a temporary folder and drives a program's start against it. The
 * constructor writes the tables under one name and copies the result to another, keeping the first
 * failure in m_falha, so falha() is to be read before the file is used. The start comes through
 * the callbacks of Partida, while aviso() supplies the box to expect and impressao() the state to
 * compare before and after.
 */
#include "BancoDeOutroPrograma.h"

#include "ArquivoSQLiteApontado.h"
#include "ConteudoDeArquivo.h"
#include "ReservaSQLite.h"
#include "VOSistema.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace teste {

namespace {

// Qt keeps connections by name and the instances share this one, so the constructor removes it at
// its end and the next instance can add it again.
const QString Conexao = QStringLiteral("outro-programa");

// That program's writes, through a handle of its own; the first failure.
QString escrever(QSqlDatabase& banco, const QStringList& sql)
{
    QSqlQuery consulta(banco);
    for (const QString& s : sql)
        if (!consulta.exec(s))
            return s + QStringLiteral(": ") + consulta.lastError().text();
    return {};
}

QString sha256(const QString& arquivo)
{
    return QString::fromLatin1(QCryptographicHash::hash(conteudo(arquivo), QCryptographicHash::Sha256).toHex());
}

}  // namespace

BancoDeOutroPrograma::BancoDeOutroPrograma(Diario diario) : m_diario(diario)
{
    const bool wal = diario == Diario::WalPendente;
    // Written elsewhere and copied while that program holds it, as it left
    // the file and its journals when it died.
    const QString escrevendo = m_pasta.filePath(QStringLiteral("escrevendo.db"));
    {
        // The block ends the life of this handle before removeDatabase(), which must not run while
        // a QSqlDatabase still refers to the connection.
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Conexao);
        banco.setDatabaseName(escrevendo);
        m_falha = banco.open() ? QString() : banco.lastError().text();
        if (m_falha.isEmpty())
            m_falha = escrever(banco, (wal ? QStringList{QStringLiteral("PRAGMA journal_mode = WAL"),
                                                         QStringLiteral("PRAGMA wal_autocheckpoint = 0")}
                                           : QStringList())
                                          + QStringList{
                                              QStringLiteral("CREATE TABLE parametro (chave TEXT PRIMARY KEY, valor TEXT)"),
                                              QStringLiteral("CREATE TABLE Agenda (Id INTEGER PRIMARY KEY, Nome TEXT)"),
                                              QStringLiteral("INSERT INTO parametro VALUES ('tema', 'escuro')"),
                                              QStringLiteral("INSERT INTO Agenda VALUES (1, 'um')"),
                                          });
        // Copied before close(), because the last connection to close a WAL database checkpoints
        // it and deletes the -wal. SQLite finds the journal by its name, so escrevendo.db-wal has
        // to become agenda.db-wal.
        for (const QString& sufixo : wal ? QStringList{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}
                                         : QStringList{QString()})
            if (m_falha.isEmpty() && !QFile::copy(escrevendo + sufixo, arquivo() + sufixo))
                m_falha = QStringLiteral("a cópia de %1 falhou").arg(escrevendo + sufixo);
        banco.close();
    }
    QSqlDatabase::removeDatabase(Conexao);
    // An empty -wal would mean that no write is pending, and the WAL case would lose its point.
    if (m_falha.isEmpty() && wal && conteudo(arquivo() + QStringLiteral("-wal")).isEmpty())
        m_falha = QStringLiteral("o -wal ficou vazio");
}

QString BancoDeOutroPrograma::arquivo() const
{
    return m_pasta.filePath(QStringLiteral("agenda.db"));
}

void BancoDeOutroPrograma::apontar(VOSistema& vo) const
{
    apontarArquivoSQLite(vo, arquivo());
}

CaixaMensagemRoteirizada::Caixa BancoDeOutroPrograma::aviso() const
{
    if (m_diario == Diario::WalPendente)
        return {QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": o arquivo é um banco de dados de outro "
                               "programa, no modo WAL, sem as tabelas do sistema; nada foi gravado nele.")
                    .arg(arquivo()),
                QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical};
    // The count and the names follow the tables the constructor creates; a change there must be
    // made here too.
    return {QStringLiteral("O banco de dados SQLite \"%1\" não é o banco de uma estação: é de outro programa, com 2 "
                           "tabelas (Agenda, parametro), e não tem as tabelas do sistema; nada foi gravado nele.")
                .arg(arquivo()),
            QStringLiteral("Banco de dados de outro programa"), vbOKOnly, vbCritical};
}

QString BancoDeOutroPrograma::impressao() const
{
    return QStringLiteral("arquivo=%1 wal=%2").arg(sha256(arquivo()), sha256(arquivo() + QStringLiteral("-wal")));
}

void BancoDeOutroPrograma::recusadoEmCadaDiario(CaixaMensagemRoteirizada& caixas, const Partida& partida)
{
    for (const Diario diario : {Diario::Rollback, Diario::WalPendente}) {
        SCOPED_TRACE(diario == Diario::Rollback ? "rollback" : "WAL com o -wal pendente");
        const BancoDeOutroPrograma outro(diario);
        ASSERT_EQ(outro.falha().toStdString(), "");
        const QString antes = outro.impressao();
        partida.apontarNa(outro);
        caixas.esperar(outro.aviso(), vbOK);
        caixas.esperar(partida.pergunta(outro.arquivo()), vbNo);
        partida.iniciar();
        EXPECT_EQ(caixas.pendentes(), 0u);
        // Emptied before the second fingerprint, so that a change this call made to the files
        // would show in the comparison too.
        db::ReservaSQLite::esvaziar();
        EXPECT_EQ(outro.impressao().toStdString(), antes.toStdString());
        EXPECT_TRUE(partida.log().contains(outro.aviso().texto)) << partida.log().toStdString();
    }
}

}  // namespace teste
