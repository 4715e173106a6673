#include "TextoSql.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace db {

namespace {

struct Token {
    // Ilegivel: a quoting the reader does not follow (a dollar quote, a
    // nested comment, an escape string); what comes after it is a guess.
    enum Tipo { Palavra, Literal, Simbolo, Ilegivel } tipo;
    QString texto;
    qsizetype inicio;
    int profundidade;  // parentheses around the token

    bool eh(const char* palavra) const
    {
        return tipo == Palavra && texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    }
    bool ehSimbolo(char c) const { return tipo == Simbolo && texto == QLatin1Char(c); }
    // The name without its schema: "pg_catalog.set_config" is set_config.
    QString nome() const { return texto.mid(texto.lastIndexOf(QLatin1Char('.')) + 1).toLower(); }
    // The schema a qualified name gives, empty when it gives none.
    QString esquema() const
    {
        const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
        return ponto < 0 ? QString() : texto.left(ponto).toLower();
    }
};

bool caractereDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('$')
           || c == QLatin1Char('#');
}

// The end of a quoted run starting at i (the quote doubled inside stays in).
qsizetype fimCitado(const QString& sql, qsizetype i, QChar fecho)
{
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != fecho)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == fecho && fecho != QLatin1Char(']'))
            ++i;
        else
            return i + 1;
    }
    return sql.size();
}

// The end of a comment starting at i, or i when none starts there.
qsizetype fimComentario(const QString& sql, qsizetype i)
{
    if (sql.mid(i, 2) == QLatin1String("--")) {
        const qsizetype n = sql.indexOf(QLatin1Char('\n'), i);
        const qsizetype r = sql.indexOf(QLatin1Char('\r'), i);
        const qsizetype fim = n < 0 ? r : (r < 0 ? n : qMin(n, r));
        return fim < 0 ? sql.size() : fim;
    }
    if (sql.mid(i, 2) == QLatin1String("/*")) {
        const qsizetype fim = sql.indexOf(QLatin1String("*/"), i + 2);
        return fim < 0 ? sql.size() : fim + 2;
    }
    return i;
}

// A PostgreSQL dollar quote opens at a name run "$tag$..." (a "$1"
// marker does not).
bool abreCitacaoEmDolar(const QString& nome)
{
    static const QRegularExpression abertura(QStringLiteral("^\\$([A-Za-z_][A-Za-z0-9_]*)?\\$"));
    return nome.startsWith(QLatin1Char('$')) && abertura.match(nome).hasMatch();
}

// Whether a comment from i to fim holds a comment opening: PostgreSQL nests
// them, this reader ends at the first close.
bool comentarioAninhado(const QString& sql, qsizetype i, qsizetype fim)
{
    return sql.mid(i, 2) == QLatin1String("/*") && sql.mid(i + 2, fim - i - 2).contains(QLatin1String("/*"));
}

// The first `maximo` tokens of the text, or all of them.
std::vector<Token> tokens(const QString& sql, size_t maximo = SIZE_MAX)
{
    std::vector<Token> lista;
    int profundidade = 0;
    qsizetype i = 0;
    while (i < sql.size() && lista.size() < maximo) {
        const QChar c = sql[i];
        const qsizetype aposComentario = fimComentario(sql, i);
        if (c.isSpace() || aposComentario != i) {
            if (comentarioAninhado(sql, i, aposComentario))
                lista.push_back({Token::Ilegivel, sql.mid(i, aposComentario - i), i, profundidade});
            i = c.isSpace() ? i + 1 : aposComentario;
            continue;
        }
        const qsizetype inicio = i;
        if (c == QLatin1Char('\'')) {
            i = fimCitado(sql, i, c);
            // E'...' takes backslash escapes: \' does not end it there.
            const bool comEscapes = !lista.empty() && lista.back().eh("e") && lista.back().inicio + 1 == inicio;
            const QString literal = sql.mid(inicio, i - inicio);
            const bool ilegivel = comEscapes && literal.contains(QLatin1Char('\\'));
            lista.push_back({ilegivel ? Token::Ilegivel : Token::Literal, literal, inicio, profundidade});
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            i = fimCitado(sql, i, c == QLatin1Char('[') ? QLatin1Char(']') : c);
            lista.push_back({Token::Palavra, sql.mid(inicio + 1, i - inicio - 2), inicio, profundidade});
        } else if (caractereDeNome(c)) {
            while (i < sql.size() && caractereDeNome(sql[i]))
                ++i;
            const QString nome = sql.mid(inicio, i - inicio);
            lista.push_back({abreCitacaoEmDolar(nome) ? Token::Ilegivel : Token::Palavra, nome, inicio, profundidade});
        } else {
            if (c == QLatin1Char(')'))
                --profundidade;
            lista.push_back({Token::Simbolo, QString(c), inicio, profundidade});
            if (c == QLatin1Char('('))
                ++profundidade;
            ++i;
        }
    }
    return lista;
}

