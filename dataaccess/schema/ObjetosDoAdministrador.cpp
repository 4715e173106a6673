/*
 * Works out what an administrator has added to a table beyond the system's declaration, and turns
 * it into statements that remove it before a rebuild and make it again afterwards. ler gathers
 * those statements, the extra columns and the obstacles, reading PostgreSQL's catalogue or
 * SQLite's sqlite_master. noCaminho and verificacoesRecusadas look for obstacles to a change of
 * type or key, palavras joins obstacles into one message, and doDeclarado removes the
 * administrator's parts from a table's form. DoSistema draws the line between the two owners for
 * ler and doDeclarado. The functions here only query; they run none of the statements.
 */
#include "ObjetosDoAdministrador.h"

#include "Catalogo.h"
#include "Connection.h"
#include "EsquemasDaEstacao.h"
#include "LinhasDoMotor.h"

#include <QRegularExpression>

#include <QMap>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using LinhasDoMotor::texto;

// The names the system speaks of in a table: those its declaration holds and
// those it retired.
struct DoSistema {
    // Held by reference, as is the retired list, so an object of this type must not outlive the
    // two arguments it was built from.
    const FormaDaTabela& declarada;
    // A single list for all kinds of object: a retired name counts as the system's whether a
    // column, an index, a constraint or a foreign key bears it.
    const QStringList& retirados;

    // Letter case is ignored because PostgreSQL stores unquoted names in lower case, so a declared
    // Cd_Item comes back from the catalogue as cd_item.
    bool coluna(const QString& nome) const
    {
        return declarada.temColuna(nome) || retirados.contains(nome, Qt::CaseInsensitive);
    }
    // Also answers for the checks, unique and exclusion constraints that lerObjetosPostgreSQL
    // finds, so one of those is the system's only when its name is that of a declared index or is
    // retired.
    bool indice(const QString& nome) const
    {
        return retirados.contains(nome, Qt::CaseInsensitive) ||
               std::any_of(declarada.indices.begin(), declarada.indices.end(),
                           [&](const FormaDaTabela::Indice& i) { return i.nome.compare(nome, Qt::CaseInsensitive) == 0; });
    }
    bool colunas(const QStringList& nomes) const
    {
        return std::all_of(nomes.begin(), nomes.end(), [&](const QString& c) { return coluna(c); });
    }
    // A foreign key the declaration names or the system once gave; where
    // the engine keeps no names (SQLite), one on the system's columns.
    bool estrangeira(const QString& nome, const QStringList& colunasDaChave) const
    {
        if (nome.isEmpty()) return colunas(colunasDaChave);
        return retirados.contains(nome, Qt::CaseInsensitive) ||
               std::any_of(declarada.estrangeiras.begin(), declarada.estrangeiras.end(),
                           [&](const FormaDaTabela::Estrangeira& e) { return e.nome.compare(nome, Qt::CaseInsensitive) == 0; });
    }
};

// The table named by "?" in the station's schema, never by the login's path.
QString tabelaDaEstacao()
{
    // to_regclass answers null for a relation that does not exist, so the queries built on this
    // find no rows instead of failing. The text carries a "?" of its own: a query needs the
    // table's name bound once for every time this expression appears in it, which is twice in
    // visoesDaTabela. Lowering the name matches how the server folds unquoted names.
    return QStringLiteral("pg_catalog.to_regclass(pg_catalog.quote_ident(%1) || '.' || "
                          "pg_catalog.quote_ident(pg_catalog.lower(?)))")
        .arg(db::EsquemasDaEstacao::doCaminho());
}

// The relation c of schema n as a statement names it.
constexpr auto nomeQualificado = "pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(c.relname)";

// A relation's grants to others than its owner, its columns' grants, its
// comment and its columns' comments, each as the statement that gives it
// again: %1 the relation's oid, %2 TABLE or VIEW, %3 its name.
constexpr auto papeisEComentarios =
    "WITH c AS (SELECT c.oid, c.relowner, c.relacl, %3 AS Nm_Objeto FROM pg_catalog.pg_class c"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = %1),"
    " quem AS (SELECT g.oid AS Cd_Papel, pg_catalog.quote_ident(g.rolname) AS Nm_Papel FROM pg_catalog.pg_roles g"
    " UNION ALL SELECT 0, 'PUBLIC')"
    " SELECT 1 AS No_Ordem, 'GRANT ' || a.privilege_type || ' ON TABLE ' || c.Nm_Objeto || ' TO ' || q.Nm_Papel ||"
    " CASE WHEN a.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END AS Ds_Comando"
    " FROM c CROSS JOIN LATERAL pg_catalog.aclexplode(c.relacl) a JOIN quem q ON q.Cd_Papel = a.grantee"
    " WHERE a.grantee <> c.relowner"
    " UNION ALL SELECT 2, 'GRANT ' || a.privilege_type || ' (' || pg_catalog.quote_ident(t.attname) || ') ON TABLE ' ||"
    " c.Nm_Objeto || ' TO ' || q.Nm_Papel || CASE WHEN a.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END"
    " FROM c JOIN pg_catalog.pg_attribute t ON t.attrelid = c.oid AND t.attnum > 0 AND NOT t.attisdropped"
    " CROSS JOIN LATERAL pg_catalog.aclexplode(t.attacl) a JOIN quem q ON q.Cd_Papel = a.grantee"
    " WHERE a.grantee <> c.relowner"
    " UNION ALL SELECT 3, 'COMMENT ON %2 ' || c.Nm_Objeto || ' IS ' || pg_catalog.quote_literal(d.description)"
    " FROM c JOIN pg_catalog.pg_description d ON d.objoid = c.oid AND d.objsubid = 0"
    " AND d.classoid = 'pg_catalog.pg_class'::pg_catalog.regclass"
    " UNION ALL SELECT 4, 'COMMENT ON COLUMN ' || c.Nm_Objeto || '.' || pg_catalog.quote_ident(t.attname) || ' IS ' ||"
    " pg_catalog.quote_literal(d.description)"
    " FROM c JOIN pg_catalog.pg_description d ON d.objoid = c.oid AND d.objsubid > 0"
    " AND d.classoid = 'pg_catalog.pg_class'::pg_catalog.regclass"
    " JOIN pg_catalog.pg_attribute t ON t.attrelid = c.oid AND t.attnum = d.objsubid"
    " ORDER BY No_Ordem, Ds_Comando";

