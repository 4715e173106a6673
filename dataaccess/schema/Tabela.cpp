/*
 * Chained calls gather a table's declaration in memory, and the const methods turn it into SQL
 * text that they return without running it. Creation starts from the CREATE TABLE with its keys
 * inside and then adds the indexes. Reference rows become either plain INSERTs or guarded ones
 * that test for the row itself and for its parents. Both kinds write values through the same
 * literal form, which the parent test also reads. Parent columns left out of a foreign key must be
 * filled in before any SQL that names them is built.
 */
#include "Tabela.h"

#include "Connection.h"
#include "FormaDaTabela.h"

namespace {

// Starts with a space so that callers can append it straight to a name or keyword: {"a", "b"}
// gives " (a, b)". The items go in as they are, unquoted, so column definitions and finished
// literals can be passed as well as names.
QString lista(const QStringList& nomes)
{
    return QLatin1String(" (") + nomes.join(QLatin1String(", ")) + QLatin1Char(')');
}

// A value as the INSERT writes it: text quoted with its quotes doubled,
// Null as NULL, a whole number as its digits.
QString literal(const Variant& v)
{
    if (v.ehNull())
        return QStringLiteral("NULL");
    // Doubling keeps a quote inside the text from ending the literal: D'Avila becomes 'D''Avila'.
    if (v.tipo() == VarType::String)
        return QLatin1Char('\'') + v.paraString().replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    return v.paraString();
}

}  // namespace

Tabela& Tabela::coluna(const QString& nome, TipoColuna tipo, Nulidade nulidade, const QString& padrao)
{
    m_colunas.append({nome, tipo, nulidade == Nulidade::Anulavel, padrao});
    return *this;
}

// A second call replaces the key rather than extending it.
Tabela& Tabela::chave(const QStringList& colunas)
{
    m_chave = colunas;
    return *this;
}

// Reaches only the columns declared so far, so it must come after them in the chain; a name that
// matches none is passed over.
Tabela& Tabela::naoNulas(const QStringList& colunas)
{
    for (Coluna& c : m_colunas)
        if (colunas.contains(c.nome, Qt::CaseInsensitive)) c.anulavel = false;
    return *this;
}

Tabela& Tabela::indice(const QString& nome, const QStringList& colunas)
{
    m_indices.append({nome, colunas, false});
    return *this;
}

Tabela& Tabela::indiceUnico(const QString& nome, const QStringList& colunas)
{
    m_indices.append({nome, colunas, true});
    return *this;
}

Tabela& Tabela::estrangeira(const QString& nome, const QStringList& colunas, const QString& tabelaPai,
                            const QStringList& colunasPai)
{
    m_estrangeiras.append({nome, colunas, tabelaPai, colunasPai});
    return *this;
}

// Each row needs a value for every column, because the guarded inserts look values up by column
// position. A second call replaces both columns and rows.
Tabela& Tabela::linhasIniciais(const QStringList& colunas, const QList<QList<Variant>>& linhas)
{
    m_colunasIniciais = colunas;
    m_linhasIniciais = linhas;
    return *this;
}

QStringList Tabela::insercoesIniciais() const
{
    QStringList comandos;
    for (const QList<Variant>& linha : m_linhasIniciais) {
        QStringList valores;
        for (const Variant& v : linha) valores << literal(v);
        comandos << QLatin1String("INSERT INTO ") + m_nome + lista(m_colunasIniciais) + QLatin1String(" VALUES") +
                        lista(valores);
    }
    return comandos;
}

Tabela& Tabela::linhaIdentificadaPor(const QStringList& colunas)
{
    m_identificamAsLinhas = colunas;
    return *this;
}

Tabela& Tabela::fatorDePreenchimento(int percentual)
{
    m_fatorDePreenchimento = percentual;
    return *this;
}

// Adds to the names of earlier calls, where the other list setters replace theirs.
Tabela& Tabela::retirados(const QStringList& nomes)
{
    m_retirados += nomes;
    return *this;
}

