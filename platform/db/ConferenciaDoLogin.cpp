#include "ConferenciaDoLogin.h"
#include "LeitorDeLinhas.h"
#include "MapaErros.h"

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

const Deixado deixados[] = {
    {"(SELECT COUNT(*) FROM pg_prepared_statements)", "instruções preparadas"},
    {"(SELECT COUNT(*) FROM pg_class WHERE relnamespace = pg_my_temp_schema() AND relkind IN ('r', 'p', 'v', 'S'))",
     "tabelas temporárias"},
    {"(SELECT COUNT(*) FROM pg_listening_channels())", "canais escutados (LISTEN)"},
    // The login's own statement is a portal too, never a holdable one.
    {"(SELECT COUNT(*) FROM pg_cursors WHERE is_holdable)", "cursores mantidos abertos (WITH HOLD)"},
};

constexpr int contagens = int(std::size(deixados));

// The settings another client made on the session, as pg_settings rows:
// `proprios` is a list of quoted names.
QString feitosPorOutro(const QString& proprios)
{
    return QStringLiteral("source = 'session' AND setting IS DISTINCT FROM reset_val AND lower(name) NOT IN (%1)")
        .arg(proprios);
}

// Those of them the login may not set back, by its own rights: a setting of
// a superuser's, where the login's own role is no superuser and was granted
// no SET on it. A server before 15 grants no SET on a setting, nor knows
// the function that asks.
QString presos(const QString& feitos, int versao)
{
    const QString semDireito =
        versao >= 150000 ? QStringLiteral("NOT pg_catalog.has_parameter_privilege(name, 'SET')")
                         : QStringLiteral("NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = CURRENT_USER)");
    return QStringLiteral("(SELECT string_agg(name || ' = ' || setting, ', ' ORDER BY name) FROM pg_settings WHERE %1 "
                          "AND context = 'superuser' AND %2)")
        .arg(feitos, semDireito);
}

}  // namespace

ConferenciaDoLogin::ConferenciaDoLogin(int versao, const QString& tempo, const QString& acertos,
                                       const QStringList& proprios)
    : m_antes{tempo, QStringLiteral("SET SESSION AUTHORIZATION DEFAULT"), QStringLiteral("RESET ROLE")}
{
    QStringList citados;
    for (const QString& nome : proprios)
        citados << QStringLiteral("'%1'").arg(nome);
    const QString feitos = feitosPorOutro(citados.join(QLatin1String(", ")));
    QStringList colunas;
    QStringList nenhum;
    for (int i = 0; i < contagens; ++i) {
        colunas << QStringLiteral("%1 AS c%2").arg(QLatin1String(deixados[i].contagem), QString::number(i));
        nenhum << QStringLiteral("c%1 = 0").arg(i);
    }
    colunas << presos(feitos, versao) + QStringLiteral(" AS presos");
    nenhum << QStringLiteral("presos IS NULL");
    // The settings go back only when nothing refuses the session.
    m_consulta = QStringLiteral("SELECT d.*, %1pg_advisory_unlock_all(), CASE WHEN %2 THEN (SELECT COUNT(set_config(name, "
                                "reset_val, false)) FROM pg_settings WHERE %3) END FROM (SELECT %4) d")
                     .arg(acertos, nenhum.join(QLatin1String(" AND ")), feitos, colunas.join(QLatin1String(", ")));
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
}

QString ConferenciaDoLogin::recusa(const QString& local) const
{
    if (m_achados.isEmpty())
        return {};
    return QStringLiteral("A sessão que o servidor deu ao login no banco %1 já tem %2, e a de um login novo não tem nada "
                          "disso: %3; nada foi enviado.")
        .arg(local, m_achados.join(QLatin1String(", ")), MapaErros::foraDoModoDeSessao());
}

}  // namespace db