// The table's own objects, each by its name (Nm_Item) as the statement that
// makes it: its columns (part 0, the definition ADD COLUMN takes), indexes
// neither the key nor behind a constraint (1), checks, unique and exclusion
// constraints and foreign keys (2, Ds_Colunas a foreign key's columns),
// triggers but the engine's own (3), the disabled ones' disabling (4), its
// storage options but the fill factor, which a rebuild keeps as it is (5),
// and the sequences its columns own (6), which would go with the table.
// %1 the table's oid, %2 its name.
constexpr auto objetosDaTabela =
    "WITH c AS (SELECT c.oid, c.reloptions, %2 AS Nm_Objeto FROM pg_catalog.pg_class c"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = %1)"
    " SELECT 0 AS No_Parte, a.attnum::bigint AS No_Ordem, a.attname::text AS Nm_Item,"
    " pg_catalog.quote_ident(a.attname) || ' ' || pg_catalog.format_type(a.atttypid, a.atttypmod) ||"
    " CASE WHEN a.attnotnull THEN ' NOT NULL' ELSE '' END ||"
    " COALESCE(' DEFAULT ' || pg_catalog.pg_get_expr(d.adbin, d.adrelid), '') AS Ds_Comando, NULL::text AS Ds_Colunas"
    " FROM c JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped"
    " LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
    " UNION ALL SELECT 1, 0, i.relname::text, pg_catalog.pg_get_indexdef(x.indexrelid), NULL"
    " FROM c JOIN pg_catalog.pg_index x ON x.indrelid = c.oid JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid"
    " WHERE NOT x.indisprimary AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_constraint k"
    " WHERE k.conindid = x.indexrelid AND k.conrelid = c.oid)"
    " UNION ALL SELECT 2, 0, k.conname::text, 'ALTER TABLE ' || c.Nm_Objeto || ' ADD CONSTRAINT ' ||"
    " pg_catalog.quote_ident(k.conname) || ' ' || pg_catalog.pg_get_constraintdef(k.oid),"
    " CASE WHEN k.contype = 'f' THEN (SELECT pg_catalog.string_agg(a.attname::text, ',')"
    " FROM pg_catalog.pg_attribute a WHERE a.attrelid = c.oid AND a.attnum = ANY (k.conkey)) END"
    " FROM c JOIN pg_catalog.pg_constraint k ON k.conrelid = c.oid WHERE k.contype IN ('c', 'u', 'x', 'f')"
    " UNION ALL SELECT 3, 0, t.tgname::text, pg_catalog.pg_get_triggerdef(t.oid), NULL"
    " FROM c JOIN pg_catalog.pg_trigger t ON t.tgrelid = c.oid WHERE NOT t.tgisinternal"
    " UNION ALL SELECT 4, 0, t.tgname::text, 'ALTER TABLE ' || c.Nm_Objeto || ' DISABLE TRIGGER ' ||"
    " pg_catalog.quote_ident(t.tgname), NULL"
    " FROM c JOIN pg_catalog.pg_trigger t ON t.tgrelid = c.oid WHERE NOT t.tgisinternal AND t.tgenabled = 'D'"
    " UNION ALL SELECT 5, 0, o.option_name, 'ALTER TABLE ' || c.Nm_Objeto || ' SET (' ||"
    " pg_catalog.quote_ident(o.option_name) || ' = ' || pg_catalog.quote_literal(o.option_value) || ')', NULL"
    " FROM c CROSS JOIN LATERAL pg_catalog.pg_options_to_table(c.reloptions) o WHERE o.option_name <> 'fillfactor'"
    " UNION ALL SELECT 6, 0, s.relname::text, 'ALTER SEQUENCE ' || pg_catalog.quote_ident(m.nspname) || '.' ||"
    " pg_catalog.quote_ident(s.relname) || ' OWNED BY ' || c.Nm_Objeto || '.' || pg_catalog.quote_ident(a.attname), NULL"
    " FROM c JOIN pg_catalog.pg_depend d ON d.refobjid = c.oid AND d.deptype = 'a'"
    " AND d.classid = 'pg_catalog.pg_class'::pg_catalog.regclass JOIN pg_catalog.pg_class s ON s.oid = d.objid"
    " AND s.relkind = 'S' JOIN pg_catalog.pg_namespace m ON m.oid = s.relnamespace"
    " JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum = d.refobjsubid"
    " ORDER BY No_Parte, No_Ordem, Nm_Item";