bool palavraReservada(const Token& t)
{
    static const QSet<QString> reservadas = {
        QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("group"), QStringLiteral("having"),
        QStringLiteral("limit"), QStringLiteral("offset"), QStringLiteral("union"), QStringLiteral("join"),
        QStringLiteral("inner"), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("full"),
        QStringLiteral("cross"), QStringLiteral("natural"), QStringLiteral("on"), QStringLiteral("for"),
        QStringLiteral("except"), QStringLiteral("intersect"), QStringLiteral("window"),
    };
    return t.tipo == Token::Palavra && reservadas.contains(t.texto.toLower());
}

// Skips an optional "[AS] alias" after a table at position i.
size_t aposAlias(const std::vector<Token>& t, size_t i)
{
    if (i < t.size() && t[i].eh("as"))
        ++i;
    if (i < t.size() && t[i].tipo == Token::Palavra && !palavraReservada(t[i]))
        ++i;
    return i;
}

bool abreCom(const std::vector<Token>& t, std::initializer_list<const char*> palavras)
{
    return !t.empty() && std::any_of(palavras.begin(), palavras.end(), [&](const char* p) { return t[0].eh(p); });
}

bool temporaria(const Token& t)
{
    return t.eh("temp") || t.eh("temporary");
}

// CREATE [OR REPLACE] [LOCAL | GLOBAL] TEMP ... at i.
bool criaTemporaria(const std::vector<Token>& t, size_t i)
{
    if (!t[i].eh("create"))
        return false;
    size_t j = i + 1;
    if (j + 1 < t.size() && t[j].eh("or") && t[j + 1].eh("replace"))
        j += 2;
    if (j < t.size() && (t[j].eh("local") || t[j].eh("global")))
        ++j;
    return j < t.size() && temporaria(t[j]);
}

// ... INTO [LOCAL | GLOBAL] TEMP at i, after whatever leads the query (an
// INSERT's or MERGE's INTO names a table).
bool guardaEmTemporaria(const std::vector<Token>& t, size_t i)
{
    if (!t[i].eh("into") || (i > 0 && (t[i - 1].eh("insert") || t[i - 1].eh("merge"))))
        return false;
    size_t j = i + 1;
    if (j < t.size() && (t[j].eh("local") || t[j].eh("global")))
        ++j;
    return j < t.size() && temporaria(t[j]);
}

// A name in the session's own schema of temporary objects (pg_temp, or
// pg_temp_N as the server names it).
bool noEsquemaTemporario(const Token& t)
{
    static const QRegularExpression temporario(QStringLiteral("^pg_temp(_[0-9]+)?$"));
    return t.tipo == Token::Palavra
           && (temporario.match(t.esquema()).hasMatch() || temporario.match(t.texto.toLower()).hasMatch());
}

// UPDATE [ONLY] pg_settings at i: each row written is a SET.
bool mudaAjustes(const std::vector<Token>& t, size_t i)
{
    if (!t[i].eh("update"))
        return false;
    size_t j = i + 1;
    if (j < t.size() && t[j].eh("only"))
        ++j;
    return j < t.size() && t[j].tipo == Token::Palavra && t[j].nome() == QLatin1String("pg_settings");
}

// The functions whose effect outlives the statement: a session-level lock
// (the transaction-level ones end with it) or a setting.
bool funcaoDaSessao(const Token& t)
{
    if (t.tipo != Token::Palavra)
        return false;
    const QString nome = t.nome();
    return nome.startsWith(QLatin1String("pg_advisory_lock")) || nome.startsWith(QLatin1String("pg_try_advisory_lock"))
           || nome == QLatin1String("set_config");
}

}  // namespace

