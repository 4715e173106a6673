#include "TextoSql.h"
#include "Connection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace db {

namespace {

bool igual(QStringView texto, QLatin1StringView palavra)
{
    return texto.size() == palavra.size() && texto.compare(palavra, Qt::CaseInsensitive) == 0;
}

template <size_t N> bool umaDe(QStringView texto, const std::array<QLatin1StringView, N>& palavras)
{
    return std::any_of(palavras.begin(), palavras.end(), [&](QLatin1StringView p) { return igual(texto, p); });
}

// Every token is a view into the statement's text, but for a name spelled
// with Unicode escapes, which is read as what it spells.
struct Token {
    // Ilegivel: a text the reader does not look into (a dollar-quoted body,
    // a Unicode-escaped name it cannot decode or whose escape character
    // UESCAPE changes): whatever it holds may change the session.
    enum Tipo { Palavra, Literal, Simbolo, Ilegivel } tipo;
    QStringView trecho;
    qsizetype inicio;
    int profundidade;  // parentheses around the token
    QString decodificado = {};
    bool citado = false;  // a quoted name, never one of the statement's words

    QStringView texto() const { return decodificado.isNull() ? trecho : QStringView(decodificado); }
    bool eh(const char* palavra) const { return tipo == Palavra && igual(texto(), QLatin1StringView(palavra)); }
    bool ehSimbolo(char c) const { return tipo == Simbolo && trecho.front() == QLatin1Char(c); }
    // The name without its schema: "pg_catalog.set_config" is set_config.
    QStringView nome() const
    {
        const QStringView t = texto();
        return t.mid(t.lastIndexOf(QLatin1Char('.')) + 1);
    }
    // The schema a qualified name gives, empty when it gives none.
    QStringView esquema() const
    {
        const QStringView t = texto();
        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
        return ponto < 0 ? QStringView() : t.left(ponto);
    }
};

bool caractereDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('$')
           || c == QLatin1Char('#');
}

bool em(const QString& sql, qsizetype i, char a, char b)
{
    return i + 1 < sql.size() && sql[i] == QLatin1Char(a) && sql[i + 1] == QLatin1Char(b);
}

// The end of a quoted run starting at i (the quote doubled inside stays in;
// with escapes, a backslash takes the character after it).
qsizetype fimCitado(const QString& sql, qsizetype i, QChar fecho, bool comEscapes = false)
{
    for (++i; i < sql.size(); ++i) {
        if (comEscapes && sql[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (sql[i] != fecho)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == fecho && fecho != QLatin1Char(']'))
            ++i;
        else
            return i + 1;
    }
    return sql.size();
}

// The end of a block comment opened at i. PostgreSQL nests them, SQLite
// ends one at the first close.
qsizetype fimComentarioDeBloco(const QString& sql, qsizetype i, bool aninha)
{
    int abertos = 1;
    for (qsizetype j = i + 2; j < sql.size(); ++j) {
        if (em(sql, j, '*', '/')) {
            if (--abertos == 0)
                return j + 2;
            ++j;
        } else if (aninha && em(sql, j, '/', '*')) {
            ++abertos;
            ++j;
        }
    }
    return sql.size();
}

// The end of a comment starting at i, or i when none starts there.
qsizetype fimComentario(const QString& sql, qsizetype i, bool aninha)
{
    if (em(sql, i, '-', '-')) {
        const qsizetype n = sql.indexOf(QLatin1Char('\n'), i);
        const qsizetype r = sql.indexOf(QLatin1Char('\r'), i);
        const qsizetype fim = n < 0 ? r : (r < 0 ? n : qMin(n, r));
        return fim < 0 ? sql.size() : fim;
    }
    if (em(sql, i, '/', '*'))
        return fimComentarioDeBloco(sql, i, aninha);
    return i;
}

// The length of the "$tag$" opening a PostgreSQL dollar quote at i, or 0
// (a "$1" marker opens none).
qsizetype aberturaEmDolar(const QString& sql, qsizetype i)
{
    qsizetype j = i + 1;
    if (j < sql.size() && (sql[j].isLetter() || sql[j] == QLatin1Char('_')))
        while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
            ++j;
    return j < sql.size() && sql[j] == QLatin1Char('$') ? j + 1 - i : 0;
}

// The end of the dollar-quoted body opened at i by a tag of that length:
// after the same tag again, or the end of the text.
qsizetype fimEmDolar(const QString& sql, qsizetype i, qsizetype abertura)
{
    const QStringView tag = QStringView(sql).mid(i, abertura);
    const qsizetype fecho = QStringView(sql).indexOf(tag, i + abertura);
    return fecho < 0 ? sql.size() : fecho + abertura;
}

int digitoHexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return u >= u'A' && u <= u'F' ? u - u'A' + 10 : -1;
}

