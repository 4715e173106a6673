#include "AcessoAEstacao.h"

#include "Connection.h"
#include "Erro.h"
#include "EsquemasDaEstacao.h"
#include "LinhasDoMotor.h"

#include "Catalogo.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

using LinhasDoMotor::texto;

// What the server says of the login and of one schema holding a station:
// names ready for a statement (quote_ident), the owner of its version
// table, and each right as 1 or 0, the owner's own where a membership in
// it would bring that right along.
constexpr auto consultaDoEsquema =
    "SELECT pg_catalog.quote_ident(n.nspname) AS Ds_Esquema, "
    "pg_catalog.quote_ident(pg_catalog.pg_get_userbyid(p.relowner)) AS Ds_Dono,"
    " pg_catalog.quote_ident(current_user) AS Ds_Usuario, pg_catalog.quote_ident(pg_catalog.current_database()) AS"
    " Ds_Banco,"
    " current_user AS Nm_Usuario, pg_catalog.current_setting('search_path') AS Ds_Caminho,"
    " pg_catalog.has_schema_privilege(n.oid, 'USAGE')::int AS Fl_Uso,"
    " pg_catalog.has_schema_privilege(p.relowner, n.oid, 'USAGE')::int AS Fl_UsoDoDono,"
    " (NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class c WHERE c.relnamespace = n.oid AND c.relkind IN ('r', 'p') AND NOT"
    " (pg_catalog.has_table_privilege(c.oid, 'SELECT') AND pg_catalog.has_table_privilege(c.oid, 'INSERT') AND"
    " pg_catalog.has_table_privilege(c.oid, 'UPDATE') AND pg_catalog.has_table_privilege(c.oid, 'DELETE'))))::int AS"
    " Fl_Tabelas,"
    " pg_catalog.has_database_privilege(pg_catalog.current_database(), 'TEMPORARY')::int AS Fl_Temporarias,"
    " pg_catalog.has_database_privilege(p.relowner, pg_catalog.current_database(), 'TEMPORARY')::int AS"
    " Fl_TemporariasDoDono,"
    " pg_catalog.pg_has_role(p.relowner, 'MEMBER')::int AS Fl_Membro, pg_catalog.pg_has_role(p.relowner,"
    " 'USAGE')::int AS Fl_Herda,"
    " (SELECT rolsuper::int FROM pg_catalog.pg_roles WHERE oid = p.relowner) AS Fl_Super,"
    " (SELECT pg_catalog.quote_ident(pg_catalog.min(r.rolname)) FROM pg_catalog.pg_roles r WHERE r.rolsuper AND"
    " pg_catalog.pg_has_role(p.relowner, r.oid,"
    " 'MEMBER')) AS Ds_Superusuario,"
    " (SELECT COALESCE(pg_catalog.bool_or(r.rolcreaterole), false)::int FROM pg_catalog.pg_roles r WHERE"
    " pg_catalog.pg_has_role(p.relowner, r.oid,"
    " 'MEMBER')) AS Fl_CriaPapeis,"
    " (SELECT COALESCE(pg_catalog.bool_or(r.rolbypassrls), false)::int FROM pg_catalog.pg_roles r WHERE"
    " pg_catalog.pg_has_role(p.relowner, r.oid,"
    " 'MEMBER')) AS Fl_IgnoraSeguranca,"
    " (SELECT COALESCE(pg_catalog.bool_or(r.rolcreatedb), false)::int FROM pg_catalog.pg_roles r WHERE"
    " pg_catalog.pg_has_role(p.relowner, r.oid,"
    " 'MEMBER')) AS Fl_CriaBancos,"
    " (SELECT pg_catalog.quote_ident(r.rolname) FROM pg_catalog.pg_roles r WHERE r.rolreplication AND"
    " pg_catalog.pg_has_role(p.relowner, r.oid,"
    " 'MEMBER') ORDER BY r.oid <> p.relowner, r.rolname LIMIT 1) AS Ds_Replicacao,"
    " (SELECT pg_catalog.string_agg(r.rolname, ',') FROM pg_catalog.pg_roles r WHERE pg_catalog.left(r.rolname, 3) = 'pg_'"
    " AND pg_catalog.pg_has_role(p.relowner, r.oid, 'MEMBER')) AS Ds_Predefinidos,"
    " pg_catalog.current_setting('server_version_num')::int AS Nr_Versao"
    " FROM pg_catalog.pg_namespace n JOIN pg_catalog.pg_class p ON p.relnamespace = n.oid AND p.relkind IN ('r', 'p')"
    " AND pg_catalog.lower(p.relname) = 'parametro' WHERE n.nspname = ? ORDER BY p.relname LIMIT 1";

