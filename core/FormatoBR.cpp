#include "FormatoBR.h"

#include "Currency.h"
#include "Erro.h"

#include <QVector>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr QChar separadorMilhar = u'.';
constexpr QChar separadorDecimal = u',';

// ---------------------------------------------------------------- numbers

// A number as decimal digits, so rounding works on what is shown: exact for
// Currency, fifteen significant digits for a double (as VB's Format reads one,
// which is why 2.675 rounds to 2,68).
struct Decimal {
    bool negativo = false;
    QString inteiros;  // no leading zeros
    QString fracao;

    bool ehZero() const
    {
        auto zeros = [](const QString& s) { return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u'0'; }); };
        return zeros(inteiros) && zeros(fracao);
    }

    QChar digitoDaFracao(int i) const { return i < fracao.size() ? fracao.at(i) : QChar(u'0'); }

    // Multiplies by 100 (the "%" of a pattern).
    void porCento()
    {
        fracao = fracao.leftJustified(2, u'0');
        inteiros += fracao.left(2);
        fracao.remove(0, 2);
        normalizar();
    }

    // Half away from zero: the sign is kept apart, so only the magnitude rounds.
    void arredondar(int casas)
    {
        if (fracao.size() <= casas)
            return;
        const bool sobe = fracao.at(casas) >= u'5';
        fracao.truncate(casas);
        if (sobe)
            somarUmNaUltimaCasa();
        normalizar();
    }

    // Drops the zeros that carry nothing: leading ones of the integer digits,
    // trailing ones of the fraction.
    void normalizar()
    {
        qsizetype i = 0;
        while (i < inteiros.size() && inteiros.at(i) == u'0')
            ++i;
        inteiros.remove(0, i);
        while (fracao.endsWith(u'0'))
            fracao.chop(1);
    }

private:
    void somarUmNaUltimaCasa()
    {
        QString todos = inteiros + fracao;
        int i = todos.size() - 1;
        for (; i >= 0 && todos.at(i) == u'9'; --i)
            todos[i] = u'0';
        if (i >= 0)
            todos[i] = QChar(todos.at(i).unicode() + 1);
        else
            todos.prepend(u'1');
        const int nInteiros = todos.size() - fracao.size();
        inteiros = todos.left(nInteiros);
        fracao = todos.mid(nInteiros);
    }
};

Decimal decimalDe(double v)
{
    if (!std::isfinite(v))
        throw Erro::doRuntime(ErroNumero::Overflow);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.14e", std::fabs(v));  // d.dddddddddddddde±x
    const QString s = QString::fromLatin1(texto);
    const int e = s.indexOf(u'e');
    const QString digitos = s.left(1) + s.mid(2, e - 2);
    const int nInteiros = s.mid(e + 1).toInt() + 1;

    Decimal d;
    d.negativo = v < 0;
    if (nInteiros <= 0) {
        d.fracao = QString(-nInteiros, u'0') + digitos;
    } else {
        d.inteiros = digitos.left(nInteiros).leftJustified(nInteiros, u'0');
        d.fracao = digitos.mid(nInteiros);
    }
    d.normalizar();
    return d;
}

Decimal decimalDe(const Currency& c)
{
    const int64_t u = c.unidades();
    const uint64_t modulo = u < 0 ? 0 - static_cast<uint64_t>(u) : static_cast<uint64_t>(u);
    const QString digitos = QString::number(modulo).rightJustified(5, u'0');
    Decimal d;
    d.negativo = u < 0;
    d.inteiros = digitos.left(digitos.size() - 4);
    d.fracao = digitos.right(4);
    d.normalizar();
    return d;
}

// The text of a pattern: "\x" and "..." are literal in both kinds of pattern.
// Calls literal(text) for those and simbolo(char, index) for the rest.
template <class Literal, class Simbolo>
void percorrer(QStringView padrao, Literal literal, Simbolo simbolo)
{
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao.at(i);
        if (c == u'\\' && i + 1 < padrao.size()) {
            literal(padrao.mid(++i, 1).toString());
        } else if (c == u'"') {
            const qsizetype fim = padrao.indexOf(u'"', i + 1);
            const qsizetype ate = fim < 0 ? padrao.size() : fim;
            literal(padrao.mid(i + 1, ate - i - 1).toString());
            i = ate;
        } else {
            i = simbolo(padrao, i);
        }
    }
}

// One section of a numeric pattern ("positive;negative;zero").
struct SecaoNumerica {
    enum Tipo { Zero, Cerquilha, Literal };
    struct Item { Tipo tipo; QString texto; };

    QVector<Item> inteira;  // before the decimal point
    QVector<Item> fracao;   // after it
    bool temPonto = false;
    bool agrupa = false;
    bool porCento = false;

    explicit SecaoNumerica(QStringView padrao)
    {
        percorrer(padrao, [this](const QString& t) { parte().append(Item{Literal, t}); },
                  [this](QStringView p, qsizetype i) { simbolo(p.at(i)); return i; });
    }