// The code point of hexadecimal digits, or -1.
int pontoDeCodigo(QStringView digitos)
{
    int valor = 0;
    for (const QChar c : digitos) {
        const int d = digitoHexadecimal(c);
        if (d < 0)
            return -1;
        valor = valor * 16 + d;
    }
    return valor;
}

// What a U&"..." name spells: \XXXX and \+XXXXXX are code points, \\ a
// backslash; null when an escape is not one.
QString decodificarUnicode(QStringView corpo)
{
    QString nome;
    qsizetype i = 0;
    while (i < corpo.size()) {
        if (corpo[i] != QLatin1Char('\\')) {
            // A doubled quote is one.
            const bool dobrada = corpo[i] == QLatin1Char('"') && i + 1 < corpo.size();
            nome += corpo[i];
            i += dobrada ? 2 : 1;
            continue;
        }
        if (i + 1 < corpo.size() && corpo[i + 1] == QLatin1Char('\\')) {
            nome += corpo[i];
            i += 2;
            continue;
        }
        const bool longo = i + 1 < corpo.size() && corpo[i + 1] == QLatin1Char('+');
        const qsizetype de = i + (longo ? 2 : 1);
        const qsizetype digitos = longo ? 6 : 4;
        const int ponto = de + digitos <= corpo.size() ? pontoDeCodigo(corpo.mid(de, digitos)) : -1;
        if (ponto <= 0 || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            return {};
        const char32_t c = static_cast<char32_t>(ponto);
        nome += QString::fromUcs4(&c, 1);
        i = de + digitos;
    }
    return nome;
}

// Whether the quote at `inicio`, the token `anterior` just before it, opens
// an escape string E'...'.
bool abreComEscapes(const Token& anterior, qsizetype inicio)
{
    return anterior.eh("e") && anterior.inicio + 1 == inicio;
}

bool abreNomeUnicode(const QString& sql, qsizetype i)
{
    return (sql[i] == QLatin1Char('U') || sql[i] == QLatin1Char('u')) && em(sql, i + 1, '&', '"');
}

// Reads a text as its engine does. Only PostgreSQL nests comments, quotes
// by dollars and takes E'...' escapes and U&"..." names; only SQLite takes
// [...] and `...` for quoted names (on PostgreSQL a bracket is an array's).
class Leitor {
public:
    Leitor(const QString& sql, Motor motor) : m_sql(sql), m_servidor(motor == Motor::PostgreSQL) {}

    // The first `maximo` tokens of the text, or all of them.
    std::vector<Token> ler(size_t maximo)
    {
        std::vector<Token> lista;
        lista.reserve(std::min<size_t>(maximo, static_cast<size_t>(m_sql.size() / 5 + 4)));
        while (m_i < m_sql.size() && lista.size() < maximo) {
            const QChar c = m_sql[m_i];
            const qsizetype aposComentario = fimComentario(m_sql, m_i, m_servidor);
            if (c.isSpace() || aposComentario != m_i) {
                m_i = c.isSpace() ? m_i + 1 : aposComentario;
                continue;
            }
            lista.push_back(proximo(lista));
        }
        return lista;
    }

private:
    Token token(Token::Tipo tipo, qsizetype inicio, qsizetype fim) const
    {
        return {tipo, QStringView(m_sql).mid(inicio, fim - inicio), inicio, m_profundidade};
    }

    // The token at m_i, which is neither a blank nor a comment.
    Token proximo(const std::vector<Token>& antes)
    {
        const qsizetype inicio = m_i;
        const QChar c = m_sql[inicio];
        if (c == QLatin1Char('\'')) {
            // E'...' takes backslash escapes: \' does not end it there. A
            // value is never looked into, so its escapes need no reading:
            // the layer's own literals are of that form.
            const bool comEscapes = m_servidor && !antes.empty() && abreComEscapes(antes.back(), inicio);
            m_i = fimCitado(m_sql, inicio, c, comEscapes);
            return token(Token::Literal, inicio, m_i);
        }
        if (m_servidor && abreNomeUnicode(m_sql, inicio)) {
            m_i = fimCitado(m_sql, inicio + 2, QLatin1Char('"'));
            Token t = token(Token::Palavra, inicio, m_i);
            t.citado = true;
            t.decodificado = decodificarUnicode(QStringView(m_sql).mid(inicio + 3, m_i - inicio - 4));
            if (t.decodificado.isNull())
                t.tipo = Token::Ilegivel;
            return t;
        }
        if (c == QLatin1Char('"') || (!m_servidor && (c == QLatin1Char('[') || c == QLatin1Char('`')))) {
            m_i = fimCitado(m_sql, inicio, c == QLatin1Char('[') ? QLatin1Char(']') : c);
            Token t = token(Token::Palavra, inicio + 1, qMax(inicio + 1, m_i - 1));
            t.citado = true;
            return t;
        }
        if (m_servidor && c == QLatin1Char('$')) {
            if (const qsizetype abertura = aberturaEmDolar(m_sql, inicio)) {
                m_i = fimEmDolar(m_sql, inicio, abertura);
                return token(Token::Ilegivel, inicio, m_i);
            }
        }
        if (caractereDeNome(c)) {
            while (m_i < m_sql.size() && caractereDeNome(m_sql[m_i]))
                ++m_i;
            Token t = token(Token::Palavra, inicio, m_i);
            // It sets the escape character of a Unicode-escaped name.
            if (m_servidor && t.eh("uescape"))
                t.tipo = Token::Ilegivel;
            return t;
        }
        if (c == QLatin1Char(')'))
            --m_profundidade;
        ++m_i;
        Token t = token(Token::Simbolo, inicio, m_i);
        if (c == QLatin1Char('('))
            ++m_profundidade;
        return t;
    }

    const QString& m_sql;
    const bool m_servidor;
    qsizetype m_i = 0;
    int m_profundidade = 0;
};

std::vector<Token> tokens(const QString& sql, Motor motor, size_t maximo = SIZE_MAX)
{
    return Leitor(sql, motor).ler(maximo);
}

// The first word of the text after its blanks (letters, digits and "_").
QStringView primeiraPalavra(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    qsizetype fim = i;
    while (fim < sql.size() && (sql[fim].isLetterOrNumber() || sql[fim] == QLatin1Char('_')))
        ++fim;
    return QStringView(sql).mid(i, fim - i);
}

bool palavraReservada(const Token& t)
{
    static constexpr std::array reservadas = {
        QLatin1StringView("where"),  QLatin1StringView("order"),   QLatin1StringView("group"),
        QLatin1StringView("having"), QLatin1StringView("limit"),   QLatin1StringView("offset"),
        QLatin1StringView("union"),  QLatin1StringView("join"),    QLatin1StringView("inner"),
        QLatin1StringView("left"),   QLatin1StringView("right"),   QLatin1StringView("full"),
        QLatin1StringView("cross"),  QLatin1StringView("natural"), QLatin1StringView("on"),
        QLatin1StringView("for"),    QLatin1StringView("except"),  QLatin1StringView("intersect"),
        QLatin1StringView("window"),
    };
    return t.tipo == Token::Palavra && umaDe(t.texto(), reservadas);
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

// The statements whose mere kind leaves something on the session.
bool instrucaoDaSessao(QStringView palavra)
{
    static constexpr std::array palavras = {
        QLatin1StringView("set"),     QLatin1StringView("reset"),   QLatin1StringView("discard"),
        QLatin1StringView("listen"),  QLatin1StringView("prepare"), QLatin1StringView("deallocate"),
        QLatin1StringView("declare"), QLatin1StringView("do"),      QLatin1StringView("load"),
    };
    return umaDe(palavra, palavras);
}

// The transaction's own statements, which leave nothing on the session.
bool instrucaoDaTransacao(QStringView palavra)
{
    static constexpr std::array palavras = {
        QLatin1StringView("savepoint"), QLatin1StringView("release"), QLatin1StringView("rollback"),
        QLatin1StringView("begin"),     QLatin1StringView("commit"),  QLatin1StringView("start"),
        QLatin1StringView("end"),       QLatin1StringView("abort"),
    };
    return umaDe(palavra, palavras);
}

// Whether the token at i opens a statement of the text.
bool abreInstrucao(const std::vector<Token>& t, size_t i)
{
    return i == 0 || t[i - 1].ehSimbolo(';');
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

// pg_temp, or pg_temp_N as the server names a session's own schema of
// temporary objects.
bool esquemaTemporario(QStringView nome)
{
    const QLatin1StringView prefixo("pg_temp");
    if (!nome.startsWith(prefixo, Qt::CaseInsensitive))
        return false;
    const QStringView resto = nome.mid(prefixo.size());
    return resto.isEmpty()
           || (resto.size() > 1 && resto.front() == QLatin1Char('_')
               && std::all_of(resto.begin() + 1, resto.end(), [](QChar c) { return c.isDigit(); }));
}

bool noEsquemaTemporario(const Token& t)
{
    return t.tipo == Token::Palavra && (esquemaTemporario(t.esquema()) || esquemaTemporario(t.texto()));
}

// UPDATE [ONLY] pg_settings at i: each row written is a SET.
bool mudaAjustes(const std::vector<Token>& t, size_t i)
{
    if (!t[i].eh("update"))
        return false;
    size_t j = i + 1;
    if (j < t.size() && t[j].eh("only"))
        ++j;
    return j < t.size() && t[j].tipo == Token::Palavra && igual(t[j].nome(), QLatin1StringView("pg_settings"));
}

// The functions whose effect outlives the statement: a session-level lock
// (the transaction-level ones end with it), a setting, or the sequence value
// the session's lastval() gives.
bool funcaoDaSessao(const Token& t)
{
    if (t.tipo != Token::Palavra)
        return false;
    const QStringView nome = t.nome();
    static constexpr std::array funcoes = {QLatin1StringView("set_config"), QLatin1StringView("nextval"),
                                           QLatin1StringView("setval")};
    return nome.startsWith(QLatin1StringView("pg_advisory_lock"), Qt::CaseInsensitive)
           || nome.startsWith(QLatin1StringView("pg_try_advisory_lock"), Qt::CaseInsensitive) || umaDe(nome, funcoes);
}

// A statement opening at i whose kind leaves something on the session.
bool abreInstrucaoDaSessao(const std::vector<Token>& t, size_t i)
{
    return abreInstrucao(t, i) && t[i].tipo == Token::Palavra && instrucaoDaSessao(t[i].texto());
}

// Whether what the token at i starts leaves something on the session.
bool mudaEm(const std::vector<Token>& t, size_t i)
{
    return t[i].tipo == Token::Ilegivel || abreInstrucaoDaSessao(t, i) || criaTemporaria(t, i)
           || guardaEmTemporaria(t, i) || noEsquemaTemporario(t[i]) || mudaAjustes(t, i) || funcaoDaSessao(t[i]);
}

// The words a "(" follows in a query without a call: keywords, and types
// with their length or precision.
bool naoChama(const Token& t)
{
    static constexpr std::array palavras = {
        QLatin1StringView("select"),   QLatin1StringView("distinct"),  QLatin1StringView("all"),
        QLatin1StringView("any"),      QLatin1StringView("some"),      QLatin1StringView("in"),
        QLatin1StringView("exists"),   QLatin1StringView("not"),       QLatin1StringView("and"),
        QLatin1StringView("or"),       QLatin1StringView("on"),        QLatin1StringView("using"),
        QLatin1StringView("from"),     QLatin1StringView("join"),      QLatin1StringView("lateral"),
        QLatin1StringView("where"),    QLatin1StringView("having"),    QLatin1StringView("by"),
        QLatin1StringView("as"),       QLatin1StringView("case"),      QLatin1StringView("when"),
        QLatin1StringView("then"),     QLatin1StringView("else"),      QLatin1StringView("between"),
        QLatin1StringView("like"),     QLatin1StringView("ilike"),     QLatin1StringView("is"),
        QLatin1StringView("values"),   QLatin1StringView("over"),      QLatin1StringView("filter"),
        QLatin1StringView("group"),    QLatin1StringView("union"),     QLatin1StringView("except"),
        QLatin1StringView("intersect"), QLatin1StringView("limit"),    QLatin1StringView("offset"),
        QLatin1StringView("escape"),   QLatin1StringView("row"),       QLatin1StringView("numeric"),
        QLatin1StringView("decimal"),  QLatin1StringView("varchar"),   QLatin1StringView("char"),
        QLatin1StringView("character"), QLatin1StringView("varying"),  QLatin1StringView("timestamp"),
        QLatin1StringView("time"),     QLatin1StringView("float"),
    };
    return umaDe(t.texto(), palavras);
}

// The functions the layer's and the programs' queries call, which write
// nothing and leave nothing: aggregates, casts, the dialect's dates and
// rounding, plain text and number functions, and what the schema's own
// queries read of the catalogue.
bool funcaoQueSoLe(const Token& t)
{
    static constexpr std::array funcoes = {
        QLatin1StringView("count"),          QLatin1StringView("sum"),
        QLatin1StringView("min"),            QLatin1StringView("max"),
        QLatin1StringView("avg"),            QLatin1StringView("total"),
        QLatin1StringView("cast"),           QLatin1StringView("coalesce"),
        QLatin1StringView("nullif"),         QLatin1StringView("round"),
        QLatin1StringView("abs"),            QLatin1StringView("localtimestamp"),
        QLatin1StringView("date_trunc"),     QLatin1StringView("datetime"),
        QLatin1StringView("date"),           QLatin1StringView("julianday"),
        QLatin1StringView("trim"),           QLatin1StringView("rtrim"),
        QLatin1StringView("ltrim"),          QLatin1StringView("replace"),
        QLatin1StringView("upper"),          QLatin1StringView("lower"),
        QLatin1StringView("substr"),         QLatin1StringView("substring"),
        QLatin1StringView("length"),         QLatin1StringView("current_schema"),
        QLatin1StringView("current_database"), QLatin1StringView("to_regclass"),
        QLatin1StringView("pg_get_constraintdef"),
    };
    const QStringView esquema = t.esquema();
    return (esquema.isEmpty() || igual(esquema, QLatin1StringView("pg_catalog"))) && umaDe(t.nome(), funcoes);
}

// A call at i of a function not known to only read.
bool chamaOutraFuncao(const std::vector<Token>& t, size_t i)
{
    if (t[i].tipo != Token::Palavra || i + 1 >= t.size() || !t[i + 1].ehSimbolo('('))
        return false;
    const bool alias = i > 0 && t[i - 1].eh("as");  // "AS v(a, b)" names columns
    return !alias && !naoChama(t[i]) && !funcaoQueSoLe(t[i]);
}

// FOR UPDATE, FOR NO KEY UPDATE, FOR SHARE or FOR KEY SHARE at i.
bool trava(const std::vector<Token>& t, size_t i)
{
    return t[i].eh("for") && i + 1 < t.size()
           && (t[i + 1].eh("update") || t[i + 1].eh("share") || t[i + 1].eh("no") || t[i + 1].eh("key"));
}

// [EXPLAIN [QUERY PLAN]] CREATE [TEMP | TEMPORARY] TRIGGER at i.
bool abreGatilho(const std::vector<Token>& t, size_t i)
{
    if (i < t.size() && t[i].eh("explain")) {
        ++i;
        if (i + 1 < t.size() && t[i].eh("query") && t[i + 1].eh("plan"))
            i += 2;
    }
    if (i >= t.size() || !t[i].eh("create"))
        return false;
    ++i;
    if (i < t.size() && temporaria(t[i]))
        ++i;
    return i < t.size() && t[i].eh("trigger");
}

// Whether the ';' at i, in the statement opened at `primeiro`, is inside an
// SQLite trigger's body: as the engine reads it, only one that follows
// "; END" ends the trigger.
bool noCorpoDoGatilho(const std::vector<Token>& t, size_t primeiro, size_t i)
{
    if (!abreGatilho(t, primeiro))
        return false;
    return !(i >= primeiro + 2 && t[i - 1].eh("end") && t[i - 2].ehSimbolo(';'));
}

// Whether the word at i is `palavra` as the statement's own word, not a name
// spelled so: unquoted, neither qualified ("t.end", "t . end") nor a label
// after AS.
bool palavraDaInstrucao(const std::vector<Token>& t, size_t i, const char* palavra)
{
    if (!t[i].eh(palavra) || t[i].citado)
        return false;
    const bool qualificada = (i > 0 && !t[i - 1].citado && t[i - 1].trecho.endsWith(QLatin1Char('.')))
                             || (i + 1 < t.size() && t[i + 1].trecho.startsWith(QLatin1Char('.')));
    return !qualificada && !(i > 0 && t[i - 1].eh("as"));
}

// CREATE [OR REPLACE] FUNCTION or PROCEDURE at i.
bool criaRotina(const std::vector<Token>& t, size_t i)
{
    if (!t[i].eh("create"))
        return false;
    ++i;
    if (i + 1 < t.size() && t[i].eh("or") && t[i + 1].eh("replace"))
        i += 2;
    return i < t.size() && (t[i].eh("function") || t[i].eh("procedure"));
}

// Whether the ';' at i, in the statement opened at `primeiro`, is inside the
// BEGIN ATOMIC ... END body of a PostgreSQL function or procedure, whose
// statements end in ';'. The server ends the body only at an END right after
// one of those ';' or after ATOMIC itself: a CASE's END never stands there, a
// label or a column spelled end, case or begin is a name, and BEGIN ATOMIC
// opens a body only in the routine's own words.
bool noCorpoAtomico(const std::vector<Token>& t, size_t primeiro, size_t i)
{
    if (!criaRotina(t, primeiro))
        return false;
    size_t atomic = 0;  // the body's ATOMIC, 0 outside the body
    for (size_t j = primeiro + 1; j < i; ++j) {
        if (atomic == 0) {
            const bool abre = t[j].profundidade == t[primeiro].profundidade && palavraDaInstrucao(t, j, "begin")
                              && palavraDaInstrucao(t, j + 1, "atomic");
            atomic = abre ? j + 1 : 0;
        } else if (palavraDaInstrucao(t, j, "end") && (t[j - 1].ehSimbolo(';') || j - 1 == atomic)) {
            atomic = 0;
        }
    }
    return atomic != 0;
}

// The ';' tokens that end the statements of a text, as its engine reads it.
std::vector<size_t> finsDeInstrucao(const std::vector<Token>& t, Motor motor)
{
    std::vector<size_t> fins;
    size_t primeiro = 0;  // the statement's first token
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].ehSimbolo(';') || (motor == Motor::SQLite && noCorpoDoGatilho(t, primeiro, i))
            || (motor == Motor::PostgreSQL && noCorpoAtomico(t, primeiro, i)))
            continue;
        fins.push_back(i);
        primeiro = i + 1;
    }
    return fins;
}

