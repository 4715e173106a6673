/*
 * Finds the schemas that hold the full set of station tables by counting matching names in the
 * engine's catalogue. One list gives both the names sought and the count demanded, so the two
 * cannot drift apart. The PostgreSQL query serves twice: run by itself to list schemas, and nested
 * in an expression that picks one from the search path.
 */
#include "EsquemasDaEstacao.h"

#include "Connection.h"
#include "Recordset.h"

namespace db {

namespace {

// Names a and b give ('a', 'b'). They go in unescaped, so they must hold no quote.
QString listaSql(const QStringList& nomes)
{
    return QLatin1String("('") + nomes.join(QLatin1String("', '")) + QLatin1String("')");
}

}  // namespace

const QStringList& EsquemasDaEstacao::tabelas()
{
    static const QStringList nomes{QStringLiteral("parametro"), QStringLiteral("pessoa"),
                                   QStringLiteral("empresausuaria"), QStringLiteral("sequenciadorgeral"),
                                   QStringLiteral("usuario"), QStringLiteral("produto")};
    return nomes;
}

// A table's name differing only in letter case (one quoted on PostgreSQL)
// counts once.
QString EsquemasDaEstacao::consulta(Motor motor)
{
    const QString lista = listaSql(tabelas());
    const qsizetype todas = tabelas().size();
    // A SELECT of a constant gives one row or none: with five of the six tables present the count
    // is 5, not 6, and no row comes.
    if (motor == Motor::SQLite)
        return QStringLiteral("SELECT 'main' AS Nm_Esquema WHERE (SELECT COUNT(DISTINCT lower(name)) FROM sqlite_master "
                              "WHERE type = 'table' AND lower(name) IN %1) = %2")
            .arg(lista)
            .arg(todas);
    // Functions and operators carry pg_catalog so that namesakes on the search path cannot take
    // their place. Relkinds r and p are ordinary and partitioned tables, so a view does not count.
    return QStringLiteral("SELECT n.nspname AS Nm_Esquema FROM pg_catalog.pg_namespace n WHERE "
                          "pg_catalog.left(n.nspname, 3) OPERATOR(pg_catalog.<>) 'pg_' AND (SELECT "
                          "pg_catalog.count(DISTINCT pg_catalog.lower(c.relname)) FROM pg_catalog.pg_class c WHERE "
                          "c.relnamespace OPERATOR(pg_catalog.=) n.oid AND c.relkind IN ('r', 'p') AND "
                          "pg_catalog.lower(c.relname) IN %1) OPERATOR(pg_catalog.=) %2 ORDER BY n.nspname")
        .arg(lista)
        .arg(todas);
}

QString EsquemasDaEstacao::doCaminho()
{
    // The ORDER BY is cut by its exact text, which must match the one consulta writes. Position in
    // the path decides here: with a path of a, b and a station only in b, the answer is b.
    return QStringLiteral("COALESCE((SELECT n.nspname FROM pg_catalog.pg_namespace n WHERE n.nspname "
                          "OPERATOR(pg_catalog.=) ANY (pg_catalog.current_schemas(false)) "
                          "AND n.nspname IN (%1) ORDER BY "
                          "pg_catalog.array_position(pg_catalog.current_schemas(false), n.nspname) LIMIT 1), "
                          "pg_catalog.current_schema())")
        .arg(consulta(Motor::PostgreSQL).remove(QLatin1String(" ORDER BY n.nspname")));
}

QStringList EsquemasDaEstacao::ler(Connection& conexao)
{
    Recordset rs;
    // Both engines' queries name their column Nm_Esquema, so one loop reads either.
    rs.Open(consulta(conexao.motor()), &conexao, adOpenStatic, adLockReadOnly);
    QStringList esquemas;
    for (; !rs.Eof(); rs.MoveNext()) esquemas << rs.valor(QStringLiteral("Nm_Esquema")).paraString();
    return esquemas;
}

}  // namespace db
