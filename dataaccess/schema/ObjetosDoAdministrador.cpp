#include "ObjetosDoAdministrador.h"

#include "Connection.h"
#include "EsquemasDaEstacao.h"
#include "LinhasDoMotor.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using LinhasDoMotor::texto;

// The names the system speaks of in a table: those its declaration holds and
// those it retired.
struct DoSistema {
    const FormaDaTabela& declarada;
    const QStringList& retirados;

    bool coluna(const QString& nome) const
    {
        return declarada.temColuna(nome) || retirados.contains(nome, Qt::CaseInsensitive);
    }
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
};

// The table named by "?" in the station's schema, never by the login's path.
QString tabelaDaEstacao()
{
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

QString impedimentoDaVisao(const QString& visao, const QString& tabela, const QString& motivo)
{
    return QStringLiteral("A atualização não pode reconstruir a tabela %1: a visão %2, que lê essa tabela, %3. Nada foi "
                          "alterado. Remova a visão (ela pode ser criada de novo depois da atualização) e abra o "
                          "programa outra vez.")
        .arg(tabela, visao, motivo);
}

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
            if (doSistema.coluna(item)) return;
            objetos.colunas.append(*atual.coluna(item));
            objetos.definicoes << comando;
            return;
        case 1:
            if (!doSistema.indice(item)) objetos.recriacoes << comando;
            return;
        case 2:
            // A foreign key on the system's columns is the declaration's.
            if (!doSistema.indice(item) && (colunas.isEmpty() || !doSistema.colunas(colunas.split(QLatin1Char(',')))))
                objetos.recriacoes << comando;
            return;
        case 6:
            objetos.remocoes << comando.left(comando.indexOf(QLatin1String(" OWNED BY "))) +
                                    QLatin1String(" OWNED BY NONE");
            objetos.recriacoes << comando;
            return;
        default: objetos.recriacoes << comando; return;
        }
    });
}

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
    QStringList visoes;
    LinhasDoMotor::paraCada(conexao, sql, {Variant(atual.nome), Variant(atual.nome)}, [&](db::Recordset& rs) {
        const QString visao = texto(rs, "Nm_Objeto");
        const QString dependentes = texto(rs, "Nm_Dependentes");
        const auto impedir = [&](const QString& motivo) {
            if (objetos.impedimento.isEmpty()) objetos.impedimento = impedimentoDaVisao(visao, declarada.nome, motivo);
        };
        if (texto(rs, "Tp_Visao") == QLatin1String("m")) impedir(QStringLiteral("é materializada"));
        if (!dependentes.isEmpty()) impedir(QStringLiteral("é lida por outras visões (%1)").arg(dependentes));
        if (rs.valor(QStringLiteral("Fl_DoLogin")).paraLong() == 0)
            impedir(QStringLiteral("pertence a %1, que o login da estação não representa").arg(texto(rs, "Nm_Dono")));
        QString definicao = texto(rs, "Ds_Definicao").trimmed();
        if (definicao.endsWith(QLatin1Char(';'))) definicao.chop(1);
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
    lerObjetosPostgreSQL(conexao, atual, doSistema, objetos);
    lerPapeisEComentarios(conexao, tabelaDaEstacao(), {Variant(atual.nome)}, "TABLE", objetos);
    lerVisoesPostgreSQL(conexao, atual, doSistema.declarada, objetos);
}

// The items of a CREATE TABLE's list, split at its top-level commas.
QStringList itensDaCriacao(const QString& criacao)
{
    QStringList itens;
    QString item;
    int nivel = 0;
    QChar fecho;  // the end of the quote being read, null outside one
    for (qsizetype i = criacao.indexOf(QLatin1Char('(')) + 1; i > 0 && i < criacao.size(); ++i) {
        const QChar c = criacao[i];
        if (!fecho.isNull()) {
            if (c == fecho) fecho = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            fecho = c;
        } else if (c == QLatin1Char('[')) {
            fecho = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')') && nivel-- == 0) {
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
    static const QRegularExpression primeiro(QStringLiteral("^[\"`\\[]?(\\w+)"));
    for (const QString& item : itens)
        if (primeiro.match(item).captured(1).compare(coluna, Qt::CaseInsensitive) == 0) return item;
    return coluna;
}

bool nomeia(const QString& sql, const QString& objeto)
{
    return sql.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(objeto)),
                                           QRegularExpression::CaseInsensitiveOption));
}

struct ObjetoSQLite {
    QString tipo;
    QString nome;
    QString tabela;
    QString sql;
};

void lerSQLite(db::Connection& conexao, const FormaDaTabela& atual, const DoSistema& doSistema,
               ObjetosDoAdministrador& objetos)
{
    QList<ObjetoSQLite> esquema;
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
        objetos.remocoes << QStringLiteral("DROP %1 %2").arg(o.tipo.toUpper(), o.nome);
        objetos.recriacoes << o.sql;
        if (eh(o, "view")) visoes << o.nome;
    }
    for (const QString& visao : visoes)
        for (const ObjetoSQLite& o : esquema)
            if (objetos.impedimento.isEmpty() && eh(o, "view") && !visoes.contains(o.nome) && nomeia(o.sql, visao))
                objetos.impedimento = impedimentoDaVisao(
                    visao, doSistema.declarada.nome, QStringLiteral("é lida por outras visões (%1)").arg(o.nome));
}

}  // namespace

ObjetosDoAdministrador ObjetosDoAdministrador::ler(db::Connection& conexao, const FormaDaTabela& atual,
                                                   const FormaDaTabela& declarada, const QStringList& retirados)
{
    ObjetosDoAdministrador objetos;
    const DoSistema doSistema{declarada, retirados};
    if (conexao.motor() == db::Motor::SQLite) lerSQLite(conexao, atual, doSistema, objetos);
    else lerPostgreSQL(conexao, atual, doSistema, objetos);
    return objetos;
}

FormaDaTabela ObjetosDoAdministrador::doDeclarado(const FormaDaTabela& atual, const FormaDaTabela& declarada,
                                                  const QStringList& retirados)
{
    const DoSistema doSistema{declarada, retirados};
    FormaDaTabela forma = atual;
    forma.colunas.removeIf([&](const FormaDaTabela::Coluna& c) { return !doSistema.coluna(c.nome); });
    forma.indices.removeIf([&](const FormaDaTabela::Indice& i) { return !doSistema.indice(i.nome); });
    forma.estrangeiras.removeIf([&](const FormaDaTabela::Estrangeira& e) { return !doSistema.colunas(e.colunas); });
    return forma;
}
