#include "InscricaoEstadual.h"

#include "DigitoModulo10.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using Digitos = std::vector<int>;
using Pesos = std::span<const int>;
using Regra = int (*)(int soma);

// Weights as the states publish them, from the leftmost digit.
constexpr std::array pesos1a8{1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array pesos6a2{6, 5, 4, 3, 2};
constexpr std::array pesos8a2{8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesos9a2{9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesos10a2{10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosTreze1{4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosTreze2{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosMG{3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosMT{3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosPE{5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosPR1{3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosPR2{4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosRJ{2, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosRO{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosRS{2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array pesosSP1{1, 3, 4, 5, 6, 7, 8, 10};
constexpr std::array pesosSP2{3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// How a state turns the weighted sum into its check digit; a result of 10
// or more never matches a digit.
int modulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int modulo10(int soma)
{
    return (10 - soma % 10) % 10;
}

// Rondônia and Pernambuco's old form: 10 and 11 lose their ten.
int modulo11MenosDez(int soma)
{
    const int digito = 11 - soma % 11;
    return digito >= 10 ? digito - 10 : digito;
}

// São Paulo: the last figure of the remainder.
int unidadeDoResto(int soma)
{
    return soma % 11 % 10;
}

// Alagoas and Rio Grande do Norte: the sum times ten, modulus 11.
int modulo11DoDecuplo(int soma)
{
    const int resto = soma * 10 % 11;
    return resto == 10 ? 0 : resto;
}

int modulo9(int soma)
{
    return soma % 9;
}

int modulo11Amazonas(int soma)
{
    return soma < 11 ? 11 - soma : modulo11(soma);
}

// The number spelt by `quantidade` digits from `inicio`.
long long numero(const Digitos& d, size_t inicio, size_t quantidade)
{
    long long n = 0;
    for (size_t i = inicio; i < inicio + quantidade && i < d.size(); ++i)
        n = n * 10 + d[i];
    return n;
}

bool comeca(const Digitos& d, int prefixo)
{
    return d.size() >= 2 && numero(d, 0, 2) == prefixo;
}

int somaPonderada(const Digitos& d, Pesos pesos, size_t inicio = 0)
{
    int soma = 0;
    for (size_t i = 0; i < pesos.size(); ++i)
        soma += d[inicio + i] * pesos[i];
    return soma;
}

// The check digit that follows the weighted digits starting at `inicio`.
bool confere(const Digitos& d, Pesos pesos, Regra regra, size_t inicio = 0)
{
    const size_t posicao = inicio + pesos.size();
    return posicao < d.size() && d[posicao] == regra(somaPonderada(d, pesos, inicio));
}

// CE, ES, PB, PI, SC, SE, and the base of several others.
bool noveDigitos(const Digitos& d)
{
    return d.size() == 9 && confere(d, pesos9a2, modulo11);
}

// AC and DF: 13 digits, two check digits.
bool trezeDigitos(const Digitos& d)
{
    return d.size() == 13 && confere(d, pesosTreze1, modulo11) && confere(d, pesosTreze2, modulo11);
}

bool acre(const Digitos& d)
{
    return comeca(d, 1) && trezeDigitos(d);
}

bool distritoFederal(const Digitos& d)
{
    return comeca(d, 7) && trezeDigitos(d);
}

bool alagoas(const Digitos& d)
{
    // The third digit is the kind of company: normal, rural producer,
    // substitute, street micro-company, micro-company.
    static constexpr std::array tipos{0, 3, 5, 7, 8};
    return d.size() == 9 && comeca(d, 24) && std::ranges::find(tipos, d[2]) != tipos.end()
        && confere(d, pesos9a2, modulo11DoDecuplo);
}

bool amapa(const Digitos& d)
{
    if (d.size() != 9 || !comeca(d, 3))
        return false;
    // The range of the number gives a term added to the sum and the digit
    // that stands for a result of 11.
    const long long base = numero(d, 0, 8);
    const auto [parcela, seOnze] = base <= 3017000 ? std::pair{5, 0}
        : base <= 3019022                          ? std::pair{9, 1}
                                                   : std::pair{0, 0};
    const int digito = 11 - (parcela + somaPonderada(d, pesos9a2)) % 11;
    return d[8] == (digito == 10 ? 0 : digito == 11 ? seOnze : digito);
}

bool amazonas(const Digitos& d)
{
    return d.size() == 9 && confere(d, pesos9a2, modulo11Amazonas);
}

bool bahia(const Digitos& d)
{
    const size_t n = d.size();
    if (n != 8 && n != 9)
        return false;
    const int teste = d[n == 8 ? 0 : 1];
    const Regra regra = teste == 6 || teste == 7 || teste == 9 ? modulo11 : modulo10;
    // The second check digit comes first and weighs in the first one: put it
    // right after the base so both follow their weighted digits.
    Digitos ordem(d.begin(), d.end() - 2);
    ordem.push_back(d[n - 1]);
    ordem.push_back(d[n - 2]);
    const Pesos primeiro = n == 8 ? Pesos(pesos8a2) : Pesos(pesos9a2);
    return confere(ordem, primeiro.subspan(1), regra) && confere(ordem, primeiro, regra);
}

bool goias(const Digitos& d)
{
    if (d.size() != 9)
        return false;
    const long long prefixo = numero(d, 0, 2);
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29))
        return false;
    const long long base = numero(d, 0, 8);
    if (base == 11094402)  // published exception: either digit
        return d[8] == 0 || d[8] == 1;
    const int resto = somaPonderada(d, pesos9a2) % 11;
    const bool faixaDoUm = base >= 10103105 && base <= 10119997;
    const int digito = resto == 0 ? 0 : resto == 1 ? (faixaDoUm ? 1 : 0) : 11 - resto;
    return d[8] == digito;
}

bool maranhao(const Digitos& d)
{
    return comeca(d, 12) && noveDigitos(d);
}

bool matoGrosso(const Digitos& d)
{
    // Numbers written short are completed with zeros on the left.
    if (d.size() < 9 || d.size() > 11)
        return false;
    Digitos onze(11 - d.size(), 0);
    onze.insert(onze.end(), d.begin(), d.end());
    return confere(onze, pesosMT, modulo11);
}

bool matoGrossoDoSul(const Digitos& d)
{
    return comeca(d, 28) && noveDigitos(d);
}

bool minasGerais(const Digitos& d)
{
    if (d.size() != 13)
        return false;
    // A zero after the municipality code evens the places for the first digit.
    Digitos igualado(d.begin(), d.begin() + 11);
    igualado.insert(igualado.begin() + 3, 0);
    return d[11] == digitoModulo10(igualado, 2) && confere(d, pesosMG, modulo11);
}

bool para(const Digitos& d)
{
    return comeca(d, 15) && noveDigitos(d);
}

bool parana(const Digitos& d)
{
    return d.size() == 10 && confere(d, pesosPR1, modulo11) && confere(d, pesosPR2, modulo11);
}

bool pernambuco(const Digitos& d)
{
    if (d.size() == 14)  // the form before eFisco
        return confere(d, pesosPE, modulo11MenosDez);
    return d.size() == 9 && confere(d, pesos8a2, modulo11) && confere(d, pesos9a2, modulo11);
}

bool rioDeJaneiro(const Digitos& d)
{
    return d.size() == 8 && confere(d, pesosRJ, modulo11);
}

bool rioGrandeDoNorte(const Digitos& d)
{
    if (!comeca(d, 20))
        return false;
    return (d.size() == 9 && confere(d, pesos9a2, modulo11DoDecuplo))
        || (d.size() == 10 && confere(d, pesos10a2, modulo11DoDecuplo));
}

bool rioGrandeDoSul(const Digitos& d)
{
    return d.size() == 10 && confere(d, pesosRS, modulo11);
}

bool rondonia(const Digitos& d)
{
    if (d.size() == 9)  // before August 2000: municipality, company, digit
        return confere(d, pesos6a2, modulo11MenosDez, 3);
    return d.size() == 14 && confere(d, pesosRO, modulo11MenosDez);
}

bool roraima(const Digitos& d)
{
    return d.size() == 9 && comeca(d, 24) && confere(d, pesos1a8, modulo9);
}

bool saoPaulo(const Digitos& d)
{
    return d.size() == 12 && confere(d, pesosSP1, unidadeDoResto) && confere(d, pesosSP2, unidadeDoResto);
}

// The digits after the "P": a check digit after the first eight only.
bool saoPauloProdutorRural(const Digitos& d)
{
    return d.size() == 12 && confere(d, pesosSP1, unidadeDoResto);
}

bool tocantins(const Digitos& d)
{
    if (d.size() != 11)
        return noveDigitos(d);
    // The 3rd and 4th digits give the kind of company and stay out of the sum.
    const long long tipo = numero(d, 2, 2);
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
        return false;
    Digitos semTipo(d.begin(), d.begin() + 2);
    semTipo.insert(semTipo.end(), d.begin() + 4, d.end());
    return noveDigitos(semTipo);
}

struct Estado {
    const char16_t* sigla;
    bool (*valida)(const Digitos&);
};

constexpr std::array<Estado, 27> estados{{
    {u"AC", acre},
    {u"AL", alagoas},
    {u"AP", amapa},
    {u"AM", amazonas},
    {u"BA", bahia},
    {u"CE", noveDigitos},
    {u"DF", distritoFederal},
    {u"ES", noveDigitos},
    {u"GO", goias},
    {u"MA", maranhao},
    {u"MT", matoGrosso},
    {u"MS", matoGrossoDoSul},
    {u"MG", minasGerais},
    {u"PA", para},
    {u"PB", noveDigitos},
    {u"PR", parana},
    {u"PE", pernambuco},
    {u"PI", noveDigitos},
    {u"RJ", rioDeJaneiro},
    {u"RN", rioGrandeDoNorte},
    {u"RS", rioGrandeDoSul},
    {u"RO", rondonia},
    {u"RR", roraima},
    {u"SC", noveDigitos},
    {u"SP", saoPaulo},
    {u"SE", noveDigitos},
    {u"TO", tocantins},
}};

}  // namespace

int16_t InscricaoEstadual::ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    const QString sigla = uf.trimmed().toUpper();
    const auto estado = std::ranges::find_if(estados, [&](const Estado& e) { return sigla == e.sigla; });
    if (estado == estados.end())
        return UfDesconhecida;
    auto valida = estado->valida;
    QStringView texto(inscricao);
    if (sigla == u"SP" && texto.startsWith(u'P', Qt::CaseInsensitive)) {
        valida = saoPauloProdutorRural;
        texto = texto.mid(1);
    }
    Digitos digitos;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return Invalida;
        digitos.push_back(c.unicode() - u'0');
    }
    return valida(digitos) ? Valida : Invalida;
}