// Every schema of the database, with whether the login may use it.
constexpr auto consultaDosEsquemas =
    "SELECT nspname AS Nm_Esquema, pg_catalog.has_schema_privilege(oid, 'USAGE')::int AS Fl_Uso FROM "
    "pg_catalog.pg_namespace";

// The search path's schemas as the server reads the setting: unquoted
// names in lower case, "$user" the login's name.
QStringList caminho(const QString& ajuste, const QString& usuario)
{
    QStringList nomes;
    QString nome;
    bool aspas = false;
    bool citado = false;
    const auto fechar = [&] {
        const QString n = citado ? nome : nome.trimmed().toLower();
        nomes << (n == QLatin1String("$user") ? usuario : n);
        nome.clear();
        citado = false;
    };
    for (qsizetype i = 0; i < ajuste.size(); ++i) {
        const QChar c = ajuste.at(i);
        if (c == QLatin1Char('"')) {
            if (aspas && i + 1 < ajuste.size() && ajuste.at(i + 1) == QLatin1Char('"')) {
                nome += c;
                ++i;
            } else {
                aspas = !aspas;
                citado = true;
            }
        } else if (c == QLatin1Char(',') && !aspas) {
            fechar();
        } else if (aspas || !c.isSpace()) {
            nome += c;
        }
    }
    if (!nome.isEmpty() || citado)
        fechar();
    return nomes;
}

// Whether the first schema of the path the login may use, once it may use
// the station's, is the station's. The session's temporary schema named
// before it takes the station's tables' names and every table created.
bool levaAoEsquema(const QStringList& caminho, const QString& esquema, const QHash<QString, bool>& usaveis)
{
    for (const QString& nome : caminho)
        if (nome == esquema || nome.startsWith(QLatin1String("pg_temp")) || usaveis.value(nome))
            return nome == esquema;
    return false;
}

// The schema's tables, in lower case.
QSet<QString> tabelasDoEsquema(db::Connection& conexao, const QString& esquema)
{
    QSet<QString> nomes;
    LinhasDoMotor::paraCada(conexao,
                            QStringLiteral("SELECT pg_catalog.lower(c.relname) AS Nm_Tabela FROM pg_catalog.pg_class c JOIN "
                                           "pg_catalog.pg_namespace n ON "
                                           "n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind IN ('r', 'p')"),
                            {Variant(esquema)}, [&](db::Recordset& rs) { nomes.insert(texto(rs, "Nm_Tabela")); });
    return nomes;
}

// The version the schema's Parametro records, when the login may read it.
std::optional<int32_t> versaoDoEsquema(db::Connection& conexao, const QString& esquema)
{
    std::optional<int32_t> versao;
    LinhasDoMotor::paraCada(conexao,
                            QStringLiteral("SELECT pg_catalog.quote_ident(n.nspname) || '.' || "
                                           "pg_catalog.quote_ident(c.relname) AS Nm_Tabela "
                                           "FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = "
                                           "c.relnamespace WHERE "
                                           "n.nspname = ? AND pg_catalog.lower(c.relname) = 'parametro' AND "
                                           "pg_catalog.has_schema_privilege(n.oid, 'USAGE') AND "
                                           "pg_catalog.has_table_privilege(c.oid, 'SELECT') "
                                           "ORDER BY c.relname LIMIT 1"),
                            {Variant(esquema)}, [&](db::Recordset& rs) {
                                const QString tabela = texto(rs, "Nm_Tabela");
                                db::Recordset v;
                                v.Open(QStringLiteral("SELECT pg_catalog.max(No_VersaoBD) AS No_Versao FROM %1").arg(tabela),
                                       &conexao, db::adOpenStatic, db::adLockReadOnly);
                                if (!v.valor(QStringLiteral("No_Versao")).ehNull())
                                    versao = v.valor(QStringLiteral("No_Versao")).paraLong();
                            });
    return versao;
}