// The words that may open a statement the connection serves itself, so that
// a text holding none of them at its start needs no closer reading.
bool podeSerDaCamada(QStringView palavra)
{
    static constexpr std::array palavras = {
        QLatin1StringView("begin"),    QLatin1StringView("start"),     QLatin1StringView("commit"),
        QLatin1StringView("end"),      QLatin1StringView("abort"),     QLatin1StringView("rollback"),
        QLatin1StringView("prepare"),  QLatin1StringView("savepoint"), QLatin1StringView("copy"),
        QLatin1StringView("release"),
    };
    return umaDe(palavra, palavras);
}

// Whether a word at depth 0 of the statement from `de` to `ate` is `palavra`.
bool temPalavra(const std::vector<Token>& t, size_t de, size_t ate, const char* palavra)
{
    for (size_t i = de; i < ate; ++i)
        if (t[i].profundidade == t[de].profundidade && t[i].eh(palavra))
            return true;
    return false;
}

// Whether a savepoint statement from `de` to `ate` names one of the layer's
// own, which hold a statement or a text of several.
bool nomeiaPontoDaCamada(const std::vector<Token>& t, size_t de, size_t ate)
{
    static constexpr std::array pontos = {QLatin1StringView("vexo_texto"), QLatin1StringView("vexo_instrucao")};
    for (size_t i = de + 1; i < ate; ++i)
        if (t[i].tipo == Token::Palavra && umaDe(t[i].texto(), pontos))
            return true;
    return false;
}