// The views whose rules read the table, a materialized one among them, with
// their owner, options and the views that read them in turn: %1 the table's
// oid, %2 and %3 a view's name.
constexpr auto visoesDaTabela =
    "WITH v AS (SELECT DISTINCT c.oid, c.relkind::text AS Tp_Visao, %2 AS Nm_Objeto, c.reloptions, c.relowner"
    " FROM pg_catalog.pg_depend d JOIN pg_catalog.pg_rewrite r ON r.oid = d.objid"
    " JOIN pg_catalog.pg_class c ON c.oid = r.ev_class JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE d.classid = 'pg_catalog.pg_rewrite'::pg_catalog.regclass AND d.refobjid = %1 AND c.oid <> %1)"
    " SELECT v.oid::bigint AS Cd_Visao, v.Tp_Visao, v.Nm_Objeto, pg_catalog.pg_get_viewdef(v.oid) AS Ds_Definicao,"
    " pg_catalog.pg_get_userbyid(v.relowner) AS Nm_Dono,"
    " CASE WHEN pg_catalog.pg_has_role(v.relowner, 'USAGE') THEN 1 ELSE 0 END AS Fl_DoLogin,"
    " COALESCE(' WITH (' || pg_catalog.array_to_string(v.reloptions, ', ') || ')', '') AS Ds_Opcoes,"
    " (SELECT pg_catalog.string_agg(DISTINCT %3, ', ') FROM pg_catalog.pg_depend d"
    " JOIN pg_catalog.pg_rewrite r ON r.oid = d.objid JOIN pg_catalog.pg_class c ON c.oid = r.ev_class"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE d.classid = 'pg_catalog.pg_rewrite'::pg_catalog.regclass AND d.refobjid = v.oid AND c.oid <> v.oid)"
    " AS Nm_Dependentes FROM v ORDER BY v.oid";

using Impedimento = ObjetosDoAdministrador::Impedimento;

// What the administrator does with an object in the way that they may make
// again once the station is upgraded; `depois` says so of it ("ela pode
// ser criada").
QString remocao(const QString& objeto, const char* depois = "ela pode ser criada")
{
    // The default wording agrees with a feminine singular noun such as "a visão"; a masculine or
    // plural object needs its own, as "o gatilho" does.
    return QStringLiteral("Remova %1 (%2 de novo depois da atualização)").arg(objeto, QLatin1String(depois));
}

// `removidas` the views the administrator removes: the view itself, or
// those that read it.
Impedimento impedimentoDaVisao(const QString& visao, const QString& tabela, const QString& motivo,
                               const QString& removidas)
{
    const bool varias = removidas.contains(QLatin1Char(','));
    return {QStringLiteral("A atualização não pode reconstruir a tabela %1: a visão %2, que lê essa tabela, %3")
                .arg(tabela, visao, motivo),
            varias ? remocao(QStringLiteral("as visões ") + removidas, "elas podem ser criadas")
                   : remocao(QStringLiteral("a visão ") + removidas)};
}

// Sorts each catalogue row of the table by its part number, leaving out what DoSistema knows. The
// query orders by part, and the statements keep that order in recriacoes: indexes, constraints,
// triggers, the disabling of triggers, options, sequences. A trigger must exist before ALTER TABLE
// can disable it, which is why 3 precedes 4.
void lerObjetosPostgreSQL(db::Connection& conexao, const FormaDaTabela& atual, const DoSistema& doSistema,
                          ObjetosDoAdministrador& objetos)
{
    const QString sql = QLatin1String(objetosDaTabela).arg(tabelaDaEstacao(), QLatin1String(nomeQualificado));
    LinhasDoMotor::paraCada(conexao, sql, {Variant(atual.nome)}, [&](db::Recordset& rs) {
        const QString item = texto(rs, "Nm_Item");
        const QString comando = texto(rs, "Ds_Comando");
        const QString colunas = texto(rs, "Ds_Colunas");
        switch (rs.valor(QStringLiteral("No_Parte")).paraLong()) {
        case 0:
            // colunas and definicoes grow together, so the same position in both speaks of the
            // same column. The dereference counts on atual holding each added column the catalogue
            // lists, so it has to be the form read from this very table.
            if (doSistema.coluna(item)) return;
            objetos.colunas.append(*atual.coluna(item));
            objetos.definicoes << comando;
            return;
        case 1:
            if (!doSistema.indice(item)) objetos.recriacoes << comando;
            return;
        case 2:
            // Ds_Colunas is filled for foreign keys alone and texto turns null into an empty text,
            // so emptiness tells the constraints apart: a check is looked up by name with indice,
            // a foreign key over "cd_a,cd_b" with estrangeira and the list of both names.
            if (colunas.isEmpty() ? !doSistema.indice(item) : !doSistema.estrangeira(item, colunas.split(QLatin1Char(','))))
                objetos.recriacoes << comando;
            return;
        case 6:
            // An owned sequence is dropped along with its table, so it is released first and
            // attached again at the end. "ALTER SEQUENCE s OWNED BY t.c" is cut at " OWNED BY "
            // and becomes "ALTER SEQUENCE s OWNED BY NONE". No name is checked: this holds for the
            // system's sequences too.
            objetos.remocoes << comando.left(comando.indexOf(QLatin1String(" OWNED BY "))) +
                                    QLatin1String(" OWNED BY NONE");
            objetos.recriacoes << comando;
            return;
        default: objetos.recriacoes << comando; return;
        }
    });
}

// oid is a piece of SQL, not a value, and valores must fill whatever "?" it contains: the table's
// expression has one, a view's literal oid has none. The statements come out of the query complete
// and ordered, grants ahead of comments, and are appended, so a view's CREATE VIEW must already be
// in recriacoes.
void lerPapeisEComentarios(db::Connection& conexao, const QString& oid, const QList<Variant>& valores,
                           const char* tipo, ObjetosDoAdministrador& objetos)
{
    const QString sql = QLatin1String(papeisEComentarios).arg(oid, QLatin1String(tipo), QLatin1String(nomeQualificado));
    LinhasDoMotor::paraCada(conexao, sql, valores, [&](db::Recordset& rs) { objetos.recriacoes << texto(rs, "Ds_Comando"); });
}