// Whether the schema holds what a station of its recorded version holds:
// at the catalogue's version (or one the login may not read) every table
// of the catalogue; an older station, awaiting its upgrade, only its own
// identifying tables, which the catalogue's earlier versions do not list.
bool inteiro(db::Connection& conexao, const QString& esquema)
{
    const std::optional<int32_t> versao = versaoDoEsquema(conexao, esquema);
    if (versao && *versao < Catalogo::VersaoAtual)
        return true;
    const QSet<QString> tabelas = tabelasDoEsquema(conexao, esquema);
    const auto& ordem = Catalogo::padrao().ordemDeCriacao();
    return std::all_of(ordem.begin(), ordem.end(), [&](const Tabela* t) { return tabelas.contains(t->nome().toLower()); });
}

// A copy of the station beside it (tables kept before an upgrade, part of
// them) is no station where a whole one is there.
QStringList inteiros(db::Connection& conexao, const QStringList& esquemas)
{
    QStringList escolhidos;
    for (const QString& esquema : esquemas)
        if (inteiro(conexao, esquema))
            escolhidos << esquema;
    return escolhidos.isEmpty() ? esquemas : escolhidos;
}

QString juntar(const QStringList& partes)
{
    if (partes.size() < 2)
        return partes.join(QString());
    return partes.mid(0, partes.size() - 1).join(QLatin1String(", ")) + QLatin1String(" e ") + partes.last();
}

}  // namespace

struct AcessoAEstacao::Fatos {
    QString esquema, dono, usuario, banco, caminho;
    QString superusuario;  // a superuser role the owner may become, empty when none
    bool uso, usoDoDono, tabelas, temporarias, temporariasDoDono, membro, herda;
    bool super, criaPapeis, ignoraSeguranca, criaBancos;
    bool caminhoLevaAoEsquema;  // once the login may use the station's schema
    QString replicacao = {};       // a role with REPLICATION the owner may become, the owner first
    QStringList predefinidos = {};  // the predefined roles (pg_*) the owner is a member of
    int versao = 0;                 // the server's, as server_version_num
};

AcessoAEstacao AcessoAEstacao::ler(db::Connection& conexao)
{
    return relancarComFonte("AcessoAEstacao", "ler", [&] {
        AcessoAEstacao acesso;
        QStringList esquemas = db::EsquemasDaEstacao::ler(conexao);
        if (esquemas.isEmpty())
            return acesso;
        if (conexao.motor() == db::Motor::SQLite) {
            acesso.m_esquema = esquemas.first();
            return acesso;
        }
        esquemas = inteiros(conexao, esquemas);
        QHash<QString, bool> usaveis;
        LinhasDoMotor::paraCada(conexao, QLatin1String(consultaDosEsquemas), {}, [&](db::Recordset& rs) {
            usaveis.insert(texto(rs, "Nm_Esquema"), rs.valor(QStringLiteral("Fl_Uso")).paraLong() != 0);
        });
        QList<Fatos> lidos;
        for (const QString& esquema : esquemas) {
            LinhasDoMotor::paraCada(conexao, QLatin1String(consultaDoEsquema), {Variant(esquema)}, [&](db::Recordset& rs) {
                const auto sim = [&](const char* campo) { return rs.valor(QLatin1String(campo)).paraLong() != 0; };
                Fatos f{texto(rs, "Ds_Esquema"),      texto(rs, "Ds_Dono"),        texto(rs, "Ds_Usuario"),
                        texto(rs, "Ds_Banco"),        texto(rs, "Ds_Caminho"),     texto(rs, "Ds_Superusuario"),
                        sim("Fl_Uso"),                sim("Fl_UsoDoDono"),         sim("Fl_Tabelas"),
                        sim("Fl_Temporarias"),        sim("Fl_TemporariasDoDono"), sim("Fl_Membro"),
                        sim("Fl_Herda"),              sim("Fl_Super"),             sim("Fl_CriaPapeis"),
                        sim("Fl_IgnoraSeguranca"),    sim("Fl_CriaBancos"),        false};
                const QStringList nomes = caminho(f.caminho, texto(rs, "Nm_Usuario"));
                if (nomes.join(QString()).isEmpty())
                    f.caminho.clear();
                f.caminhoLevaAoEsquema = levaAoEsquema(nomes, esquema, usaveis);
                f.replicacao = texto(rs, "Ds_Replicacao");
                f.predefinidos = texto(rs, "Ds_Predefinidos").split(QLatin1Char(','));
                f.versao = rs.valor(QStringLiteral("Nr_Versao")).paraLong();
                lidos << f;
            });
        }
        // The one the login's path reaches is the one it uses; where it
        // reaches none, no name makes one of several the station.
        const auto alcancado = std::find_if(lidos.begin(), lidos.end(), [](const Fatos& f) { return f.caminhoLevaAoEsquema; });
        if (alcancado != lidos.end())
            acesso.avaliar(*alcancado);
        else if (lidos.size() == 1)
            acesso.avaliar(lidos.first());
        else if (!lidos.isEmpty())
            acesso.nenhumAlcancado(lidos);
        return acesso;
    });
}

