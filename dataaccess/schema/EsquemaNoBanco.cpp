/*
 * Builds a table-by-table picture of a schema, from SQLite's or PostgreSQL's own catalogue or from
 * a declared Catalogo, and reports where two pictures differ. Reading goes through lerFiltrado,
 * which picks the engine; the row readers then fill forms that incluir finds or creates in
 * m_tabelas by lower-case name. They depend on row order, since the rows of one index or foreign
 * key must arrive together. Comparing goes through parear, which matches items by a key and hands
 * the pairs to the comparar functions, whose lines land in one list. retratoDasLinhas stands
 * apart: it digests stored rows, not the layout.
 */
#include "EsquemaNoBanco.h"

#include "Catalogo.h"
#include "Connection.h"
#include "Erro.h"
#include "EsquemasDaEstacao.h"
#include "LinhasDoMotor.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QHash>
#include <algorithm>

namespace {

using LinhasDoMotor::texto;

// The tables, all or the one named in both "?" (lower case). SQLite's pragma
// functions cannot join this query: they compile a statement of their own
// while it runs, which the session refuses; each table's pragmas run after.
constexpr auto tabelasSQLite =
    "SELECT name AS Nm_Tabela, sql AS Ds_Criacao FROM sqlite_master WHERE type = 'table'"
    " AND name NOT LIKE 'sqlite%' AND (? = '' OR lower(name) = ?) ORDER BY name";

// The columns (row kind 0), index columns (1), foreign key columns (2) and
// fill factor (3) of every table, or only of the one named in both "?"
// (lower case), in one query: a table's read costs one round trip instead of
// four. %1 is the station's schema. Each kind's
// rows come in its table's order, columns by position, index and key
// columns by name and position.
constexpr auto partesPostgreSQL =
    "WITH t AS (SELECT c.oid, c.relname, c.reloptions FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON "
    "n.oid = c.relnamespace"
    " WHERE n.nspname = %1 AND c.relkind = 'r' AND (? = '' OR pg_catalog.lower(c.relname) = ?))"
    " SELECT 0 AS No_Parte, t.relname AS Nm_Tabela, a.attname AS Nm_Item, ''::name AS Nm_Ordem,"
    " a.attnum::bigint AS No_Ordem, pg_catalog.format_type(a.atttypid, a.atttypmod) AS Ds_Texto,"
    " pg_catalog.pg_get_expr(d.adbin, d.adrelid) AS Ds_Outro, NULL::name AS Nm_Coluna,"
    " CASE WHEN a.attnotnull THEN 1 ELSE 0 END AS Fl_Um, 0 AS Fl_Dois"
    " FROM t JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid"
    " LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
    " WHERE a.attnum > 0 AND NOT a.attisdropped"
    " UNION ALL SELECT 1, t.relname, i.relname, i.relname, k.ordem, NULL, NULL, a.attname,"
    " CASE WHEN x.indisprimary THEN 1 ELSE 0 END, CASE WHEN x.indisunique THEN 1 ELSE 0 END"
    " FROM t JOIN pg_catalog.pg_index x ON x.indrelid = t.oid JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid"
    " CROSS JOIN LATERAL pg_catalog.unnest(x.indkey::pg_catalog.int2[]) WITH ORDINALITY AS k(coluna, ordem)"
    " JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.coluna"
    " UNION ALL SELECT 2, t.relname, c.conname, c.conname, k.ordem, p.relname, b.attname, a.attname,"
    " CASE WHEN c.convalidated THEN 1 ELSE 0 END, 0"
    " FROM t JOIN pg_catalog.pg_constraint c ON c.conrelid = t.oid JOIN pg_catalog.pg_class p ON p.oid = c.confrelid"
    " CROSS JOIN LATERAL ROWS FROM (pg_catalog.unnest(c.conkey), pg_catalog.unnest(c.confkey)) WITH ORDINALITY AS k(coluna, colunaPai, ordem)"
    " JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.coluna"
    " JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.colunaPai"
    " WHERE c.contype = 'f'"
    " UNION ALL SELECT 3, t.relname, o.option_name::name, ''::name, 0, o.option_value, NULL, NULL, 0, 0"
    " FROM t CROSS JOIN LATERAL pg_catalog.pg_options_to_table(t.reloptions) AS o WHERE o.option_name = 'fillfactor'"
    " ORDER BY No_Parte, Nm_Tabela, Nm_Ordem, No_Ordem";

bool verdade(db::Recordset& rs, const char* campo)
{
    return rs.valor(QLatin1String(campo)).paraLong() != 0;
}

void lerColunaPostgreSQL(FormaDaTabela& t, db::Recordset& rs)
{
    // Type and default are normalised here so that they compare as plain text with a declared
    // form: "character varying(40)" is stored as "varchar(40)". The generated flag keeps its
    // default, false.
    t.colunas.append({texto(rs, "Nm_Item"), FormaDaTabela::tipoNormalizado(texto(rs, "Ds_Texto")), verdade(rs, "Fl_Um"),
                      FormaDaTabela::padraoNormalizado(texto(rs, "Ds_Outro"))});
}

// Takes one row per index column. Rows of the primary key's index go to the key itself and never
// to the list of indexes, so the key is not compared twice.
void lerIndicePostgreSQL(FormaDaTabela& t, db::Recordset& rs)
{
    if (verdade(rs, "Fl_Um")) {
        t.chave << texto(rs, "Nm_Coluna");
        // PostgreSQL gives the index behind a primary key the name of its constraint, so the index
        // name serves as the key's name. A key of several columns sets it again with the same
        // value.
        t.nomeDaChave = texto(rs, "Nm_Item");
        return;
    }
    const QString nome = texto(rs, "Nm_Item");
    // A change of name starts a new index, which works because the query sorts by index name and
    // then position. An index on (x, y) comes as two rows: the first appends the entry with x, the
    // second finds it last in the list and adds y.
    if (t.indices.isEmpty() || t.indices.last().nome != nome) t.indices.append({nome, verdade(rs, "Fl_Dois"), {}});
    t.indices.last().colunas << texto(rs, "Nm_Coluna");
}

// Takes one row per column pair of a foreign key: Ds_Texto carries the parent table, Nm_Coluna the
// child column and Ds_Outro the parent column at the same position.
void lerEstrangeiraPostgreSQL(FormaDaTabela& t, db::Recordset& rs)
{
    const QString nome = texto(rs, "Nm_Item");
    // As with indexes, only the last entry is checked, so the rows of one constraint must be
    // adjacent. Without the query's ORDER BY a key of two columns could split into several
    // entries.
    if (t.estrangeiras.isEmpty() || t.estrangeiras.last().nome != nome)
        t.estrangeiras.append({nome, {}, texto(rs, "Ds_Texto"), {}, verdade(rs, "Fl_Um")});
    t.estrangeiras.last().colunas << texto(rs, "Nm_Coluna");
    t.estrangeiras.last().colunasPai << texto(rs, "Ds_Outro");
}

// The constraint names SQLite keeps only in the CREATE TABLE text, by their
// columns and parent in lower case.
QMap<QString, QString> nomesDasEstrangeiras(const QString& criacao)
{
    // Captures the constraint name, the column list and the parent table, with optional double
    // quotes around the names. A foreign key written without CONSTRAINT does not match and so
    // stays without a name.
    static const QRegularExpression restricao(QStringLiteral(
        "CONSTRAINT\\s+\"?(\\w+)\"?\\s+FOREIGN\\s+KEY\\s*\\(([^)]*)\\)\\s*REFERENCES\\s+\"?(\\w+)\"?"),
                                              QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QString> nomes;
    for (auto m = restricao.globalMatch(criacao); m.hasNext();) {
        const QRegularExpressionMatch r = m.next();
        QString colunas = r.captured(2);
        // Blanks and quotes go so that the list has the same spelling as chaveDaEstrangeira gives.
        colunas.remove(QRegularExpression(QStringLiteral("[\\s\"]")));
        // For example, CONSTRAINT fk_x FOREIGN KEY (A, "B") REFERENCES Pai is stored as "a,b>pai"
        // with the value fk_x. lerTabelaSQLite builds the same text for its lookup, so the two
        // must change together.
        nomes.insert(colunas.toLower() + QLatin1Char('>') + r.captured(3).toLower(), r.captured(1));
    }
    return nomes;
}

QString listaEntre(const QStringList& nomes)
{
    return nomes.isEmpty() ? QStringLiteral("nenhuma")
                           : QLatin1Char('(') + nomes.join(QLatin1String(", ")).toLower() + QLatin1Char(')');
}

// Identifies a foreign key by its child columns in order, since its name may differ between the
// sides. Two keys on the same columns therefore share this text, which is why compararEstrangeiras
// has to handle repeats.
QString chaveDaEstrangeira(const FormaDaTabela::Estrangeira& e)
{
    return e.colunas.join(QLatin1Char(',')).toLower();
}

QString oPai(const FormaDaTabela::Estrangeira& e)
{
    return e.tabelaPai.toLower() + QLatin1Char(' ') + listaEntre(e.colunasPai);
}

// Parent columns are compared by position, so the same columns in another order count as another
// parent.
bool mesmoPai(const FormaDaTabela::Estrangeira& a, const FormaDaTabela::Estrangeira& b)
{
    return a.tabelaPai.compare(b.tabelaPai, Qt::CaseInsensitive) == 0 &&
           FormaDaTabela::mesmosNomes(a.colunasPai, b.colunasPai);
}

// Walks the items of both sides by their key, a's order first: `so` is told
// of an item one side lacks, `ambos` of each pair that both hold, `vezes` of
// a key held more times on one side than on the other.
template <class T, class K, class S, class A, class V>
void parear(const QList<T>& a, const QList<T>& b, K chave, S so, A ambos, V vezes)
{
    // The maps hold pointers into a and b, so both lists must stay alive and unchanged until the
    // walk ends.
    QHash<QString, QList<const T*>> deA, deB;
    QStringList ordem;  // a's keys as first met
    for (const T& x : a) {
        QList<const T*>& iguais = deA[chave(x)];
        // The key is noted at its first item only, so a repeated key is visited once in the loop
        // over `ordem`.
        if (iguais.isEmpty()) ordem << chave(x);
        iguais << &x;
    }
    for (const T& y : b) deB[chave(y)] << &y;
    for (const QString& k : ordem) {
        const QList<const T*>& emA = deA[k];
        const QList<const T*> emB = deB.value(k);
        // A key missing from b is reported once, with a's first item, however many times a holds
        // it; the pair loop then runs zero times and `vezes` stays silent.
        if (emB.isEmpty()) so(*emA.first(), "a");
        // Repeated items pair up by position as far as both sides go. With two in a and one in b,
        // `ambos` gets one pair and `vezes` is then told 2 and 1.
        for (qsizetype i = 0; i < std::min(emA.size(), emB.size()); ++i) ambos(*emA[i], *emB[i]);
        if (!emB.isEmpty() && emA.size() != emB.size()) vezes(*emA.first(), emA.size(), emB.size());
    }
    // What only b holds comes last, in b's own order.
    for (const T& y : b)
        if (!deA.contains(chave(y))) so(y, "b");
}

// Names and columns never repeat within a table.
template <class T, class K, class S, class A>
void parear(const QList<T>& a, const QList<T>& b, K chave, S so, A ambos)
{
    // The callback for differing counts does nothing here, so this overload suits lists whose keys
    // are unique.
    parear(a, b, chave, so, ambos, [](const T&, qsizetype, qsizetype) {});
}

QString emAeB(const QString& emA, const QString& emB)
{
    return QStringLiteral("%1 em a, %2 em b").arg(emA, emB);
}

void compararColunas(const FormaDaTabela& a, const FormaDaTabela& b, QStringList& linhas)
{
    using C = FormaDaTabela::Coluna;
    // Both sides' lines carry a's table name, so two forms with different table names can still be
    // compared column by column.
    const auto nome = [&](const C& c) { return QStringLiteral("Coluna %1.%2: ").arg(a.nome.toLower(), c.nome.toLower()); };
    parear(
        a.colunas, b.colunas, [](const C& c) { return c.nome.toLower(); },
        [&](const C& c, const char* lado) { linhas << nome(c) + QStringLiteral("só em ") + QLatin1String(lado); },
        [&](const C& x, const C& y) {
            // Compared as exact text, which relies on both sides having been put in lower case and
            // in the short type names when the forms were built.
            if (x.tipo != y.tipo) linhas << nome(x) + QLatin1String("tipo ") + emAeB(x.tipo, y.tipo);
            const auto nulidade = [](const C& c) { return c.naoNulo ? QStringLiteral("NOT NULL") : QStringLiteral("NULL"); };
            if (x.naoNulo != y.naoNulo) linhas << nome(x) + emAeB(nulidade(x), nulidade(y));
            const auto padrao = [](const C& c) { return c.padrao.isEmpty() ? QStringLiteral("nenhum") : c.padrao; };
            // Defaults were normalised when the forms were built, so a cast added by PostgreSQL
            // makes no difference here. Letter case does count: 'n' and 'N' are different
            // defaults.
            if (x.padrao != y.padrao) linhas << nome(x) + QStringLiteral("padrão ") + emAeB(padrao(x), padrao(y));
        });
}

// Indexes are matched by name, so a renamed index shows up as two lines, one for each side, even
// when its columns are the same.
void compararIndices(const FormaDaTabela& a, const FormaDaTabela& b, QStringList& linhas)
{
    using I = FormaDaTabela::Indice;
    const auto nome = [&](const I& i) { return QStringLiteral("Índice %1.%2: ").arg(a.nome.toLower(), i.nome.toLower()); };
    const auto unico = [](const I& i) { return i.unico ? QStringLiteral("único") : QStringLiteral("não único"); };
    parear(
        a.indices, b.indices, [](const I& i) { return i.nome.toLower(); },
        [&](const I& i, const char* lado) { linhas << nome(i) + QStringLiteral("só em ") + QLatin1String(lado); },
        [&](const I& x, const I& y) {
            // The order of the columns counts: (a, b) against (b, a) is a difference.
            if (!FormaDaTabela::mesmosNomes(x.colunas, y.colunas))
                linhas << nome(x) + QLatin1String("colunas ") + emAeB(listaEntre(x.colunas), listaEntre(y.colunas));
            if (x.unico != y.unico) linhas << nome(x) + emAeB(unico(x), unico(y));
        });
}

void compararEstrangeiras(const FormaDaTabela& a, const FormaDaTabela& b, EsquemaNoBanco::Comparacao comparacao,
                          QStringList& linhas)
{
    using E = FormaDaTabela::Estrangeira;
    const auto nome = [&](const E& e) {
        return QStringLiteral("Estrangeira %1 %2: ").arg(a.nome.toLower(), listaEntre(e.colunas));
    };
    const auto validade = [](const E& e) { return e.validada ? QStringLiteral("validada") : QStringLiteral("NOT VALID"); };
    parear(
        a.estrangeiras, b.estrangeiras, chaveDaEstrangeira,
        [&](const E& e, const char* lado) { linhas << nome(e) + QStringLiteral("só em ") + QLatin1String(lado); },
        [&](const E& x, const E& y) {
            // The parent is not part of the matching key, so a foreign key moved to another parent
            // gives one "pai" line instead of a missing key on each side.
            if (!mesmoPai(x, y)) linhas << nome(x) + QLatin1String("pai ") + emAeB(oPai(x), oPai(y));
            // Forms from SQLite or from a declaration hold true here, so a difference can arise
            // only when at least one side was read from PostgreSQL.
            if (comparacao == EsquemaNoBanco::Comparacao::Completa && x.validada != y.validada)
                linhas << nome(x) + emAeB(validade(x), validade(y));
        },
        [&](const E& x, qsizetype emA, qsizetype emB) {
            // Reached when both sides hold the key but not equally often: twice in a and once in b
            // reads "2 vezes em a, 1 vezes em b".
            linhas << nome(x) + emAeB(QStringLiteral("%1 vezes").arg(emA), QStringLiteral("%1 vezes").arg(emB));
        });
}

// Compares everything below the table's name. The lines come in a fixed order: columns, primary
// key, indexes, foreign keys, fill factor.
void compararTabelas(const FormaDaTabela& a, const FormaDaTabela& b, EsquemaNoBanco::Comparacao comparacao,
                     QStringList& linhas)
{
    compararColunas(a, b, linhas);
    const QString daChave = QStringLiteral("Chave primária de %1: ").arg(a.nome.toLower());
    if (!FormaDaTabela::mesmosNomes(a.chave, b.chave)) linhas << daChave + emAeB(listaEntre(a.chave), listaEntre(b.chave));
    const auto nomeDaChave = [](const FormaDaTabela& t) {
        return t.nomeDaChave.isEmpty() ? QStringLiteral("sem nome") : t.nomeDaChave.toLower();
    };
    // Names are compared only when both sides have a key. If one side has none, the column line
    // above has already told the difference.
    const bool ambasComChave = !a.chave.isEmpty() && !b.chave.isEmpty();
    if (comparacao == EsquemaNoBanco::Comparacao::Completa && ambasComChave && nomeDaChave(a) != nomeDaChave(b))
        linhas << daChave + QLatin1String("nome ") + emAeB(nomeDaChave(a), nomeDaChave(b));
    compararIndices(a, b, linhas);
    compararEstrangeiras(a, b, comparacao, linhas);
    const auto fator = [](const FormaDaTabela& t) {
        return t.fatorDePreenchimento == 0 ? QStringLiteral("o do motor") : QString::number(t.fatorDePreenchimento);
    };
    // The stored numbers are compared as they are, so an engine default (0) differs from any
    // factor set explicitly, even one equal to that default.
    if (comparacao == EsquemaNoBanco::Comparacao::Completa && a.fatorDePreenchimento != b.fatorDePreenchimento)
        linhas << QStringLiteral("Tabela %1: fator de preenchimento ").arg(a.nome.toLower()) + emAeB(fator(a), fator(b));
}

// A value with its kind, so that 1 and '1' differ and Null is none of them.
QString valorNoRetrato(const Variant& v)
{
    // Other values contain a colon after their kind and this text has none, so a Null cannot be
    // taken for a string that holds the same character.
    if (v.ehNull()) return QStringLiteral("\x01");
    return QString::number(static_cast<int>(v.tipo())) + QLatin1Char(':') + v.paraString();
}

// Digests one table by writing each row as text, sorting the texts and hashing them together. The
// whole table is held in memory as text meanwhile, which matters for large tables.
QString retratoDaTabela(db::Connection& conexao, const QString& tabela)
{
    // The name is joined into the SQL text because a table name cannot be a bound parameter. A
    // name with a space, a quote or a dot is refused before the query, so a schema-qualified name
    // is not accepted either.
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!simples.match(tabela).hasMatch())
        throw Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("Nome de tabela inválido: %1").arg(tabela));
    db::Recordset rs;
    rs.Open(QLatin1String("SELECT * FROM ") + tabela, &conexao, db::adOpenStatic, db::adLockReadOnly);
    QMap<QString, int> colunas;  // by lower-case name, so the stored order does not count
    for (int i = 0; i < rs.FieldCount(); ++i) colunas.insert(rs.Fields(i).Name().toLower(), i);
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        // The map runs through the names alphabetically, so a table stored as (B, A) and one
        // stored as (A, B) give the same text for the same values. The name goes in too, so a
        // renamed column changes the digest.
        for (auto c = colunas.cbegin(); c != colunas.cend(); ++c)
            valores << c.key() + QLatin1Char('=') + valorNoRetrato(rs.Fields(c.value()).Value());
        linhas << valores.join(QChar(0x1F));
    }
    // Sorting makes the digest independent of the order in which the engine returns rows. Equal
    // rows all stay in the list, so a lost duplicate still changes both the count and the digest.
    linhas.sort();
    const QByteArray resumo = QCryptographicHash::hash(linhas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Md5);
    return QStringLiteral("%1: %2 linhas, %3").arg(tabela, QString::number(linhas.size()), QLatin1String(resumo.toHex()));
}

}  // namespace