// Each view dropped before the rebuild and made again after it from the
// server's own definition, with its options, grants and comments.
void lerVisoesPostgreSQL(db::Connection& conexao, const FormaDaTabela& atual, const FormaDaTabela& declarada,
                         ObjetosDoAdministrador& objetos)
{
    const QString sql =
        QLatin1String(visoesDaTabela).arg(tabelaDaEstacao(), QLatin1String(nomeQualificado), QLatin1String(nomeQualificado));
    // The oids wait for a second pass, which puts the grants and comments of all views after the
    // last CREATE VIEW.
    QStringList visoes;
    LinhasDoMotor::paraCada(conexao, sql, {Variant(atual.nome), Variant(atual.nome)}, [&](db::Recordset& rs) {
        const QString visao = texto(rs, "Nm_Objeto");
        const QString dependentes = texto(rs, "Nm_Dependentes");
        bool impedida = false;
        const auto impedir = [&](const QString& motivo, const QString& removida) {
            // std::exchange returns the earlier flag, so only the first reason found is recorded:
            // a materialized view that others read gives one obstacle, for being materialized.
            if (!std::exchange(impedida, true))
                objetos.impedimentos << impedimentoDaVisao(visao, declarada.nome, motivo, removida);
        };
        if (texto(rs, "Tp_Visao") == QLatin1String("m")) impedir(QStringLiteral("é materializada"), visao);
        if (!dependentes.isEmpty()) impedir(QStringLiteral("é lida por outras visões (%1)").arg(dependentes), dependentes);
        // Dropping a view takes the rights of its owner. Fl_DoLogin comes from pg_has_role and is
        // 1 when the login has the privileges of that role.
        if (rs.valor(QStringLiteral("Fl_DoLogin")).paraLong() == 0)
            impedir(QStringLiteral("pertence a %1, que o login da estação não representa").arg(texto(rs, "Nm_Dono")),
                    visao);
        QString definicao = texto(rs, "Ds_Definicao").trimmed();
        if (definicao.endsWith(QLatin1Char(';'))) definicao.chop(1);
        // Both statements are written even for a view with an obstacle, and DROP VIEW does not
        // work on a materialized one. The lists therefore make sense only while impedimentos is
        // empty.
        objetos.remocoes << QLatin1String("DROP VIEW ") + visao;
        objetos.recriacoes << QStringLiteral("CREATE VIEW %1%2 AS %3").arg(visao, texto(rs, "Ds_Opcoes"), definicao);
        visoes << texto(rs, "Cd_Visao");
    });
    for (const QString& visao : visoes)
        lerPapeisEComentarios(conexao, visao + QLatin1String("::pg_catalog.oid"), {}, "VIEW", objetos);
}

void lerPostgreSQL(db::Connection& conexao, const FormaDaTabela& atual, const DoSistema& doSistema,
                   ObjetosDoAdministrador& objetos)
{
    // The calls append to the same lists, so their order is the order of re-creation: the table's
    // own objects, its grants and comments, then the views, which may read any of the columns.
    lerObjetosPostgreSQL(conexao, atual, doSistema, objetos);
    lerPapeisEComentarios(conexao, tabelaDaEstacao(), {Variant(atual.nome)}, "TABLE", objetos);
    lerVisoesPostgreSQL(conexao, atual, doSistema.declarada, objetos);
}

// What stands in the way of changing the table %1 (its oid), each object
// by its kind (Tp_Objeto), name and table: where a column in
// `string_to_array(?, ',')` changes type (the first "?"), the views and
// rules (v, m, r), policies (p), triggers (t), generated columns (g: on
// PostgreSQL 13 the column itself depends on those it reads, later its
// expression does) and
// SQL-standard function bodies (f) using it, which PostgreSQL refuses to
// retype under; the tables inheriting it (h) or inherited by it (i), which
// a change of it changes too or a rebuild could not drop; where the
// second "?" is 1, the table rebuilt, a function body reading it (F); where
// the third is 1, its key changing, each foreign key on that key (k, with
// its parent columns in Ds_Colunas). %2 a relation's name.
constexpr auto objetosNoCaminho =
    "WITH t AS (SELECT %1 AS oid),"
    " a AS (SELECT a.attnum, a.attname FROM t JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid"
    " WHERE a.attname = ANY (pg_catalog.string_to_array(pg_catalog.lower(?), ','))),"
    " d AS (SELECT d.classid, d.objid, d.objsubid, a.attname FROM t JOIN pg_catalog.pg_depend d ON d.refobjid = t.oid"
    " AND d.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass JOIN a ON a.attnum = d.refobjsubid)"
    " SELECT DISTINCT CASE WHEN r.rulename = '_RETURN' THEN c.relkind::text ELSE 'r' END AS Tp_Objeto,"
    " CASE WHEN r.rulename = '_RETURN' THEN %2 ELSE pg_catalog.quote_ident(r.rulename) END AS Nm_Objeto,"
    " %2 AS Nm_Tabela, d.attname::text AS Nm_Coluna, NULL::text AS Ds_Colunas"
    " FROM d JOIN pg_catalog.pg_rewrite r ON r.oid = d.objid JOIN pg_catalog.pg_class c ON c.oid = r.ev_class"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE d.classid = 'pg_catalog.pg_rewrite'::pg_catalog.regclass"
    " UNION SELECT 'p', pg_catalog.quote_ident(p.polname), %2, d.attname::text, NULL"
    " FROM d JOIN pg_catalog.pg_policy p ON p.oid = d.objid JOIN pg_catalog.pg_class c ON c.oid = p.polrelid"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE d.classid = 'pg_catalog.pg_policy'::pg_catalog.regclass"
    " UNION SELECT 't', pg_catalog.quote_ident(g.tgname), %2, d.attname::text, NULL"
    " FROM d JOIN pg_catalog.pg_trigger g ON g.oid = d.objid JOIN pg_catalog.pg_class c ON c.oid = g.tgrelid"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE d.classid = 'pg_catalog.pg_trigger'::pg_catalog.regclass AND NOT g.tgisinternal"
    " UNION SELECT 'g', pg_catalog.quote_ident(g.attname), %2, d.attname::text, NULL"
    " FROM d JOIN pg_catalog.pg_attrdef f ON f.oid = d.objid JOIN pg_catalog.pg_attribute g ON g.attrelid = f.adrelid"
    " AND g.attnum = f.adnum AND g.attgenerated <> '' JOIN pg_catalog.pg_class c ON c.oid = f.adrelid"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE d.classid = 'pg_catalog.pg_attrdef'::pg_catalog.regclass AND g.attname <> d.attname"
    " UNION SELECT 'g', pg_catalog.quote_ident(g.attname), %2, d.attname::text, NULL"
    " FROM d JOIN pg_catalog.pg_attribute g ON g.attrelid = d.objid AND g.attnum = d.objsubid AND g.attgenerated <> ''"
    " JOIN pg_catalog.pg_class c ON c.oid = d.objid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE d.classid = 'pg_catalog.pg_class'::pg_catalog.regclass"
    " UNION SELECT 'f', e.objid::pg_catalog.regprocedure::text, NULL,"
    " a.attname::text, NULL FROM t JOIN pg_catalog.pg_depend e ON e.refobjid = t.oid"
    " AND e.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass"
    " AND e.classid = 'pg_catalog.pg_proc'::pg_catalog.regclass JOIN a ON a.attnum = e.refobjsubid"
    " UNION SELECT CASE WHEN h.inhparent = t.oid THEN 'h' ELSE 'i' END, %2, %2, NULL, NULL"
    " FROM t JOIN pg_catalog.pg_inherits h ON t.oid IN (h.inhparent, h.inhrelid)"
    " JOIN pg_catalog.pg_class c ON c.oid = CASE WHEN h.inhparent = t.oid THEN h.inhrelid ELSE h.inhparent END"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " UNION SELECT 'k', pg_catalog.quote_ident(k.conname), %2, c.relname::text,"
    " (SELECT pg_catalog.string_agg(p.attname::text, ',' ORDER BY u.i) FROM pg_catalog.unnest(k.confkey)"
    " WITH ORDINALITY u(n, i) JOIN pg_catalog.pg_attribute p ON p.attrelid = t.oid AND p.attnum = u.n)"
    " FROM t JOIN pg_catalog.pg_constraint k ON k.confrelid = t.oid AND k.contype = 'f'"
    " JOIN pg_catalog.pg_constraint x ON x.conrelid = t.oid AND x.contype = 'p' AND x.conindid = k.conindid"
    " JOIN pg_catalog.pg_class c ON c.oid = k.conrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
    " WHERE ? = 1"
    " ORDER BY Tp_Objeto, Nm_Objeto, Nm_Coluna";