// Each schema holding a station is told with the statement that leads the
// login to it; which one is the station is the administrator's to know.
void AcessoAEstacao::nenhumAlcancado(const QList<Fatos>& lidos)
{
    const Fatos& f = lidos.first();
    QStringList nomes;
    for (const Fatos& l : lidos) {
        nomes << l.esquema;
        m_comandos << QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = %3").arg(f.usuario, f.banco, l.esquema);
    }
    m_esquema = juntar(nomes);
    m_esquemas = nomes;
    m_faltas << QStringLiteral("não chega a nenhum deles pelo seu search_path (%1)")
                    .arg(f.caminho.isEmpty() ? QStringLiteral("vazio") : f.caminho);
    m_nota = QStringLiteral("Cada esquema tem as tabelas da estação; o administrador roda só o comando do esquema em que "
                            "a estação está, e nenhum é escolhido pelo nome.");
}

QString AcessoAEstacao::onde() const
{
    return m_esquemas.size() > 1 ? QStringLiteral("nos esquemas %1").arg(m_esquema)
                                 : QStringLiteral("no esquema %1").arg(m_esquema);
}

bool AcessoAEstacao::temporarioAntes(const QString& ajuste, const QString& usuario, const QString& esquema)
{
    for (const QString& nome : caminho(ajuste, usuario)) {
        if (nome == esquema)
            return false;
        if (nome.startsWith(QLatin1String("pg_temp")))
            return true;
    }
    return false;
}

QString AcessoAEstacao::falta() const
{
    return juntar(m_faltas);
}

void AcessoAEstacao::avaliar(const Fatos& f)
{
    m_esquema = f.esquema;
    bool peloDono = false;  // the schema's and database's rights come with the owner's membership
    if (!f.tabelas) {
        if (const QString alcance = alcanceDoServidor(f); !alcance.isEmpty()) {
            concederTabelas(f, alcance);
        } else if (f.membro && !f.herda) {
            semHeranca(f);
            peloDono = true;
        } else {
            m_faltas << QStringLiteral("não tem permissão nas suas tabelas");
            m_comandos << QStringLiteral("GRANT %1 TO %2").arg(f.dono, f.usuario);
            peloDono = true;
            if (f.criaBancos)
                m_nota = QStringLiteral("Como membro de %1, que pode criar bancos de dados, o usuário %2 também poderá "
                                        "criá-los (SET ROLE %1).")
                             .arg(f.dono, f.usuario);
        }
    }
    if (!f.uso) {
        m_faltas << QStringLiteral("não tem acesso ao esquema %1 (USAGE)").arg(f.esquema);
        if (!(peloDono && f.usoDoDono))
            m_comandos << QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(f.esquema, f.usuario);
    }
    if (!f.temporarias) {
        m_faltas << QStringLiteral("não pode criar tabelas temporárias no banco (TEMPORARY)");
        if (!(peloDono && f.temporariasDoDono))
            m_comandos << QStringLiteral("GRANT TEMPORARY ON DATABASE %1 TO %2").arg(f.banco, f.usuario);
    }
    if (!f.caminhoLevaAoEsquema) {
        m_faltas << QStringLiteral("não chega a ela pelo seu search_path (%1)")
                        .arg(f.caminho.isEmpty() ? QStringLiteral("vazio") : f.caminho);
        m_comandos << QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = %3")
                          .arg(f.usuario, f.banco, f.esquema);
    }
}

