/*
 * Opens short-lived connections of Qt's PostgreSQL driver, runs statements on them and returns
 * results or failures as text. A Servidor comes from the environment or from a test database, and
 * administrar and ler each register a named connection for it and remove it before returning.
 * lerSobAjustes and sobAjustes are a pair: one asks the server, the other builds the text expected
 * from it, so their formats must change together.
 */
#include "Servidor.h"

#include "BancoDeTeste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace teste {

Servidor Servidor::doAmbiente()
{
    return {qEnvironmentVariable("VEXO_PG_HOST", QStringLiteral("127.0.0.1")), qEnvironmentVariable("VEXO_PG_PORT").toInt(),
            qEnvironmentVariable("VEXO_PG_USER", QStringLiteral("vexo")), qEnvironmentVariable("VEXO_PG_PASSWORD")};
}

Servidor Servidor::doBanco(const BancoDeTeste& banco)
{
    const QString endereco = banco.servidor();
    const qsizetype dois = endereco.lastIndexOf(QLatin1Char(':'));
    return {endereco.left(dois), endereco.mid(dois + 1).toInt(), banco.usuario(), banco.senha()};
}

namespace {

// A connection of Qt's driver to the database, under its name.
QSqlDatabase ligacao(const Servidor& servidor, const QString& banco, const QString& nome)
{
    QSqlDatabase conexao = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    conexao.setHostName(servidor.host);
    conexao.setPort(servidor.porta);
    conexao.setUserName(servidor.usuario);
    conexao.setPassword(servidor.senha);
    conexao.setDatabaseName(banco);
    return conexao;
}

}  // namespace

QString administrar(const Servidor& servidor, const QStringList& sql, const QString& banco)
{
    QString falha;
    {
        QSqlDatabase conexao = ligacao(servidor, banco, QStringLiteral("administracao"));
        if (!conexao.open()) {
            falha = conexao.lastError().text();
        } else {
            QSqlQuery consulta(conexao);
            // The first failure stops the rest: once falha has text, no later statement is run.
            for (const QString& comando : sql)
                if (falha.isEmpty() && !consulta.exec(comando))
                    falha = comando + QStringLiteral(": ") + consulta.lastError().text();
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed, so the block
    // above ends their lives first. The fixed name is then free for the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("administracao"));
    return falha;
}

std::string ler(const Servidor& servidor, const QString& sql, const QString& banco, const QStringList& antes)
{
    QString valor;
    {
        QSqlDatabase conexao = ligacao(servidor, banco, QStringLiteral("leitura"));
        QSqlQuery consulta(conexao);
        // The same query object, hence the same session, runs these and the main query, so a SET
        // made here is in force when sql is read. any_of stops at the first that fails, and its
        // error is the one returned.
        const auto falhou = [&](const QString& comando) { return !consulta.exec(comando); };
        if (!conexao.open())
            valor = conexao.lastError().text();
        else if (std::any_of(antes.begin(), antes.end(), falhou) || !consulta.exec(sql) || !consulta.next())
            valor = consulta.lastError().text();
        else
            valor = consulta.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("leitura"));
    return valor.toStdString();
}

const std::vector<QStringList>& ajustesDeTexto()
{
    // The order within each pair matters: standard_conforming_strings, then backslash_quote, as
    // lerSobAjustes selects them. Each statement must also end in its value, which sobAjustes cuts
    // out.
    static const std::vector<QStringList> ajustes{
        {"SET standard_conforming_strings = on", "SET backslash_quote = safe_encoding"},
        {"SET standard_conforming_strings = off", "SET backslash_quote = safe_encoding"},
        {"SET standard_conforming_strings = off", "SET backslash_quote = on"},
        {"SET standard_conforming_strings = off", "SET backslash_quote = off"},
        {"SET standard_conforming_strings = on", "SET backslash_quote = off"},
    };
    return ajustes;
}

std::string lerSobAjustes(const BancoDeTeste& banco, const QStringList& ajustes, const QString& sql)
{
    // The inner parentheses let sql be a whole SELECT of one value: "SELECT 1" becomes
    // CAST((SELECT 1) AS VARCHAR). A NULL there makes the whole concatenation NULL, settings
    // included.
    return ler(Servidor::doBanco(banco),
               QStringLiteral("SELECT current_setting('standard_conforming_strings') || ' ' || "
                              "current_setting('backslash_quote') || ' ' || CAST((%1) AS VARCHAR)")
                   .arg(sql),
               banco.nomeBanco(), ajustes);
}

std::string sobAjustes(const QStringList& ajustes, const std::string& valor)
{
    QStringList valores;
    // Takes the word after the last space: the pair "... = off" and "... = safe_encoding" with the
    // value "1" gives "off safe_encoding 1".
    for (const QString& a : ajustes)
        valores << a.section(QLatin1Char(' '), -1);
    return valores.join(QLatin1Char(' ')).toStdString() + ' ' + valor;
}

}  // namespace teste