struct ObjetoNoCaminho {
    QString tipo;
    QString nome;
    QString tabela;
    // The lower-case name of the retyped column the object uses, which is the key into the map of
    // retipadas. For a foreign key ('k') it holds the child table's name instead, and for
    // inheritance it is empty.
    QString coluna;
    // Filled for a foreign key only: the columns it refers to, by commas and in the key's order.
    QString colunas;
};

// The declared columns whose type the change makes another, each as
// "Table.Column (de a para b)" by its lower-case name.
QMap<QString, QString> retipadas(const FormaDaTabela& atual, const FormaDaTabela& nova)
{
    // A column missing from either form is passed over, since nothing is converted. For a Preco
    // going from integer to bigint in the table Item, the entry is "preco" with "Item.Preco (de
    // integer para bigint)": the key serves the catalogue queries and finds the text, the text
    // goes into messages.
    QMap<QString, QString> colunas;
    for (const FormaDaTabela::Coluna& c : nova.colunas)
        if (const FormaDaTabela::Coluna* guardada = atual.coluna(c.nome); guardada && guardada->tipo != c.tipo)
            colunas.insert(c.nome.toLower(), QStringLiteral("%1.%2 (de %3 para %4)").arg(nova.nome, c.nome, guardada->tipo, c.tipo));
    return colunas;
}

// A foreign key the child's declaration names or retired is the system's,
// remade with the key or dropped.
bool declarada(const ObjetoNoCaminho& o)
{
    // o.coluna is the child table's name here, not a column. A table the catalogue does not find
    // is not the system's, so its key is not either.
    const Tabela* filha = Catalogo::padrao().achar(o.coluna);
    if (!filha) return false;
    const auto& estrangeiras = filha->estrangeiras();
    return filha->retirados().contains(o.nome, Qt::CaseInsensitive) ||
           std::any_of(estrangeiras.begin(), estrangeiras.end(),
                       [&](const Tabela::Estrangeira& e) { return e.nome.compare(o.nome, Qt::CaseInsensitive) == 0; });
}