// Returns the form stored under the name, adding an empty one at first sight. The form keeps the
// spelling of that first call, while the map's key is in lower case. The PostgreSQL read calls
// this for each row, so rows of different kinds meet in the same form.
FormaDaTabela& EsquemaNoBanco::incluir(const QString& nome)
{
    auto t = m_tabelas.find(nome.toLower());
    if (t == m_tabelas.end()) t = m_tabelas.insert(nome.toLower(), FormaDaTabela{nome, {}, {}, {}, {}, {}, 0});
    return *t;
}

EsquemaNoBanco EsquemaNoBanco::ler(db::Connection& conexao)
{
    return relancarComFonte("EsquemaNoBanco", "ler", [&] { return lerFiltrado(conexao, QString()); });
}

// The filter goes in lower case because both queries compare it with the lowered table name. The
// form is returned as a copy, since the schema it was read into ends with the call; a table the
// database lacks gives nullopt.
std::optional<FormaDaTabela> EsquemaNoBanco::lerTabela(db::Connection& conexao, const QString& tabela)
{
    return relancarComFonte("EsquemaNoBanco", "lerTabela", [&]() -> std::optional<FormaDaTabela> {
        const EsquemaNoBanco lido = lerFiltrado(conexao, tabela.toLower());
        const FormaDaTabela* forma = lido.tabela(tabela);
        return forma ? std::optional<FormaDaTabela>(*forma) : std::nullopt;
    });
}