// What the statement of tokens `de` to `ate` (its ';' or the end) is, when
// the connection serves it itself.
TextoSql::Controle::Tipo controleDe(const std::vector<Token>& t, size_t de, size_t ate, Motor motor)
{
    using Tipo = TextoSql::Controle::Tipo;
    const Token& primeira = t[de];
    const bool dePonto = primeira.eh("savepoint") || primeira.eh("release")
                         || (primeira.eh("rollback") && temPalavra(t, de + 1, ate, "to"));
    if (dePonto && nomeiaPontoDaCamada(t, de, ate))
        return Tipo::PontoDaCamada;
    if (primeira.eh("begin") || primeira.eh("start") || primeira.eh("commit") || primeira.eh("end")
        || primeira.eh("abort"))
        return Tipo::Transacao;
    // ROLLBACK TO a savepoint undoes part of a transaction and goes on in it.
    if (primeira.eh("rollback"))
        return temPalavra(t, de + 1, ate, "to") ? Tipo::Nenhum : Tipo::Transacao;
    if (primeira.eh("prepare"))
        return de + 1 < ate && t[de + 1].eh("transaction") ? Tipo::Transacao : Tipo::Nenhum;
    if (primeira.eh("savepoint"))
        return Tipo::Ponto;
    if (primeira.eh("copy") && motor == Motor::PostgreSQL
        && (temPalavra(t, de + 1, ate, "stdin") || temPalavra(t, de + 1, ate, "stdout")))
        return Tipo::Copia;
    return Tipo::Nenhum;
}

}  // namespace