std::optional<Impedimento> impedimentoDe(const ObjetoNoCaminho& o, const QMap<QString, QString>& colunas,
                                         const FormaDaTabela& nova)
{
    const QString tabela = nova.nome;
    // Shared by the kinds that use a retyped column. An object using two such columns comes in two
    // rows and gives two reasons with the same remedy, which palavras then writes once.
    const auto usa = [&](const QString& objeto, const char* depois = "ela pode ser criada") {
        return Impedimento{QStringLiteral("A atualização não pode mudar o tipo da coluna %1: %2 usa essa coluna")
                               .arg(colunas.value(o.coluna), objeto),
                           remocao(objeto, depois)};
    };
    const QString daTabela = QStringLiteral(" da tabela ") + o.tabela;
    switch (o.tipo.at(0).toLatin1()) {
    case 'v': return usa(QStringLiteral("a visão ") + o.nome);
    case 'm': return usa(QStringLiteral("a visão materializada ") + o.nome);
    case 'r': return usa(QStringLiteral("a regra ") + o.nome + daTabela);
    case 'p': return usa(QStringLiteral("a política ") + o.nome + daTabela);
    case 't': return usa(QStringLiteral("o gatilho ") + o.nome + daTabela, "ele pode ser criado");
    case 'g': return usa(QStringLiteral("a coluna gerada ") + o.nome + daTabela);
    case 'f': return usa(QStringLiteral("a função ") + o.nome);
    case 'h':
        return Impedimento{QStringLiteral("A atualização não pode alterar a tabela %1: a tabela %2 herda dela")
                               .arg(tabela, o.tabela),
                           QStringLiteral("Desfaça a herança com ALTER TABLE %1 NO INHERIT %2 (ela pode ser refeita "
                                          "depois da atualização)")
                               .arg(o.tabela, tabela)};
    // The reverse of 'h': NO INHERIT is issued on the child, which is now the table being changed,
    // so the two names trade places in the statement.
    case 'i':
        return Impedimento{QStringLiteral("A atualização não pode alterar a tabela %1: ela herda da tabela %2")
                               .arg(tabela, o.tabela),
                           QStringLiteral("Desfaça a herança com ALTER TABLE %1 NO INHERIT %2 (ela pode ser refeita "
                                          "depois da atualização)")
                               .arg(tabela, o.tabela)};
    default:
        // Two kinds of foreign key pass: the system's own, and one whose referred columns already
        // are those of the new key. With the key going from (a) to (a, b), an administrator's key
        // on (a) is reported.
        if (declarada(o) || FormaDaTabela::mesmosNomes(o.colunas.split(QLatin1Char(',')), nova.chave)) return std::nullopt;
        return Impedimento{QStringLiteral("A atualização não pode mudar a chave primária da tabela %1 para (%2): a "
                                          "chave estrangeira %3 da tabela %4 se refere à chave de hoje (%5)")
                               .arg(tabela, nova.chave.join(QLatin1String(", ")), o.nome, o.tabela,
                                    QString(o.colunas).replace(QLatin1Char(','), QLatin1String(", "))),
                           QStringLiteral("Remova a chave estrangeira com ALTER TABLE %1 DROP CONSTRAINT %2 (ela pode "
                                          "ser criada de novo depois da atualização, sobre a nova chave)")
                               .arg(o.tabela, o.nome)};
    }
}

// The items of a CREATE TABLE's list, split at its top-level commas.
QStringList itensDaCriacao(const QString& criacao)
{
    // Reads the text one character at a time from its first parenthesis. "CREATE TABLE T (A
    // numeric(10,2), B text DEFAULT 'x,y')" yields "A numeric(10,2)" and "B text DEFAULT 'x,y'":
    // the inner commas are protected by the level and by the quote.
    QStringList itens;
    QString item;
    int nivel = 0;
    QChar fecho;  // the end of the quote being read, null outside one
    for (qsizetype i = criacao.indexOf(QLatin1Char('(')) + 1; i > 0 && i < criacao.size(); ++i) {
        const QChar c = criacao[i];
        if (!fecho.isNull()) {
            // A doubled quote inside a text closes it and opens it again at the next character, so
            // 'it''s' needs no special handling.
            if (c == fecho) fecho = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            fecho = c;
        } else if (c == QLatin1Char('[')) {
            fecho = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')') && nivel-- == 0) {
            // The parenthesis that closes the list itself, at level 0, ends the reading, so table
            // options after it are left out. An inner one only lowers the level, through the
            // decrement in the condition, and is kept in the item.
            break;
        } else if (c == QLatin1Char(',') && nivel == 0) {
            itens << item.trimmed();
            item.clear();
            continue;
        }
        item += c;
    }
    itens << item.trimmed();
    return itens;
}

// The column's definition as the table's CREATE TABLE text holds it.
QString definicaoNoSQLite(const QStringList& itens, const QString& coluna)
{
    // Takes the first word of an item, past an opening quote or bracket. A table constraint's item
    // starts with a keyword such as PRIMARY or CHECK, so it matches no ordinary column name.
    static const QRegularExpression primeiro(QStringLiteral("^[\"`\\[]?(\\w+)"));
    for (const QString& item : itens)
        if (primeiro.match(item).captured(1).compare(coluna, Qt::CaseInsensitive) == 0) return item;
    // SQLite accepts a column given by name alone, without a type, so the name serves as the
    // definition when no item matches.
    return coluna;
}

// A textual search for the whole word: Item is found in "FROM Item i" but not in ItemNota or
// Item_2, since the underscore counts as part of a word. A mention in a comment or a string counts
// as well. Escaping keeps special characters of a name from acting as a pattern.
bool nomeia(const QString& sql, const QString& objeto)
{
    return sql.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(objeto)),
                                           QRegularExpression::CaseInsensitiveOption));
}

struct ObjetoSQLite {
    QString tipo;
    QString nome;
    // For an index or a trigger, the table or view it belongs to; for a table or a view, its own
    // name.
    QString tabela;
    QString sql;
};