QStringList TextoSql::instrucoes(const QString& sql)
{
    // Without a ';' anywhere the text is one statement, or none.
    if (!sql.contains(QLatin1Char(';'))) {
        const QString instrucao = sql.trimmed();
        return instrucao.isEmpty() ? QStringList() : QStringList{instrucao};
    }
    QStringList lista;
    qsizetype inicio = 0;
    auto fechar = [&](qsizetype fim) {
        const QString instrucao = sql.mid(inicio, fim - inicio).trimmed();
        if (!instrucao.isEmpty())
            lista << instrucao;
    };
    for (const Token& t : tokens(sql)) {
        if (t.ehSimbolo(';')) {
            fechar(t.inicio);
            inicio = t.inicio + 1;
        }
    }
    fechar(sql.size());
    return lista;
}

bool TextoSql::ehLeitura(const QString& sql)
{
    const QLatin1String select("select");
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    const qsizetype fim = i + select.size();
    if (QStringView(sql).mid(i, select.size()).compare(select, Qt::CaseInsensitive) != 0)
        return false;
    return fim == sql.size() || !(sql[fim].isLetterOrNumber() || sql[fim] == QLatin1Char('_'));
}

bool TextoSql::ehNomeDeTabela(const QString& fonte)
{
    const std::vector<Token> t = tokens(fonte, 2);
    return t.size() == 1 && t[0].tipo == Token::Palavra;
}

QString TextoSql::tabelaBase(const QString& sql)
{
    const std::vector<Token> t = tokens(sql);
    if (t.empty() || !t[0].eh("select"))
        return {};
    size_t i = 0;
    while (i < t.size() && !(t[i].profundidade == 0 && t[i].eh("from")))
        ++i;
    if (i + 1 >= t.size() || t[i + 1].tipo != Token::Palavra)
        return {};
    const QString tabela = t[i + 1].texto;
    const size_t depois = aposAlias(t, i + 2);
    if (depois < t.size() && !t[depois].ehSimbolo(';') && !palavraReservada(t[depois]))
        return {};
    for (size_t j = depois; j < t.size(); ++j) {
        if (t[j].profundidade == 0 && (t[j].eh("join") || t[j].eh("union") || t[j].eh("except")
                                       || t[j].eh("intersect")))
            return {};
    }
    return tabela;
}

QStringList TextoSql::tabelas(const QString& sql)
{
    const std::vector<Token> t = tokens(sql);
    QStringList lista;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].eh("join") && t[i + 1].tipo == Token::Palavra) {
            lista << t[i + 1].texto;
            continue;
        }
        if (!t[i].eh("from"))
            continue;
        // FROM a [x], b [y] ...
        size_t j = i + 1;
        while (j < t.size() && t[j].tipo == Token::Palavra && !palavraReservada(t[j])) {
            lista << t[j].texto;
            j = aposAlias(t, j + 1);
            if (j >= t.size() || !t[j].ehSimbolo(','))
                break;
            ++j;
        }
    }
    return lista;
}

int TextoSql::marcadores(const QString& sql)
{
    int n = 0;
    for (const Token& t : tokens(sql))
        n += t.ehSimbolo('?') ? 1 : 0;
    return n;
}

bool TextoSql::mudaASessao(const QString& sql)
{
    const std::vector<Token> t = tokens(sql);
    if (abreCom(t, {"set", "reset", "discard", "listen", "prepare", "declare", "do", "load"}))
        return true;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].tipo == Token::Ilegivel || criaTemporaria(t, i) || guardaEmTemporaria(t, i)
            || noEsquemaTemporario(t[i]) || mudaAjustes(t, i) || funcaoDaSessao(t[i]))
            return true;
    }
    return false;
}

bool TextoSql::soLe(const QString& sql)
{
    if (!ehLeitura(sql) || mudaASessao(sql))
        return false;
    const std::vector<Token> t = tokens(sql);
    return std::none_of(t.begin(), t.end(), [](const Token& p) { return p.eh("into"); });
}

QString TextoSql::resumo(const QString& sql)
{
    constexpr qsizetype limite = 80;
    const qsizetype aspa = sql.indexOf(QLatin1Char('\''));
    QString texto = (aspa >= 0 ? sql.left(aspa) : sql).simplified();
    const bool cortado = aspa >= 0 || texto.size() > limite;
    if (texto.size() > limite)
        texto = texto.left(limite);
    return cortado ? texto + QStringLiteral(" ...") : texto;
}

}  // namespace db