QStringList TextoSql::instrucoes(const QString& sql, Motor motor)
{
    // Without a ';' anywhere the text is one statement, or none.
    if (!sql.contains(QLatin1Char(';'))) {
        const QString instrucao = sql.trimmed();
        return instrucao.isEmpty() ? QStringList() : QStringList{instrucao};
    }
    const std::vector<Token> t = tokens(sql, motor);
    QStringList lista;
    qsizetype inicio = 0;
    size_t primeiro = 0;
    // A piece of blanks and comments only is no statement, to the engines
    // as here.
    auto fechar = [&](size_t fim, qsizetype ate) {
        if (fim > primeiro)
            lista << sql.mid(inicio, ate - inicio).trimmed();
    };
    for (const size_t fim : finsDeInstrucao(t, motor)) {
        fechar(fim, t[fim].inicio);
        inicio = t[fim].inicio + 1;
        primeiro = fim + 1;
    }
    fechar(t.size(), sql.size());
    return lista;
}

TextoSql::Controle TextoSql::controle(const QString& sql, Motor motor)
{
    // A text of one statement opening with a word says it at once.
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    if (!sql.contains(QLatin1Char(';')) && i < sql.size() && sql[i].isLetter()
        && !podeSerDaCamada(primeiraPalavra(sql)))
        return {};
    const std::vector<Token> t = tokens(sql, motor);
    const std::vector<size_t> fins = finsDeInstrucao(t, motor);
    // Each piece after a ';' is looked at, those of a body too: neither
    // engine runs the connection's own statements in a trigger's or a
    // routine's body, so a body read wrong hides none of them. Only the
    // body's own END stands there.
    size_t de = 0;
    for (size_t ate = 0; ate <= t.size(); ++ate) {
        if (ate < t.size() && !t[ate].ehSimbolo(';'))
            continue;
        const bool fimDoCorpo = de > 0 && !std::binary_search(fins.begin(), fins.end(), de - 1) && de < ate
                                && t[de].eh("end");
        if (de < ate && t[de].tipo == Token::Palavra && !fimDoCorpo) {
            if (const Controle::Tipo tipo = controleDe(t, de, ate, motor); tipo != Controle::Tipo::Nenhum) {
                const qsizetype fim = ate < t.size() ? t[ate].inicio : sql.size();
                return {tipo, sql.mid(t[de].inicio, fim - t[de].inicio).trimmed()};
            }
        }
        de = ate + 1;
    }
    return {};
}

