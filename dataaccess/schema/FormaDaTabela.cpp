/*
 * Turns a table declaration into the form an engine would hold, brings type and default texts to
 * one spelling, and writes the form back as CREATE TABLE and CREATE INDEX statements. daDeclaracao
 * normalises defaults as it fills the form, so the result can be compared as text with one read
 * from a database. The functions that write SQL only build text from the fields; running it is
 * left to the caller.
 */
#include "FormaDaTabela.h"

#include "Connection.h"
#include "Tabela.h"

#include <QRegularExpression>

namespace {

QString lista(const QStringList& nomes)
{
    return QLatin1String(" (") + nomes.join(QLatin1String(", ")) + QLatin1Char(')');
}

// One template serves the const and non-const `coluna`, with the constness taken from the list.
// The pointer leads into that list, so adding or removing columns can invalidate it.
template <class C>
auto acharColuna(C& colunas, const QString& nome) -> decltype(&colunas[0])
{
    for (auto& c : colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

bool nomeEm(const QStringList& nomes, const QString& nome)
{
    return nomes.contains(nome, Qt::CaseInsensitive);
}

}  // namespace

QString FormaDaTabela::padraoNormalizado(const QString& padrao)
{
    // Matches only a whole default made of one quoted literal and a cast, with an optional
    // precision. Anything else, such as now() or a bare 5, is returned trimmed but otherwise
    // unchanged.
    static const QRegularExpression comConversao(
        QStringLiteral("^'((?:[^']|'')*)'::([a-z ]+)(\\([0-9, ]+\\))?$"));
    static const QRegularExpression numerico(QStringLiteral("^(integer|smallint|bigint|numeric|double precision|real)$"));
    const QString texto = padrao.trimmed();
    const QRegularExpressionMatch m = comConversao.match(texto);
    if (!m.hasMatch()) return texto;
    // A cast to a number loses its quotes: "'0'::numeric(19,4)" becomes 0. Other types keep them,
    // and doubled quotes stay doubled, so "'a''b'::text" becomes 'a''b'.
    if (numerico.match(m.captured(2)).hasMatch()) return m.captured(1);
    return QLatin1Char('\'') + m.captured(1) + QLatin1Char('\'');
}

QString FormaDaTabela::tipoNormalizado(const QString& tipo)
{
    QString t = tipo.trimmed().toLower();
    t.replace(QLatin1String(" without time zone"), QString());
    // Must run before the next replacement, which would otherwise turn "character varying(40)"
    // into "char varying(40)". A plain "character(2)" is left for it and becomes "char(2)".
    t.replace(QLatin1String("character varying"), QLatin1String("varchar"));
    t.replace(QRegularExpression(QStringLiteral("^character\\b")), QStringLiteral("char"));
    return t;
}

// Compares position by position, so (a, b) and (b, a) are not the same.
bool FormaDaTabela::mesmosNomes(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0) return false;
    return true;
}

FormaDaTabela FormaDaTabela::daDeclaracao(const Tabela& tabela, db::Motor motor)
{
    FormaDaTabela forma{tabela.nome(), {}, tabela.chavePrimaria(), {}, {}, {}, 0};
    if (!forma.chave.isEmpty()) forma.nomeDaChave = nomeDaChaveNova(tabela.nome(), motor);
    if (motor != db::Motor::SQLite) forma.fatorDePreenchimento = tabela.fatorDePreenchimento();
    // The leading :: picks the declaration's column type; a bare Coluna would mean the struct
    // nested in this form.
    for (const ::Coluna& c : tabela.colunas())
        forma.colunas.append({c.nome, c.tipo.ddl(motor).toLower(), !c.anulavel || nomeEm(forma.chave, c.nome),
                              padraoNormalizado(c.padrao)});
    for (const Tabela::Indice& i : tabela.indices()) forma.indices.append({i.nome, i.unico, i.colunas});
    for (const Tabela::Estrangeira& e : tabela.estrangeiras())
        forma.estrangeiras.append({e.nome, e.colunas, e.tabelaPai, e.colunasPai, true});
    return forma;
}

// PostgreSQL names an unnamed key after its table, SQLite keeps no name.
QString FormaDaTabela::nomeDaChaveNova(const QString& tabela, db::Motor motor)
{
    // For example, Parametro gives "parametro_pkey" on PostgreSQL.
    return motor == db::Motor::SQLite ? QString() : tabela.toLower() + QLatin1String("_pkey");
}

FormaDaTabela::Coluna* FormaDaTabela::coluna(const QString& nome)
{
    return acharColuna(colunas, nome);
}

const FormaDaTabela::Coluna* FormaDaTabela::coluna(const QString& nome) const
{
    return acharColuna(colunas, nome);
}

bool FormaDaTabela::colunaRestrita(const QString& nome) const
{
    bool restrita = nomeEm(chave, nome);
    for (const Indice& i : indices) restrita = restrita || nomeEm(i.colunas, nome);
    for (const Estrangeira& e : estrangeiras) restrita = restrita || nomeEm(e.colunas, nome);
    return restrita;
}

QString FormaDaTabela::criacao(const QString& nomeNaCriacao, const QStringList& outras) const
{
    QStringList partes;
    for (const Coluna& c : colunas) {
        // A generated column is skipped because the form does not hold its expression; the caller
        // passes its full definition in `outras`.
        if (c.gerada) continue;
        QString linha = c.nome + QLatin1Char(' ') + c.tipo;
        if (c.naoNulo) linha += QLatin1String(" NOT NULL");
        if (!c.padrao.isEmpty()) linha += QLatin1String(" DEFAULT ") + c.padrao;
        partes << linha;
    }
    // Further columns go in before the key and foreign keys, since SQLite expects table
    // constraints after the last column.
    partes += outras;
    // The key is written without a constraint name, so PostgreSQL names it after the table being
    // created.
    if (!chave.isEmpty()) partes << QLatin1String("PRIMARY KEY") + lista(chave);
    for (const Estrangeira& e : estrangeiras)
        partes << (e.nome.isEmpty() ? QString() : QLatin1String("CONSTRAINT ") + e.nome + QLatin1Char(' ')) +
                      QLatin1String("FOREIGN KEY") + lista(e.colunas) + QLatin1String(" REFERENCES ") + e.tabelaPai +
                      lista(e.colunasPai);
    // A table T with Id int NOT NULL as its key and fill factor 90 gives "CREATE TABLE T (Id int
    // NOT NULL, PRIMARY KEY (Id)) WITH (fillfactor = 90)".
    return QLatin1String("CREATE TABLE ") + (nomeNaCriacao.isEmpty() ? nome : nomeNaCriacao) + lista(partes) +
           clausulaDePreenchimento(fatorDePreenchimento);
}

QString FormaDaTabela::clausulaDePreenchimento(int fator)
{
    return fator == 0 ? QString() : QStringLiteral(" WITH (fillfactor = %1)").arg(fator);
}

QString FormaDaTabela::criacaoDoIndice(const Indice& i) const
{
    // The index is put on the form's own name, not on a temporary one given to `criacao`.
    return (i.unico ? QLatin1String("CREATE UNIQUE INDEX ") : QLatin1String("CREATE INDEX ")) + i.nome +
           QLatin1String(" ON ") + nome + lista(i.colunas);
}
