#include "ConferenciaDoLogin.h"
#include "LeitorDeLinhas.h"
#include "MapaErros.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <algorithm>
#include <iterator>

namespace db {

namespace {

// What a server session another client used may hold that a fresh login's
// never does, and that the layer cannot let go of without letting go of a
// live client's own where a pooler shares the session: the count the query
// reads of each, and its name.
struct Deixado {
    const char* contagem;
    const char* nome;
};

// Every catalogue object, function and operator the check reads is named
// with its schema: a search_path another client left may put a schema of
// its own before pg_catalog, holding a pg_settings, a count or an = of its
// own that would hide a setting from the check.
const Deixado deixados[] = {
    {"(SELECT pg_catalog.count(*) FROM pg_catalog.pg_prepared_statements)", "instruções preparadas"},
    {"(SELECT pg_catalog.count(*) FROM pg_catalog.pg_class WHERE relnamespace OPERATOR(pg_catalog.=) "
     "pg_catalog.pg_my_temp_schema() AND relkind OPERATOR(pg_catalog.=) ANY ('{r,p,v,S}'::pg_catalog.\"char\"[]))",
     "tabelas temporárias"},
    {"(SELECT pg_catalog.count(*) FROM pg_catalog.pg_listening_channels())", "canais escutados (LISTEN)"},
    // The login's own statement is a portal too, never a holdable one.
    {"(SELECT pg_catalog.count(*) FROM pg_catalog.pg_cursors WHERE is_holdable)",
     "cursores mantidos abertos (WITH HOLD)"},
};

constexpr int contagens = int(std::size(deixados));

// Settings that bind only the transaction they are set in: each new one
// takes its default_transaction_*, which goes back with the rest, and the
// server refuses them inside the check's own.
const char* const daTransacao[] = {"transaction_isolation", "transaction_read_only", "transaction_deferrable"};

// The settings made on the session that RESET ALL would change, as
// pg_settings rows: the one read of the server's settings the check makes.
const QString feitosNaSessao = QStringLiteral(
    "source OPERATOR(pg_catalog.=) 'session' AND (setting OPERATOR(pg_catalog.=) reset_val) IS NOT TRUE");

// Of them, those another client made: `proprios` is a list of quoted names.
QString feitosPorOutro(const QString& proprios)
{
    return QStringLiteral("pg_catalog.lower(name) OPERATOR(pg_catalog.<>) ALL (ARRAY[%1])").arg(proprios);
}

// Those of them the login may not set back, by its own rights, from the
// one read of them (feitos): a setting of a superuser's, where the login's
// own role is no superuser and was granted no SET on it. A server before 15
// grants no SET on a setting, nor knows the function that asks.
QString presos(const QString& feitos, int versao)
{
    const QString semDireito =
        versao >= 150000 ? QStringLiteral("NOT pg_catalog.has_parameter_privilege(name, 'SET')")
                         : QStringLiteral("NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname "
                                          "OPERATOR(pg_catalog.=) CURRENT_USER)");
    return QStringLiteral("(SELECT pg_catalog.string_agg(name OPERATOR(pg_catalog.||) ' = ' OPERATOR(pg_catalog.||) "
                          "setting, ', ' ORDER BY name) FROM feitos WHERE %1 AND context OPERATOR(pg_catalog.=) "
                          "'superuser' AND %2)")
        .arg(feitos, semDireito);
}

// What a fresh login has: reset_val, but for temp_buffers, which the server
// holds to the value it had when the session first used a temporary table
// and refuses any other; its reset (a null value, as RESET) it takes.
const QString deUmLoginNovo =
    QStringLiteral("CASE WHEN name OPERATOR(pg_catalog.=) 'temp_buffers' THEN NULL ELSE reset_val END");

// Names as SQL texts, separated by commas.
QString citados(const QStringList& nomes)
{
    QStringList textos;
    for (const QString& nome : nomes)
        textos << QStringLiteral("'%1'").arg(nome);
    return textos.join(QLatin1String(", "));
}

// The server's codes for a setting it refuses to take.
const char* const ajusteRecusado[] = {"22023", "25001", "0A000", "42501", "55P02"};

}  // namespace

ConferenciaDoLogin::ConferenciaDoLogin(int versao, const QString& tempo, const QString& acertos,
                                       const QStringList& proprios, const QStringList& refeitos)
    : m_antes{tempo, QStringLiteral("SET SESSION AUTHORIZATION DEFAULT"), QStringLiteral("RESET ROLE")}
{
    QStringList deQuemEntra = proprios;
    for (const char* nome : daTransacao)
        deQuemEntra << QLatin1String(nome);
    const QString feitos = feitosPorOutro(citados(deQuemEntra));
    QStringList colunas;
    QStringList nenhum;
    for (int i = 0; i < contagens; ++i) {
        colunas << QStringLiteral("%1 AS c%2").arg(QLatin1String(deixados[i].contagem), QString::number(i));
        nenhum << QStringLiteral("c%1 OPERATOR(pg_catalog.=) 0").arg(i);
    }
    colunas << presos(feitos, versao) + QStringLiteral(" AS presos");
    nenhum << QStringLiteral("presos IS NULL");
    // What the session keeps of those who log in, but what the login sets
    // again, as the text of a JSON array of [name, setting] pairs; the
    // transaction's own follow their defaults, which the check sets back.
    colunas << QStringLiteral("(SELECT pg_catalog.json_agg(pg_catalog.json_build_array(name, setting) ORDER BY name) "
                              "FROM feitos WHERE pg_catalog.lower(name) OPERATOR(pg_catalog.=) ANY (ARRAY[%1]::"
                              "pg_catalog.text[]) AND pg_catalog.lower(name) OPERATOR(pg_catalog.<>) ALL (ARRAY[%2]::"
                              "pg_catalog.text[]))::pg_catalog.text AS proprios")
                   .arg(citados(proprios), citados(refeitos));
    // The server's settings are read once, the read kept for every use: each
    // read of pg_settings costs the server as much as the rest of the
    // statement. The settings go back only when nothing refuses the session;
    // OFFSET 0 keeps the server from reckoning the counts again for that
    // condition.
    m_consulta = QStringLiteral("WITH feitos AS MATERIALIZED (SELECT name, setting, reset_val, context FROM "
                                "pg_catalog.pg_settings WHERE %1) SELECT d.*, %2pg_catalog.pg_advisory_unlock_all(), "
                                "CASE WHEN %3 THEN (SELECT pg_catalog.count(pg_catalog.set_config(name, %4, false)) "
                                "FROM feitos WHERE %5) END FROM (SELECT %6 OFFSET 0) d")
                     .arg(feitosNaSessao, acertos, nenhum.join(QLatin1String(" AND ")), deUmLoginNovo, feitos,
                          colunas.join(QLatin1String(", ")));
}

void ConferenciaDoLogin::ler(LeitorDeLinhas& linhas)
{
    m_achados.clear();
    if (!linhas.proxima())
        return;
    for (int i = 0; i < contagens; ++i)
        if (const qlonglong n = linhas.valor(i).toLongLong(); n > 0)
            m_achados << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(deixados[i].nome), QString::number(n));
    if (const QString ajustes = linhas.valor(contagens).toString(); !ajustes.isEmpty())
        m_achados << QStringLiteral("ajustes que o usuário do login não tem o direito de repor (%1)").arg(ajustes);
    m_proprios.clear();
    const QJsonArray pares = QJsonDocument::fromJson(linhas.valor(contagens + 1).toString().toUtf8()).array();
    for (const QJsonValue& par : pares)
        m_proprios.append({par.toArray().at(0).toString(), par.toArray().at(1).toString()});
}

QString ConferenciaDoLogin::recusa(const QString& local) const
{
    return m_achados.isEmpty() ? QString() : recusaCom(local, m_achados.join(QLatin1String(", ")));
}

QString ConferenciaDoLogin::recusaDoServidor(const QSqlError& erro, const QString& local)
{
    const QString codigo = erro.nativeErrorCode();
    if (std::none_of(std::begin(ajusteRecusado), std::end(ajusteRecusado),
                     [&](const char* c) { return codigo == QLatin1String(c); }))
        return {};
    return recusaCom(local, QStringLiteral("ajustes que o servidor não aceita repor (o servidor respondeu: %1)")
                                .arg(MapaErros::mensagem(erro)));
}

QString ConferenciaDoLogin::recusaCom(const QString& local, const QString& achados)
{
    return QStringLiteral("A sessão que o servidor deu ao login no banco %1 já tem %2, e a de um login novo não tem nada "
                          "disso: %3; nada foi enviado.")
        .arg(local, achados, MapaErros::foraDoModoDeSessao());
}

}  // namespace db