QString TextoSql::barraEmTextoSimples(const QString& sql)
{
    if (!sql.contains(QLatin1Char('\\')))
        return {};
    const std::vector<Token> t = tokens(sql, Motor::PostgreSQL);
    size_t de = 0;  // the statement's first token
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].ehSimbolo(';'))
            de = i + 1;
        const bool comEscapes = i > 0 && abreComEscapes(t[i - 1], t[i].inicio);
        if (t[i].tipo != Token::Literal || comEscapes || !t[i].trecho.contains(QLatin1Char('\\')))
            continue;
        size_t ate = i;
        while (ate < t.size() && !t[ate].ehSimbolo(';'))
            ++ate;
        const qsizetype fim = ate < t.size() ? t[ate].inicio : sql.size();
        return sql.mid(t[de].inicio, fim - t[de].inicio).trimmed();
    }
    return {};
}

bool TextoSql::ehLeitura(const QString& sql)
{
    return igual(primeiraPalavra(sql), QLatin1StringView("select"));
}

bool TextoSql::preparavel(const QString& sql)
{
    static constexpr std::array palavras = {
        QLatin1StringView("select"), QLatin1StringView("values"), QLatin1StringView("table"),
        QLatin1StringView("with"),   QLatin1StringView("insert"), QLatin1StringView("update"),
        QLatin1StringView("delete"), QLatin1StringView("merge"),
    };
    const std::vector<Token> t = tokens(sql, Motor::PostgreSQL, 1);
    // A query in parentheses is one still.
    return !t.empty() && (t[0].ehSimbolo('(') || (t[0].tipo == Token::Palavra && umaDe(t[0].texto(), palavras)));
}