// Reads the whole schema once and then goes over it in turn for the added columns, the objects
// that go and return, the triggers that depend on the views found, and the views that block.
// SQLite keeps no record of which view reads which table, so dependence is judged from the SQL
// text with nomeia. The last two passes need visoes complete.
void lerSQLite(db::Connection& conexao, const FormaDaTabela& atual, const DoSistema& doSistema,
               ObjetosDoAdministrador& objetos)
{
    QList<ObjetoSQLite> esquema;
    // sql is null for the indexes SQLite makes itself for keys and unique constraints, and those
    // come back with the table. Rowid order matters below, where a view has to be met before the
    // triggers on it.
    LinhasDoMotor::paraCada(conexao,
                            QStringLiteral("SELECT type AS Tp_Objeto, name AS Nm_Objeto, tbl_name AS Nm_Tabela, "
                                           "sql AS Ds_Criacao FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"),
                            {}, [&](db::Recordset& rs) {
                                esquema.append({texto(rs, "Tp_Objeto"), texto(rs, "Nm_Objeto"), texto(rs, "Nm_Tabela"),
                                                texto(rs, "Ds_Criacao")});
                            });
    const auto daTabela = [&](const ObjetoSQLite& o) { return o.tabela.compare(atual.nome, Qt::CaseInsensitive) == 0; };
    const auto eh = [](const ObjetoSQLite& o, const char* tipo) { return o.tipo == QLatin1String(tipo); };
    for (const ObjetoSQLite& o : esquema) {
        if (!eh(o, "table") || !daTabela(o)) continue;
        const QStringList itens = itensDaCriacao(o.sql);
        for (const FormaDaTabela::Coluna& c : atual.colunas)
            if (!doSistema.coluna(c.nome)) {
                objetos.colunas.append(c);
                objetos.definicoes << definicaoNoSQLite(itens, c.nome);
            }
    }
    // The table's indexes and triggers, and a view's triggers, go with it;
    // the views over the table and the triggers elsewhere naming it would
    // fail the copy's renaming.
    QStringList visoes;
    for (const ObjetoSQLite& o : esquema) {
        if (eh(o, "table") || (eh(o, "index") && (!daTabela(o) || doSistema.indice(o.nome)))) continue;
        if (daTabela(o) || visoes.contains(o.tabela, Qt::CaseInsensitive)) {
            objetos.recriacoes << o.sql;
            continue;
        }
        if (!nomeia(o.sql, atual.nome)) continue;
        // Only a view or a trigger gets this far, so the upper-cased type completes a valid DROP
        // statement. A view's name is then remembered so that its own triggers, met later, take
        // the branch above.
        objetos.remocoes << QStringLiteral("DROP %1 %2").arg(o.tipo.toUpper(), o.nome);
        objetos.recriacoes << o.sql;
        if (eh(o, "view")) visoes << o.nome;
    }
    // A trigger elsewhere reading one of those views would fail the
    // renaming too: it goes and comes back after the views.
    for (const ObjetoSQLite& o : esquema)
        if (eh(o, "trigger") && !daTabela(o) && !visoes.contains(o.tabela, Qt::CaseInsensitive) &&
            !nomeia(o.sql, atual.nome) &&
            std::any_of(visoes.begin(), visoes.end(), [&](const QString& v) { return nomeia(o.sql, v); })) {
            // The conditions leave out each trigger the previous loop dealt with, so none is
            // dropped or made twice.
            objetos.remocoes << QStringLiteral("DROP TRIGGER ") + o.nome;
            objetos.recriacoes << o.sql;
        }
    // A view that reads a dropped view without naming the table is not dropped itself, so it
    // becomes an obstacle. One that names the table too is already in visoes and is dropped and
    // remade like the rest. The first such reader is reported and the search moves on to the next
    // view.
    for (const QString& visao : visoes)
        for (const ObjetoSQLite& o : esquema)
            if (eh(o, "view") && !visoes.contains(o.nome) && nomeia(o.sql, visao)) {
                objetos.impedimentos << impedimentoDaVisao(visao, doSistema.declarada.nome,
                                                           QStringLiteral("é lida por outras visões (%1)").arg(o.nome),
                                                           o.nome);
                break;
            }
}

}  // namespace

// atual is the table as the database holds it, declarada as the system wants it. Call this before
// anything is changed, because the statements are derived from the catalogue as it stands and the
// objects could not be read back once gone.
ObjetosDoAdministrador ObjetosDoAdministrador::ler(db::Connection& conexao, const FormaDaTabela& atual,
                                                   const FormaDaTabela& declarada, const QStringList& retirados)
{
    ObjetosDoAdministrador objetos;
    const DoSistema doSistema{declarada, retirados};
    if (conexao.motor() == db::Motor::SQLite) lerSQLite(conexao, atual, doSistema, objetos);
    else lerPostgreSQL(conexao, atual, doSistema, objetos);
    return objetos;
}

// Lists what would make PostgreSQL refuse the change from atual to nova, or spread it to other
// tables. lida serves only for the name under which the table is looked up; types and keys are
// compared between the other two. On SQLite the answer is an empty list.
QList<Impedimento> ObjetosDoAdministrador::noCaminho(db::Connection& conexao, const FormaDaTabela& lida,
                                                     const FormaDaTabela& atual, const FormaDaTabela& nova)
{
    if (conexao.motor() == db::Motor::SQLite) return {};
    const QMap<QString, QString> colunas = retipadas(atual, nova);
    const bool chave = !FormaDaTabela::mesmosNomes(atual.chave, nova.chave);
    const QString sql = QLatin1String(objetosNoCaminho).arg(tabelaDaEstacao(), QLatin1String(nomeQualificado));
    // In the order of the "?": the name inside the table's expression, the retyped columns, and
    // the switch for the foreign keys. With no column retyped and the key unchanged, only
    // inheritance can turn up.
    const QList<Variant> valores{Variant(lida.nome), Variant(colunas.keys().join(QLatin1Char(','))),
                                 Variant(chave ? 1 : 0)};
    QList<Impedimento> impedimentos;
    LinhasDoMotor::paraCada(conexao, sql, valores, [&](db::Recordset& rs) {
        const ObjetoNoCaminho o{texto(rs, "Tp_Objeto"), texto(rs, "Nm_Objeto"), texto(rs, "Nm_Tabela"),
                                texto(rs, "Nm_Coluna"), texto(rs, "Ds_Colunas")};
        if (const std::optional<Impedimento> i = impedimentoDe(o, colunas, nova)) impedimentos << *i;
    });
    return impedimentos;
}