// From 16 a membership inherits as it was granted, whatever the login's
// INHERIT says since.
void AcessoAEstacao::semHeranca(const Fatos& f)
{
    if (f.versao >= 160000) {
        m_faltas << QStringLiteral("é membro de %1, mas não herda os seus direitos (INHERIT FALSE)").arg(f.dono);
        m_comandos << QStringLiteral("GRANT %1 TO %2 WITH INHERIT TRUE").arg(f.dono, f.usuario);
        return;
    }
    m_faltas << QStringLiteral("é membro de %1, mas não herda os seus direitos (NOINHERIT)").arg(f.dono);
    m_comandos << QStringLiteral("ALTER ROLE %1 INHERIT").arg(f.usuario);
}

// What the owner reaches of the server that a membership in it would hand
// the login, the gravest first; empty when it reaches nothing of the sort.
// Of the predefined roles, those that run the server's programs, read or
// write its files or reach every table: not the database owner's, nor the
// monitoring ones.
QString AcessoAEstacao::alcanceDoServidor(const Fatos& f)
{
    static constexpr std::array<std::pair<const char*, const char*>, 5> predefinidos{{
        {"pg_execute_server_program", "que executa programas no servidor como o usuário do sistema do PostgreSQL"},
        {"pg_write_server_files", "que grava arquivos no servidor"},
        {"pg_read_server_files", "que lê os arquivos do servidor"},
        {"pg_write_all_data", "que grava em todas as tabelas de todos os bancos do servidor"},
        {"pg_read_all_data", "que lê todas as tabelas de todos os bancos do servidor"},
    }};
    if (f.super)
        return QStringLiteral("é superusuário");
    if (!f.superusuario.isEmpty())
        return QStringLiteral("pode agir como superusuário (SET ROLE %1)").arg(f.superusuario);
    if (f.criaPapeis)
        return QStringLiteral("pode criar papéis (CREATEROLE)");
    if (f.ignoraSeguranca)
        return QStringLiteral("ignora a segurança por linha (BYPASSRLS)");
    if (f.replicacao == f.dono)
        return QStringLiteral("pode copiar todos os bancos do servidor por replicação (REPLICATION)");
    if (!f.replicacao.isEmpty())
        return QStringLiteral("pode agir como %1, que copia todos os bancos do servidor por replicação (SET ROLE %1)")
            .arg(f.replicacao);
    for (const auto& [papel, oQueFaz] : predefinidos)
        if (f.predefinidos.contains(QLatin1String(papel)))
            return QStringLiteral("é membro de %1, %2").arg(QLatin1String(papel), QString::fromUtf8(oQueFaz));
    return {};
}

// The owner's membership would hand the login what the owner reaches of the
// server: the tables' grants instead.
void AcessoAEstacao::concederTabelas(const Fatos& f, const QString& alcance)
{
    m_faltas << QStringLiteral("não tem permissão nas suas tabelas");
    m_comandos << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2")
                      .arg(f.esquema, f.usuario);
    m_nota = QStringLiteral("O dono das tabelas, %1, %2: o usuário %3 não é feito membro dele. Com esses direitos os "
                            "programas usam a estação, mas não a atualizam para uma versão nova, o que só o dono das "
                            "tabelas faz; para isso o administrador dá as tabelas a um papel comum e faz o usuário "
                            "membro dele.")
                 .arg(f.dono, alcance, f.usuario);
}