bool TextoSql::ehNomeDeTabela(const QString& fonte, Motor motor)
{
    const std::vector<Token> t = tokens(fonte, motor, 2);
    return t.size() == 1 && t[0].tipo == Token::Palavra;
}

QString TextoSql::tabelaBase(const QString& sql, Motor motor)
{
    const std::vector<Token> t = tokens(sql, motor);
    if (t.empty() || !t[0].eh("select"))
        return {};
    size_t i = 0;
    while (i < t.size() && !(t[i].profundidade == 0 && t[i].eh("from")))
        ++i;
    if (i + 1 >= t.size() || t[i + 1].tipo != Token::Palavra)
        return {};
    const QString tabela = t[i + 1].texto().toString();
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

QStringList TextoSql::tabelas(const QString& sql, Motor motor)
{
    const std::vector<Token> t = tokens(sql, motor);
    QStringList lista;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].eh("join") && t[i + 1].tipo == Token::Palavra) {
            lista << t[i + 1].texto().toString();
            continue;
        }
        if (!t[i].eh("from"))
            continue;
        // FROM a [x], b [y] ...
        size_t j = i + 1;
        while (j < t.size() && t[j].tipo == Token::Palavra && !palavraReservada(t[j])) {
            lista << t[j].texto().toString();
            j = aposAlias(t, j + 1);
            if (j >= t.size() || !t[j].ehSimbolo(','))
                break;
            ++j;
        }
    }
    return lista;
}

