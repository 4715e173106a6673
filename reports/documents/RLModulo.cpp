/*
 * Writes an amount in Portuguese words by rounding it to whole cents, cutting it into groups of
 * three digits and looking up each digit in word tables. ExtensoMoeda takes millions, thousands,
 * units and cents in that order, passes each through grupo to ParteExtenso and adds the scale or
 * currency word where there is something to name.
 */
#include "RLModulo.h"

#include "Currency.h"
#include "Erro.h"

namespace {

// Four tables of nine words, each word in a slot of twelve characters.
const QString Unidades = QStringLiteral("UM          DOIS        TRES        QUATRO      CINCO       "
                                        "SEIS        SETE        OITO        NOVE        ");
const QString Dezenas = QStringLiteral("DEZ         VINTE       TRINTA      QUARENTA    CINQUENTA   "
                                       "SESSENTA    SETENTA     OITENTA     NOVENTA     ");
const QString DeOnzeADezenove = QStringLiteral("ONZE        DOZE        TREZE       QUATORZE    QUINZE      "
                                               "DEZESSEIS   DEZESSETE   DEZOITO     DEZENOVE    ");
const QString Centenas = QStringLiteral("CENTO       DUZENTOS    TREZENTOS   QUATROCENTOSQUINHENTOS  "
                                        "SEISCENTOS  SETECENTOS  OITOCENTOS  NOVECENTOS  ");

QString entrada(const QString& tabela, int digito)
{
    // digito must be 1 to 9. Digit 4 of Centenas starts at 36, and QUATROCENTOS fills its slot to
    // the last character, so a changed table must keep its slots at twelve.
    return tabela.mid((digito - 1) * 12, 12).trimmed();
}

QString juntar(const QString& resultado, const QString& palavra)
{
    if (palavra.isEmpty())
        return resultado;
    return resultado.isEmpty() ? palavra : resultado + QStringLiteral(" E ") + palavra;
}

// Whole cents of an amount not below zero, an exact half cent up, as a
// two-decimal mask rounds.
int64_t centavosDe(const Currency& valor)
{
    constexpr int64_t PorCentavo = Currency::Escala / 100;
    return (valor.unidades() + PorCentavo / 2) / PorCentavo;
}

QString grupo(int64_t valor)
{
    // ParteExtenso reads three positions, so 7 becomes "007". Three is a minimum width, not a cut:
    // the value must stay below 1000.
    return QStringLiteral("%1").arg(valor, 3, 10, QLatin1Char('0'));
}

}  // namespace

namespace RLModulo {

QString ParteExtenso(const QString& grupo)
{
    const int c = grupo.at(0).digitValue();
    const int d = grupo.at(1).digitValue();
    int u = grupo.at(2).digitValue();
    QString centena;
    if (c > 0)
        centena = grupo == QLatin1String("100") ? QStringLiteral("CEM") : entrada(Centenas, c);
    QString dezena;
    if (d > 0) {
        const int du = d * 10 + u;
        // 11 to 19 have one word for both digits, so u is cleared to keep the unit from being
        // added: "215" gives DUZENTOS E QUINZE. 10 comes from Dezenas.
        if (du > 10 && du < 20) {
            dezena = entrada(DeOnzeADezenove, u);
            u = 0;
        } else {
            dezena = entrada(Dezenas, d);
        }
    }
    const QString unidade = u > 0 ? entrada(Unidades, u) : QString();
    return juntar(juntar(centena, dezena), unidade);
}

QString ExtensoMoeda(const Currency& valor, const QString& unidadeSingular, const QString& unidadePlural,
                     const QString& centavoSingular, const QString& centavoPlural)
{
    constexpr int64_t Limite = 100'000'000'000;  // a thousand million, in cents
    const int64_t centavos = centavosDe(valor);
    // The sign is tested on the unrounded units, because a fraction of a cent below zero could
    // round to 0 cents. The limit is tested after rounding and keeps the millions group at three
    // digits.
    if (valor.unidades() < 0 || centavos >= Limite)
        throw Erro::doRuntime(ErroNumero::ArgumentoInvalido);
    const int64_t inteiro = centavos / 100;
    QString milhoes = ParteExtenso(grupo(inteiro / 1'000'000));
    if (!milhoes.isEmpty())
        milhoes += milhoes == QLatin1String("UM") ? QStringLiteral(" MILHÃO ") : QStringLiteral(" MILHÕES ");
    QString milhares = ParteExtenso(grupo(inteiro / 1000 % 1000));
    if (!milhares.isEmpty())
        milhares += QStringLiteral(" MIL ");
    QString unidades = ParteExtenso(grupo(inteiro % 1000));
    const QString acima = milhoes + milhares;
    if (!acima.isEmpty() || !unidades.isEmpty()) {
        const bool um = acima + unidades == QLatin1String("UM");
        unidades += QLatin1Char(' ') + (um ? unidadeSingular : unidadePlural);
    }
    const QString inteiros = acima + unidades;
    QString parteDosCentavos = ParteExtenso(grupo(centavos % 100));
    if (!parteDosCentavos.isEmpty()) {
        const bool um = parteDosCentavos == QLatin1String("UM");
        parteDosCentavos += QLatin1Char(' ') + (um ? centavoSingular : centavoPlural);
        if (!inteiros.isEmpty())
            parteDosCentavos.prepend(QStringLiteral(", "));
    }
    // 1234.56 gives "UM MIL DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS"; 0.50
    // gives "CINQUENTA CENTAVOS" without the comma.
    return inteiros + parteDosCentavos;
}

}  // namespace RLModulo
