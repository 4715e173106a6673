/*
 * Computes the numeric results of a worksheet's formulas by parsing each one and evaluating it in
 * the same pass. A reference leads from the parser back to the evaluator, which may start another
 * parser for the referenced formula. Results, the formulas in progress and the nesting depth are
 * shared by all these parsers. Anything that cannot be evaluated throws SemResultado, which
 * resultado catches and turns into an empty result. Results are kept, failures included, so a cell
 * is not worked out again.
 */
#include "AvaliadorDeFormulas.h"

#include "Data.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Raised inside the evaluation where a formula is beyond reach.
struct SemResultado {};

// Bounds the recursion, so a long chain of references or brackets ends without a result before it
// can exhaust the stack.
constexpr int MaxProfundidade = 200;

}  // namespace

// One level deeper into brackets or referenced formulas, refused past the limit.
class AvaliadorDeFormulas::Nivel {
public:
    explicit Nivel(AvaliadorDeFormulas& avaliador)
        : m_avaliador(avaliador)
    {
        if (++m_avaliador.m_profundidade > MaxProfundidade) {
            // A constructor that throws gets no destructor call, so the count must be taken back
            // here.
            --m_avaliador.m_profundidade;
            throw SemResultado{};
        }
    }
    ~Nivel() { --m_avaliador.m_profundidade; }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;

private:
    AvaliadorDeFormulas& m_avaliador;
};

// The text of one formula, read by recursive descent:
//   expressao := produto (("+" | "-") produto)*
//   produto   := fator (("*" | "/") fator)*
//   fator     := ("+" | "-") fator | "(" expressao ")" | numero | celula
//              | "SUM(" argumento ("," argumento)* ")"
//   argumento := celula ":" celula | celula | expressao
class AvaliadorDeFormulas::Expressao {
public:
    Expressao(QStringView texto, AvaliadorDeFormulas& avaliador)
        : m_texto(texto)
        , m_avaliador(avaliador)
    {
    }

    double valor()
    {
        const double v = expressao();
        // Text left over refuses the formula: "1+2 3" reads 1+2 and then finds the 3.
        if (proximo() != QChar())
            throw SemResultado{};
        return v;
    }

private:
    double expressao()
    {
        double v = produto();
        for (QChar c = proximo(); c == u'+' || c == u'-'; c = proximo()) {
            ++m_i;
            const double p = produto();
            // Working from left to right makes "10-4-3" give 3, not 9.
            v = c == u'+' ? v + p : v - p;
        }
        return v;
    }

    double produto()
    {
        double v = fator();
        for (QChar c = proximo(); c == u'*' || c == u'/'; c = proximo()) {
            ++m_i;
            const double f = fator();
            // Division by zero leaves the formula without a result before any infinity can arise.
            if (c == u'/' && f == 0)
                throw SemResultado{};
            v = c == u'*' ? v * f : v / f;
        }
        return v;
    }

    double fator()
    {
        // Every sign, bracket and operand passes through here, so this one level limits all
        // recursion inside a formula's text.
        const Nivel nivel(m_avaliador);
        const QChar c = proximo();
        if (c == u'+' || c == u'-') {
            ++m_i;
            return c == u'-' ? -fator() : fator();
        }
        if (c == u'(') {
            ++m_i;
            const double v = expressao();
            exigir(u')');
            return v;
        }
        if (c.isDigit() || c == u'.')
            return numero();
        const QStringView nome = palavra();
        if (proximo() == u'(') {
            if (nome.compare(u"SUM", Qt::CaseInsensitive) != 0)
                throw SemResultado{};
            ++m_i;
            return somaDosArgumentos();
        }
        // Outside SUM a range such as "A1:B2" has no single value, and a name before "!" is not a
        // cell of this sheet; both are refused.
        if (const auto celula = celulaDe(nome); celula && proximo() != u':' && proximo() != u'!')
            return m_avaliador.termo(*celula);
        throw SemResultado{};
    }

    double somaDosArgumentos()
    {
        double total = argumento();
        while (proximo() == u',') {
            ++m_i;
            total += argumento();
        }
        exigir(u')');
        return total;
    }

    // A reference counts the numbers its cells hold, as a range does; any
    // other argument is a term of arithmetic.
    double argumento()
    {
        // The start is remembered because a leading cell may turn out to be part of a calculation.
        // In "SUM(A1*2)" the cell is read, "*" follows, and reading goes back to take "A1*2" as an
        // expression.
        const qsizetype inicio = m_i;
        if (const auto canto = celulaDe(palavra())) {
            if (proximo() == u':') {
                ++m_i;
                const auto outroCanto = celulaDe(palavra());
                if (!outroCanto)
                    throw SemResultado{};
                return m_avaliador.soma(*canto, *outroCanto);
            }
            // A lone cell is summed as a range of one, so text in it adds 0, where "A1+0" would be
            // refused.
            if (proximo() == u',' || proximo() == u')')
                return m_avaliador.soma(*canto, *canto);
        }
        m_i = inicio;
        return expressao();
    }