namespace {

// The table's checks that read a column of "?" (lower-case names, by
// commas): %1 the table's oid, %2 its name.
constexpr auto verificacoesDasColunas =
    "SELECT pg_catalog.quote_ident(k.conname) AS Nm_Verificacao, %2 AS Nm_Tabela,"
    " pg_catalog.pg_get_expr(k.conbin, k.conrelid) AS Ds_Expressao"
    " FROM pg_catalog.pg_constraint k JOIN pg_catalog.pg_class c ON c.oid = k.conrelid"
    " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE k.conrelid = %1 AND k.contype = 'c'"
    " AND EXISTS (SELECT 1 FROM pg_catalog.pg_attribute a WHERE a.attrelid = k.conrelid"
    " AND a.attnum = ANY (k.conkey) AND a.attname = ANY (pg_catalog.string_to_array(pg_catalog.lower(?), ',')))"
    " ORDER BY Nm_Verificacao";

struct Verificacao {
    QString nome;
    QString tabela;
    QString expressao;
};

// The rows a check's expression refuses once the changed columns hold their
// converted values, the table read under its own name so that the
// expression reads as the server would after the change.
QString linhasRecusadasPela(const FormaDaTabela& lida, const FormaDaTabela& nova, const QString& expressao,
                            const std::function<QString(const QString&)>& conversao)
{
    // For Item with Cd_Item and a Preco changing to integer, the subquery named Item selects
    // Cd_Item and the converted Preco, cast to integer under its old name, and the outer query
    // counts the rows where the negated check holds. Columns that nova lacks pass unchanged, since
    // the check may read them as well.
    QStringList colunas;
    for (const FormaDaTabela::Coluna& c : lida.colunas) {
        const FormaDaTabela::Coluna* declarada = nova.coluna(c.nome);
        colunas << (declarada && declarada->tipo != c.tipo
                        ? QStringLiteral("CAST(%1 AS %2) AS %3").arg(conversao(c.nome), declarada->tipo, c.nome)
                        : c.nome);
    }
    // A row whose check gives null is not counted, because NOT null is null too; a CHECK lets such
    // a row in likewise. Giving the three texts to one arg call replaces them in a single pass, so
    // a "%1" within the expression is not taken for a placeholder.
    return QStringLiteral("SELECT pg_catalog.count(*) AS Qt_Linhas FROM (SELECT %1 FROM %2) AS %2 WHERE NOT (%3)")
        .arg(colunas.join(QLatin1String(", ")), lida.nome, expressao);
}

}  // namespace

// Tries the converted values against each check before the change. conversao receives a column's
// name and answers the SQL that converts it; that must be the same conversion the change applies,
// or the count says nothing about its outcome.
QList<Impedimento> ObjetosDoAdministrador::verificacoesRecusadas(db::Connection& conexao, const FormaDaTabela& lida,
                                                                const FormaDaTabela& atual, const FormaDaTabela& nova,
                                                                const std::function<QString(const QString&)>& conversao)
{
    const QMap<QString, QString> colunas = retipadas(atual, nova);
    if (conexao.motor() == db::Motor::SQLite || colunas.isEmpty()) return {};
    QList<Verificacao> verificacoes;
    LinhasDoMotor::paraCada(conexao,
                            QLatin1String(verificacoesDasColunas).arg(tabelaDaEstacao(), QLatin1String(nomeQualificado)),
                            {Variant(lida.nome), Variant(colunas.keys().join(QLatin1Char(',')))},
                            [&](db::Recordset& rs) {
                                verificacoes.append({texto(rs, "Nm_Verificacao"), texto(rs, "Nm_Tabela"),
                                                     texto(rs, "Ds_Expressao")});
                            });
    const QString mudancas = QStringList(colunas.values()).join(QLatin1String(", "));
    QList<Impedimento> impedimentos;
    for (const Verificacao& v : verificacoes) {
        qint64 linhas = 0;
        LinhasDoMotor::paraCada(conexao, linhasRecusadasPela(lida, nova, v.expressao, conversao), {},
                                [&](db::Recordset& rs) { linhas = rs.valor(QStringLiteral("Qt_Linhas")).paraLong(); });
        if (linhas == 0) continue;
        impedimentos << Impedimento{
            QStringLiteral("A atualização não pode mudar o tipo da coluna %1: a verificação %2 da tabela %3 (CHECK %4) "
                           "recusaria %5 das suas linhas com os valores convertidos")
                .arg(mudancas, v.nome, v.tabela, v.expressao, QString::number(linhas)),
            remocao(QStringLiteral("a verificação com ALTER TABLE %1 DROP CONSTRAINT %2").arg(v.tabela, v.nome))};
    }
    return impedimentos;
}

// Expects at least one obstacle, since the closing words continue the last remedy. Reasons are all
// kept; remedies follow, joined by "; ", as in "Remova a visão v (...); remova a regra r (...)".
QString ObjetosDoAdministrador::palavras(const QList<Impedimento>& impedimentos)
{
    QStringList motivos;
    QStringList remedios;
    for (const Impedimento& i : impedimentos) {
        motivos << i.motivo;
        // Later remedies are stored with a small first letter, so the search for a repeated one
        // must ignore case to recognise it.
        if (!remedios.contains(i.remedio, Qt::CaseInsensitive))
            remedios << (remedios.isEmpty() ? i.remedio : i.remedio.at(0).toLower() + i.remedio.mid(1));
    }
    return motivos.join(QLatin1String(". ")) + QLatin1String(". Nada foi alterado. ") + remedios.join(QLatin1String("; ")) +
           QLatin1String(" e abra o programa outra vez.");
}

// Gives the part of the table the system answers for, by the same tests ler uses, so with the same
// arguments a column is either kept here or listed there. Retired names stay, and the primary key
// is copied as it is.
FormaDaTabela ObjetosDoAdministrador::doDeclarado(const FormaDaTabela& atual, const FormaDaTabela& declarada,
                                                  const QStringList& retirados)
{
    const DoSistema doSistema{declarada, retirados};
    FormaDaTabela forma = atual;
    forma.colunas.removeIf([&](const FormaDaTabela::Coluna& c) { return !doSistema.coluna(c.nome); });
    forma.indices.removeIf([&](const FormaDaTabela::Indice& i) { return !doSistema.indice(i.nome); });
    forma.estrangeiras.removeIf([&](const FormaDaTabela::Estrangeira& e) { return !doSistema.estrangeira(e.nome, e.colunas); });
    return forma;
}