int TextoSql::marcadores(const QString& sql, Motor motor)
{
    int n = 0;
    for (const Token& t : tokens(sql, motor))
        n += t.ehSimbolo('?') ? 1 : 0;
    return n;
}

bool TextoSql::mudaASessao(const QString& sql)
{
    // The layer sends a savepoint, its release, a BEGIN or a time-out around
    // almost every statement: their first word tells.
    const QStringView primeira = primeiraPalavra(sql);
    if (instrucaoDaSessao(primeira))
        return true;
    if (instrucaoDaTransacao(primeira) && !sql.contains(QLatin1Char(';')))
        return false;
    const std::vector<Token> t = tokens(sql, Motor::PostgreSQL);
    for (size_t i = 0; i < t.size(); ++i) {
        if (mudaEm(t, i))
            return true;
    }
    return false;
}

bool TextoSql::soltaPreparadas(const QString& sql)
{
    if (!sql.contains(QLatin1StringView("deallocate"), Qt::CaseInsensitive)
        && !sql.contains(QLatin1StringView("discard"), Qt::CaseInsensitive))
        return false;
    const std::vector<Token> t = tokens(sql, Motor::PostgreSQL);
    for (size_t i = 0; i < t.size(); ++i) {
        const bool descarta = t[i].eh("discard") && i + 1 < t.size() && t[i + 1].eh("all");
        if (abreInstrucao(t, i) && (t[i].eh("deallocate") || descarta))
            return true;
    }
    return false;
}

bool TextoSql::soLe(const QString& sql)
{
    if (!ehLeitura(sql))
        return false;
    const std::vector<Token> t = tokens(sql, Motor::PostgreSQL);
    for (size_t i = 0; i < t.size(); ++i) {
        const bool outraInstrucao = i > 0 && t[i - 1].ehSimbolo(';') && !t[i].ehSimbolo(';');
        if (outraInstrucao || t[i].eh("into") || trava(t, i) || chamaOutraFuncao(t, i) || mudaEm(t, i))
            return false;
    }
    return true;
}

QString TextoSql::resumo(const QString& sql)
{
    constexpr qsizetype limite = 80;
    qsizetype aspa = sql.indexOf(QLatin1Char('\''));
    // The E of an escape string goes with its value.
    if (aspa > 0 && (sql[aspa - 1] == QLatin1Char('E') || sql[aspa - 1] == QLatin1Char('e'))
        && (aspa == 1 || !caractereDeNome(sql[aspa - 2])))
        --aspa;
    QString texto = (aspa >= 0 ? sql.left(aspa) : sql).simplified();
    const bool cortado = aspa >= 0 || texto.size() > limite;
    if (texto.size() > limite)
        texto = texto.left(limite);
    return cortado ? texto + QStringLiteral(" ...") : texto;
}

}  // namespace db