    // Digits with a decimal point and an exponent, as the file writes them.
    double numero()
    {
        static const QRegularExpression forma(QStringLiteral("[0-9]*\\.?[0-9]*([eE][+-]?[0-9]+)?"));
        const QRegularExpressionMatch m =
            forma.match(m_texto, m_i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        // The pattern can also match a lone ".", which the conversion turns down.
        bool ok = false;
        const double v = m.capturedView().toDouble(&ok);
        if (!ok)
            throw SemResultado{};
        m_i = m.capturedEnd();
        return v;
    }

    // A name or a cell address: letters, digits, "$", "_" and ".".
    QStringView palavra()
    {
        // Called only to move past blanks; the word itself may be empty, which no caller accepts
        // as a cell.
        proximo();
        const qsizetype inicio = m_i;
        while (m_i < m_texto.size()
               && (m_texto[m_i].isLetterOrNumber() || m_texto[m_i] == u'$' || m_texto[m_i] == u'_' || m_texto[m_i] == u'.'))
            ++m_i;
        return m_texto.mid(inicio, m_i - inicio);
    }

    static std::optional<Planilha::Posicao> celulaDe(QStringView nome)
    {
        static const QRegularExpression forma(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
        const QRegularExpressionMatch m = forma.match(nome);
        if (!m.hasMatch())
            return std::nullopt;
        const int coluna = Planilha::colunaDeLetras(m.capturedView(1));
        const int linha = m.capturedView(2).toInt();
        if (coluna == 0 || linha < 1 || linha > Planilha::MaxLinhas)
            return std::nullopt;
        // The row comes first: "$B$12" gives row 12, column 2. This order also sorts the cells
        // that soma walks.
        return Planilha::Posicao{linha, coluna};
    }

    // The next character past the blanks, the null character at the end.
    QChar proximo()
    {
        // Blanks are consumed but the character returned is not; callers advance m_i once they
        // accept it.
        while (m_i < m_texto.size() && m_texto[m_i].isSpace())
            ++m_i;
        return m_i < m_texto.size() ? m_texto[m_i] : QChar();
    }

    void exigir(QChar c)
    {
        if (proximo() != c)
            throw SemResultado{};
        ++m_i;
    }

    QStringView m_texto;
    AvaliadorDeFormulas& m_avaliador;
    qsizetype m_i = 0;
};

AvaliadorDeFormulas::AvaliadorDeFormulas(const Planilha& planilha)
    : m_planilha(planilha)
{
}

std::optional<double> AvaliadorDeFormulas::resultado(Planilha::Posicao celula)
{
    if (const auto r = m_resultados.find(celula); r != m_resultados.end())
        return r->second;
    const auto c = m_planilha.celulas().find(celula);
    // A formula already in progress has no result, which breaks cycles: with A1 "=B1" and B1
    // "=A1", asking for A1 reaches A1 again through B1 and both end empty.
    if (c == m_planilha.celulas().end() || c->second.formula.isEmpty() || m_emCurso.count(celula))
        return std::nullopt;
    m_emCurso.insert(celula);
    std::optional<double> r;
    try {
        // The first character, the formula's "=", is skipped.
        r = Expressao(QStringView(c->second.formula).mid(1), *this).valor();
    } catch (const SemResultado&) {
    }
    // Reached after success and after SemResultado alike, so the cell does not stay marked as in
    // progress.
    m_emCurso.erase(celula);
    // An overflow to infinity or a NaN counts as no result.
    if (r && !std::isfinite(*r))
        r.reset();
    return m_resultados[celula] = r;
}

double AvaliadorDeFormulas::termo(Planilha::Posicao celula)
{
    const auto c = m_planilha.celulas().find(celula);
    // An absent cell is 0 in arithmetic, so "A1+5" gives 5 when A1 holds nothing.
    if (c == m_planilha.celulas().end())
        return 0;
    // Booleans count as 1 or 0 only as terms; inside SUM, numeroDe gives them no number and they
    // add 0.
    if (c->second.formula.isEmpty() && c->second.valor.tipo() == VarType::Boolean)
        return c->second.valor.paraBoolean() ? 1 : 0;
    if (const auto v = numeroDe(celula, c->second))
        return *v;
    throw SemResultado{};
}

double AvaliadorDeFormulas::soma(Planilha::Posicao canto, Planilha::Posicao outroCanto)
{
    // The corners may come in either order: "B3:A1" covers the same cells as "A1:B3".
    const int primeiraLinha = std::min(canto.first, outroCanto.first);
    const int ultimaLinha = std::max(canto.first, outroCanto.first);
    const int primeiraColuna = std::min(canto.second, outroCanto.second);
    const int ultimaColuna = std::max(canto.second, outroCanto.second);
    const auto& celulas = m_planilha.celulas();
    const auto fim = celulas.upper_bound({ultimaLinha, ultimaColuna});
    double total = 0;
    for (auto i = celulas.lower_bound({primeiraLinha, primeiraColuna}); i != fim; ++i) {
        // The walk goes row by row and meets cells outside the columns: for "B1:C2" it passes D1
        // and A2, which are skipped here.
        if (i->first.second >= primeiraColuna && i->first.second <= ultimaColuna)
            total += numeroDe(i->first, i->second).value_or(0);
    }
    return total;
}

std::optional<double> AvaliadorDeFormulas::numeroDe(Planilha::Posicao posicao, const Planilha::Celula& celula)
{
    // Two kinds of failure are kept apart: a formula without a result throws and spoils the whole
    // calculation, even within SUM, while a constant that is no number returns empty and lets the
    // caller decide.
    if (!celula.formula.isEmpty()) {
        // Each referenced formula takes a level of its own, on top of those its parser takes.
        const Nivel nivel(*this);
        if (const auto r = resultado(posicao))
            return r;
        throw SemResultado{};
    }
    switch (celula.valor.tipo()) {
    case VarType::Double: return celula.valor.paraDouble();
    case VarType::Date: return Data::paraDias(celula.valor.paraData());
    default: return std::nullopt;
    }
}