    int casas() const
    {
        return static_cast<int>(std::count_if(fracao.begin(), fracao.end(), [](const Item& it) { return it.tipo != Literal; }));
    }

    QString formatar(const Decimal& d) const
    {
        QString texto = parteInteira(d.inteiros);
        if (temPonto)
            texto += separadorDecimal + parteFracionaria(d);
        return texto;
    }

private:
    QVector<Item>& parte() { return temPonto ? fracao : inteira; }

    void simbolo(QChar c)
    {
        if (c == u'0' || c == u'#') {
            parte().append(Item{c == u'0' ? Zero : Cerquilha, {}});
        } else if (c == u'.' && !temPonto) {
            temPonto = true;
        } else if (c == u',') {
            // Grouping marker: "," among the integer placeholders groups by three.
            agrupa = agrupa || (!temPonto && !inteira.isEmpty());
        } else {
            porCento = porCento || c == u'%';
            parte().append(Item{Literal, QString(c)});
        }
    }

    // Placeholders are filled from the right; the leftmost one takes every
    // digit left over, "0" writes a zero where no digit is left, "#" nothing.
    QString parteInteira(const QString& digitos) const
    {
        qsizetype restantes = digitos.size();
        int postos = 0;
        QString invertido;
        auto poe = [&](QChar d) {
            if (agrupa && postos > 0 && postos % 3 == 0)
                invertido += separadorMilhar;
            invertido += d;
            ++postos;
        };
        auto poeRestantes = [&] {
            while (restantes > 0)
                poe(digitos.at(--restantes));
        };
        const auto primeiro = std::find_if(inteira.begin(), inteira.end(), [](const Item& it) { return it.tipo != Literal; });
        if (primeiro == inteira.end())
            poeRestantes();
        for (auto it = inteira.rbegin(); it != inteira.rend(); ++it) {
            if (it->tipo == Literal) {
                std::copy(it->texto.rbegin(), it->texto.rend(), std::back_inserter(invertido));
                continue;
            }
            if (restantes > 0)
                poe(digitos.at(--restantes));
            else if (it->tipo == Zero)
                poe(u'0');
            if (&*it == &*primeiro)
                poeRestantes();
        }
        std::reverse(invertido.begin(), invertido.end());
        return invertido;
    }

    // "0" always writes its digit; "#" only up to the last significant one.
    QString parteFracionaria(const Decimal& d) const
    {
        int ultimoSignificativo = -1;
        for (int i = 0; i < d.fracao.size(); ++i) {
            if (d.fracao.at(i) != u'0')
                ultimoSignificativo = i;
        }
        QString texto;
        int casa = 0;
        for (const Item& it : fracao) {
            if (it.tipo == Literal) {
                texto += it.texto;
                continue;
            }
            if (it.tipo == Zero || casa <= ultimoSignificativo)
                texto += d.digitoDaFracao(casa);
            ++casa;
        }
        return texto;
    }
};