EsquemaNoBanco EsquemaNoBanco::lerFiltrado(db::Connection& conexao, const QString& filtro)
{
    EsquemaNoBanco esquema;
    // Any engine other than SQLite is read through PostgreSQL's catalogue.
    if (conexao.motor() == db::Motor::SQLite) esquema.lerSQLite(conexao, filtro);
    else esquema.lerPostgreSQL(conexao, filtro);
    return esquema;
}

void EsquemaNoBanco::lerSQLite(db::Connection& conexao, const QString& filtro)
{
    // The filter is bound twice because the query names it in two "?" marks.
    LinhasDoMotor::paraCada(conexao, QLatin1String(tabelasSQLite), {Variant(filtro), Variant(filtro)}, [&](db::Recordset& rs) {
        FormaDaTabela& t = incluir(texto(rs, "Nm_Tabela"));
        lerTabelaSQLite(conexao, t, texto(rs, "Ds_Criacao"));
    });
}

void EsquemaNoBanco::lerTabelaSQLite(db::Connection& conexao, FormaDaTabela& t, const QString& criacao)
{
    // table_xinfo lists columns in table order, while its pk field gives the place in the key,
    // from 1, or 0 outside it. With columns A, B and PRIMARY KEY (B, A), A has pk 2 and B has pk
    // 1; the map sorts them back to B, A.
    QMap<int, QString> chave;  // by position in the key
    // table_xinfo lists the generated columns too (hidden 2 virtual, 3 stored).
    LinhasDoMotor::paraCadaDoPragma(conexao, "table_xinfo", t.nome, [&](db::Recordset& rs) {
        const int oculta = rs.valor(QStringLiteral("hidden")).paraLong();
        // A value of 1 marks a virtual table's hidden column, which is not part of the layout.
        if (oculta == 1) return;
        t.colunas.append({texto(rs, "name"), texto(rs, "type").toLower(), verdade(rs, "notnull"),
                          FormaDaTabela::padraoNormalizado(texto(rs, "dflt_value")), oculta >= 2});
        if (const int posicao = rs.valor(QStringLiteral("pk")).paraLong()) chave.insert(posicao, texto(rs, "name"));
    });
    t.chave = chave.values();
    LinhasDoMotor::paraCadaDoPragma(conexao, "index_list", t.nome, [&](db::Recordset& rs) {
        // The index SQLite makes for a primary key is left out, as the key is already held in
        // `chave`. Those made for UNIQUE constraints stay.
        if (texto(rs, "origin") != QLatin1String("pk")) t.indices.append({texto(rs, "name"), verdade(rs, "unique"), {}});
    });
    // Gives the indexes an order by name, as the PostgreSQL query also does.
    std::sort(t.indices.begin(), t.indices.end(), [](const auto& x, const auto& y) { return x.nome < y.nome; });
    for (FormaDaTabela::Indice& i : t.indices)
        LinhasDoMotor::paraCadaDoPragma(conexao, "index_info", i.nome,
                                        [&](db::Recordset& rs) { i.colunas << texto(rs, "name"); });
    const QMap<QString, QString> nomes = nomesDasEstrangeiras(criacao);
    // SQLite numbers foreign keys from 0, so -1 makes the first row start a new entry.
    int anterior = -1;
    LinhasDoMotor::paraCadaDoPragma(conexao, "foreign_key_list", t.nome, [&](db::Recordset& rs) {
        const int id = rs.valor(QStringLiteral("id")).paraLong();
        if (id != anterior) t.estrangeiras.append({{}, {}, texto(rs, "table"), {}, true});
        anterior = id;
        FormaDaTabela::Estrangeira& e = t.estrangeiras.last();
        e.colunas << texto(rs, "from");
        e.colunasPai << texto(rs, "to");
        // Looked up again after each column, and the last result stands. For a key on (a, b), the
        // first row asks for "a>pai" and the second for "a,b>pai", the full list under which the
        // name was stored. An unnamed key ends with an empty name.
        e.nome = nomes.value(chaveDaEstrangeira(e) + QLatin1Char('>') + e.tabelaPai.toLower());
    });
}

