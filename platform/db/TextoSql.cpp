#include "TextoSql.h"

#include <QSet>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace db {

namespace {

struct Token {
    enum Tipo { Palavra, Literal, Simbolo } tipo;
    QString texto;
    qsizetype inicio;
    int profundidade;  // parentheses around the token

    bool eh(const char* palavra) const
    {
        return tipo == Palavra && texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    }
    bool ehSimbolo(char c) const { return tipo == Simbolo && texto == QLatin1Char(c); }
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
            i = c.isSpace() ? i + 1 : aposComentario;
            continue;
        }
        const qsizetype inicio = i;
        if (c == QLatin1Char('\'')) {
            i = fimCitado(sql, i, c);
            lista.push_back({Token::Literal, sql.mid(inicio, i - inicio), inicio, profundidade});
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            i = fimCitado(sql, i, c == QLatin1Char('[') ? QLatin1Char(']') : c);
            lista.push_back({Token::Palavra, sql.mid(inicio + 1, i - inicio - 2), inicio, profundidade});
        } else if (caractereDeNome(c)) {
            while (i < sql.size() && caractereDeNome(sql[i]))
                ++i;
            lista.push_back({Token::Palavra, sql.mid(inicio, i - inicio), inicio, profundidade});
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

// The functions whose effect outlives the statement: a session-level lock
// (the transaction-level ones end with it) or a setting.
bool funcaoDaSessao(const Token& t)
{
    if (t.tipo != Token::Palavra)
        return false;
    const QString nome = t.texto.toLower();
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
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        // CREATE [LOCAL|GLOBAL] TEMP ..., SELECT ... INTO TEMP ...
        const bool antesDeTemporaria = t[i].eh("create") || t[i].eh("local") || t[i].eh("global")
                                       || (t[i].eh("into") && t[0].eh("select"));
        if (antesDeTemporaria && temporaria(t[i + 1]))
            return true;
    }
    return std::any_of(t.begin(), t.end(), funcaoDaSessao);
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