// Sections split at ";" outside quotes and escapes.
QVector<QStringView> secoes(QStringView padrao)
{
    QVector<QStringView> partes;
    qsizetype inicio = 0;
    bool entreAspas = false;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao.at(i);
        if (c == u'\\' && !entreAspas)
            ++i;
        else if (c == u'"')
            entreAspas = !entreAspas;
        else if (c == u';' && !entreAspas) {
            partes.append(padrao.mid(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    partes.append(padrao.mid(inicio));
    return partes;
}

// VB's Format without a pattern: every significant digit, no grouping.
QString semPadrao(const Decimal& d)
{
    QString texto = d.inteiros.isEmpty() ? QStringLiteral("0") : d.inteiros;
    if (!d.fracao.isEmpty())
        texto += separadorDecimal + d.fracao;
    return d.negativo && !d.ehZero() ? u'-' + texto : texto;
}

// A negative value uses the second section without a sign and zero the third
// when they are given; otherwise the first section with a minus sign, left
// out when the value rounds to zero.
QString formatarNumero(Decimal d, const QString& padrao)
{
    if (padrao.isEmpty())
        return semPadrao(d);
    const QVector<QStringView> partes = secoes(padrao);
    auto dada = [&](int i) { return i < partes.size() && !partes.at(i).isEmpty(); };
    const bool usaNegativa = d.negativo && dada(1);
    const bool usaZero = d.ehZero() && dada(2);
    const SecaoNumerica secao(partes.at(usaZero ? 2 : usaNegativa ? 1 : 0));
    if (secao.porCento)
        d.porCento();
    d.arredondar(secao.casas());
    const QString texto = secao.formatar(d);
    return d.negativo && !usaNegativa && !usaZero && !d.ehZero() ? u'-' + texto : texto;
}

// ---------------------------------------------------------------- dates

// Names as pt-BR Windows writes them.
constexpr std::array<const char16_t*, 12> meses = {
    u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
    u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro",
};
constexpr std::array<const char16_t*, 12> mesesAbreviados = {
    u"jan", u"fev", u"mar", u"abr", u"mai", u"jun", u"jul", u"ago", u"set", u"out", u"nov", u"dez",
};
constexpr std::array<const char16_t*, 7> dias = {
    u"domingo", u"segunda-feira", u"terça-feira", u"quarta-feira", u"quinta-feira", u"sexta-feira", u"sábado",
};
constexpr std::array<const char16_t*, 7> diasAbreviados = {
    u"dom", u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb",
};

// A run of one date letter ("dd", "mmmm") or a literal text.
struct CampoData {
    char16_t letra = 0;  // 0: literal
    qsizetype tamanho = 0;
    QString literal;
};

QVector<CampoData> camposDe(QStringView padrao)
{
    QVector<CampoData> campos;
    auto literal = [&](const QString& t) { campos.append(CampoData{0, 0, t}); };
    percorrer(padrao, literal, [&](QStringView p, qsizetype i) {
        const char16_t letra = p.at(i).toLower().unicode();
        if (!QStringView(u"dmyhns").contains(QChar(letra))) {
            literal(p.mid(i, 1).toString());
            return i;
        }
        qsizetype fim = i + 1;
        while (fim < p.size() && p.at(fim).toLower() == QChar(letra))
            ++fim;
        campos.append(CampoData{letra, fim - i, {}});
        return fim - 1;
    });
    return campos;
}

// "m" and "mm" mean minutes right after an hour or right before seconds
// (literals in between do not count), as in VB.
bool ehMinuto(const QVector<CampoData>& campos, qsizetype i)
{
    auto vizinho = [&](qsizetype passo) -> char16_t {
        for (qsizetype j = i + passo; j >= 0 && j < campos.size(); j += passo) {
            if (campos.at(j).letra != 0)
                return campos.at(j).letra;
        }
        return 0;
    };
    return campos.at(i).tamanho <= 2 && (vizinho(-1) == u'h' || vizinho(1) == u's');
}

QString doisDigitos(int n, qsizetype tamanho)
{
    return tamanho >= 2 ? QString::number(n).rightJustified(2, u'0') : QString::number(n);
}

QString campoDeData(const QDateTime& v, const CampoData& c, bool minuto)
{
    const QDate d = v.date();
    const QTime h = v.time();
    const int diaDaSemana = d.dayOfWeek() % 7;  // Sunday first
    switch (minuto ? u'n' : c.letra) {
    case u'd':
        if (c.tamanho <= 2)
            return doisDigitos(d.day(), c.tamanho);
        if (c.tamanho == 3)
            return QString::fromUtf16(diasAbreviados.at(diaDaSemana));
        if (c.tamanho == 4)
            return QString::fromUtf16(dias.at(diaDaSemana));
        return FormatoBR::data(v, QStringLiteral("dd/mm/yyyy"));  // the short date
    case u'm':
        if (c.tamanho <= 2)
            return doisDigitos(d.month(), c.tamanho);
        return QString::fromUtf16((c.tamanho == 3 ? mesesAbreviados : meses).at(d.month() - 1));
    case u'y':
        if (c.tamanho == 1)
            return QString::number(d.dayOfYear());
        if (c.tamanho <= 3)
            return doisDigitos(d.year() % 100, 2);
        return QString::number(d.year()).rightJustified(4, u'0');
    case u'h':
        return doisDigitos(h.hour(), c.tamanho);
    case u'n':
        return doisDigitos(h.minute(), c.tamanho);
    default:  // 's'
        return doisDigitos(h.second(), c.tamanho);
    }
}

}  // namespace

namespace FormatoBR {

QString numero(double valor, const QString& padrao)
{
    return formatarNumero(decimalDe(valor), padrao);
}

QString numero(const Currency& valor, const QString& padrao)
{
    return formatarNumero(decimalDe(valor), padrao);
}

QString moeda(const Currency& valor)
{
    return numero(valor, QStringLiteral("#,##0.00"));
}

QString data(const QDateTime& valor, const QString& padrao)
{
    const QVector<CampoData> campos = camposDe(padrao);
    QString texto;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        const CampoData& c = campos.at(i);
        texto += c.letra == 0 ? c.literal : campoDeData(valor, c, c.letra == u'm' && ehMinuto(campos, i));
    }
    return texto;
}

bool lerNumero(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    const qsizetype inicio = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    const QStringView corpo = QStringView(t).mid(inicio);
    const bool soDigitosEPontos = std::all_of(corpo.begin(), corpo.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == separadorMilhar || c == separadorDecimal;
    });
    const bool temDigito = std::any_of(corpo.begin(), corpo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!soDigitosEPontos || !temDigito || corpo.count(separadorDecimal) > 1)
        return false;
    QString c = t;
    c.remove(separadorMilhar);
    c.replace(separadorDecimal, u'.');
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (ok)
        valor = v;
    return ok;
}

}  // namespace FormatoBR