void EsquemaNoBanco::lerPostgreSQL(db::Connection& conexao, const QString& filtro)
{
    // The schema is put into the query as SQL text; only the table filter is bound.
    LinhasDoMotor::paraCada(conexao, QLatin1String(partesPostgreSQL).arg(db::EsquemasDaEstacao::doCaminho()),
                            {Variant(filtro), Variant(filtro)},
                            [&](db::Recordset& rs) {
                                FormaDaTabela& t = incluir(texto(rs, "Nm_Tabela"));
                                // The rows come sorted by kind, so all tables' columns arrive
                                // before the first index row. A new kind in the query needs its
                                // own case here, because the default branch takes whatever remains
                                // as a fill factor.
                                switch (rs.valor(QStringLiteral("No_Parte")).paraLong()) {
                                case 0: return lerColunaPostgreSQL(t, rs);
                                case 1: return lerIndicePostgreSQL(t, rs);
                                case 2: return lerEstrangeiraPostgreSQL(t, rs);
                                // The option arrives as text, such as "90". A table without the
                                // option has no such row and keeps 0.
                                default: t.fatorDePreenchimento = texto(rs, "Ds_Texto").toInt(); return;
                                }
                            });
}

EsquemaNoBanco EsquemaNoBanco::doCatalogo(const Catalogo& catalogo, db::Motor motor)
{
    EsquemaNoBanco esquema;
    // Each declared form replaces the empty one that incluir adds. The map sorts by name, so the
    // creation order is not kept in the result.
    for (const Tabela* t : catalogo.ordemDeCriacao()) esquema.incluir(t->nome()) = FormaDaTabela::daDeclaracao(*t, motor);
    return esquema;
}