QStringList Tabela::insercoesDasLinhasAusentes() const
{
    // Positions in the inserted columns, which serve for both the name and the value; an
    // identifying column the rows do not supply is left out.
    QList<qsizetype> daChave;
    for (const QString& c : m_identificamAsLinhas.isEmpty() ? m_chave : m_identificamAsLinhas)
        if (const qsizetype i = m_colunasIniciais.indexOf(c, Qt::CaseInsensitive); i >= 0) daChave << i;
    // Without an identifying column the whole row is compared, since an empty WHERE would not be
    // valid SQL.
    if (daChave.isEmpty())
        for (qsizetype i = 0; i < m_colunasIniciais.size(); ++i) daChave << i;
    QStringList comandos;
    for (const QList<Variant>& linha : m_linhasIniciais) {
        QStringList valores, condicoes;
        for (const Variant& v : linha) valores << literal(v);
        for (const qsizetype i : daChave) condicoes << m_colunasIniciais[i] + QLatin1String(" = ") + valores[i];
        // For the key (Cd_PessoaUsuaria, Cd_ZAV) and the row 1, 1, 'CAIXA 1', this gives SELECT 1,
        // 1, 'CAIXA 1' WHERE NOT EXISTS (SELECT 1 FROM ZAV WHERE Cd_PessoaUsuaria = 1 AND Cd_ZAV =
        // 1).
        QString sql = QLatin1String("INSERT INTO ") + m_nome + lista(m_colunasIniciais) + QLatin1String(" SELECT ") +
                      valores.join(QLatin1String(", ")) + QLatin1String(" WHERE NOT EXISTS (SELECT 1 FROM ") + m_nome +
                      QLatin1String(" WHERE ") + condicoes.join(QLatin1String(" AND ")) + QLatin1Char(')');
        for (const QString& pai : paisDaLinha(valores)) sql += QLatin1String(" AND EXISTS (") + pai + QLatin1Char(')');
        comandos << sql;
    }
    return comandos;
}

QStringList Tabela::paisDaLinha(const QStringList& valores) const
{
    QStringList consultas;
    for (const Estrangeira& e : m_estrangeiras) {
        // A row may name itself as its parent.
        if (e.tabelaPai.compare(m_nome, Qt::CaseInsensitive) == 0)
            continue;
        QStringList condicoes;
        for (qsizetype k = 0; k < e.colunas.size(); ++k) {
            // A key the row leaves out, or leaves NULL, names no parent.
            const qsizetype i = m_colunasIniciais.indexOf(e.colunas[k], Qt::CaseInsensitive);
            // The bare word can only be a null, as the text NULL arrives here within quotes.
            if (i < 0 || valores[i] == QLatin1String("NULL")) {
                // Drops the conditions already gathered too, so a composite key that is partly
                // null asks for no parent at all.
                condicoes.clear();
                break;
            }
            condicoes << e.colunasPai[k] + QLatin1String(" = ") + valores[i];
        }
        if (!condicoes.isEmpty())
            consultas << QLatin1String("SELECT 1 FROM ") + e.tabelaPai + QLatin1String(" WHERE ") +
                             condicoes.join(QLatin1String(" AND "));
    }
    return consultas;
}

// The pointer leads into the table's own column list, so declaring another column may invalidate
// it.
const Coluna* Tabela::achar(const QString& coluna) const
{
    for (const Coluna& c : m_colunas)
        if (c.nome.compare(coluna, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// The table comes first because its indexes need it to exist.
QStringList Tabela::ddl(db::Motor motor) const
{
    QStringList comandos{criacao(motor)};
    for (const Indice& i : m_indices) comandos << criacaoDoIndice(i);
    return comandos;
}

QString Tabela::criacaoDoIndice(const Indice& i, bool seAusente) const
{
    return (i.unico ? QLatin1String("CREATE UNIQUE INDEX ") : QLatin1String("CREATE INDEX ")) +
           (seAusente ? QLatin1String("IF NOT EXISTS ") : QLatin1String()) + i.nome + QLatin1String(" ON ") + m_nome +
           lista(i.colunas);
}

QString Tabela::criacao(db::Motor motor) const
{
    QStringList partes;
    for (const Coluna& c : m_colunas) partes << c.ddl(motor);
    if (!m_chave.isEmpty()) partes << QLatin1String("PRIMARY KEY") + lista(m_chave);
    // With the foreign keys inside the CREATE TABLE, PostgreSQL needs every other parent table to
    // exist before this one is created.
    for (const Estrangeira& e : m_estrangeiras)
        partes << QLatin1String("CONSTRAINT ") + e.nome + QLatin1String(" FOREIGN KEY") + lista(e.colunas) +
                      QLatin1String(" REFERENCES ") + e.tabelaPai + lista(e.colunasPai);
    return QLatin1String("CREATE TABLE ") + m_nome + lista(partes) +
           FormaDaTabela::clausulaDePreenchimento(motor == db::Motor::SQLite ? 0 : m_fatorDePreenchimento);
}