// The pointer leads into this object's map: it is null for an unknown table and must not outlive
// the object or a change to it.
const FormaDaTabela* EsquemaNoBanco::tabela(const QString& nome) const
{
    const auto t = m_tabelas.constFind(nome.toLower());
    return t == m_tabelas.cend() ? nullptr : &*t;
}

QStringList EsquemaNoBanco::diferencas(const EsquemaNoBanco& a, const EsquemaNoBanco& b, Comparacao comparacao)
{
    QStringList linhas;
    parear(
        a.tabelas(), b.tabelas(), [](const FormaDaTabela& t) { return t.nome.toLower(); },
        [&](const FormaDaTabela& t, const char* lado) {
            linhas << QStringLiteral("Tabela %1: só em %2").arg(t.nome.toLower(), QLatin1String(lado));
        },
        [&](const FormaDaTabela& x, const FormaDaTabela& y) { compararTabelas(x, y, comparacao, linhas); });
    return linhas;
}

// The two table names are not compared, and the lines carry a's name, so a table can be checked
// against a form that has another name.
QStringList EsquemaNoBanco::diferencas(const FormaDaTabela& a, const FormaDaTabela& b, Comparacao comparacao)
{
    QStringList linhas;
    compararTabelas(a, b, comparacao, linhas);
    return linhas;
}

QStringList EsquemaNoBanco::retratoDasLinhas(db::Connection& conexao, const QStringList& tabelas)
{
    return relancarComFonte("EsquemaNoBanco", "retratoDasLinhas", [&] {
        QStringList retrato;
        // The lines follow the order of the names given. An invalid name throws, and no partial
        // list is returned.
        for (const QString& t : tabelas) retrato << retratoDaTabela(conexao, t);
        return retrato;
    });
}
