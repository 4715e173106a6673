#include "TextosECF.h"

#include "AnoDeDoisDigitos.h"
#include "BOModuloTexto.h"
#include "Cp1252.h"
#include "Currency.h"
#include "Data.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "FormatoBR.h"

#include <algorithm>
#include <cmath>

namespace TextosECF {

namespace {

[[noreturn]] void tipoIncompativel()
{
    throw Erro::doRuntime(ErroNumero::TipoIncompativel);
}

int64_t noIntervalo(int64_t valor, int64_t minimo, int64_t maximo)
{
    if (valor < minimo || valor > maximo)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return valor;
}

// Two digits of a reply starting at inicio (0-based), as a number.
int doisDigitos(const QByteArray& texto, int inicio)
{
    return static_cast<int>(lerInteiro(texto.mid(inicio, 2), 0, 99));
}

}  // namespace

QByteArray paraBiblioteca(const QString& texto)
{
    return Cp1252::codificarComSubstituicao(texto);
}

QString daBiblioteca(const QByteArray& bytes)
{
    return Cp1252::decodificar(bytes);
}

QByteArray dataCurta(const QDateTime& data)
{
    return paraBiblioteca(FormatoBR::data(data, QStringLiteral("dd/mm/yy")));
}

QByteArray ateNulo(const QByteArray& resposta)
{
    const int nulo = resposta.indexOf('\0');
    return nulo < 0 ? resposta : resposta.left(nulo);
}

int64_t dividirAoPar(int64_t valor, int64_t divisor)
{
    int64_t q = valor / divisor;
    const int64_t r = valor % divisor;
    const int64_t dobro = 2 * (r < 0 ? -r : r);
    const int64_t sinal = valor < 0 ? -1 : 1;
    if (dobro > divisor || (dobro == divisor && q % 2 != 0))
        q += sinal;
    return q;
}

int64_t centavos(const Currency& valor)
{
    return dividirAoPar(valor.unidades(), Currency::Escala / 100);
}

Currency arredondarCentavos(const Currency& valor)
{
    return valor.arredondado(2);
}

namespace {

// Thousandths of a quantity, halves to the even thousandth.
int64_t milesimos(double quantidade)
{
    return static_cast<int64_t>(std::nearbyint(quantidade * 1000));
}

// The price in thousandths as the sale command's "00000.000" writes it,
// halves away from zero.
int64_t milesimosEnviados(const Currency& preco)
{
    const int64_t u = preco.unidades();
    return (u < 0 ? u - 5 : u + 5) / 10;
}

// What a printer set to round charges, in cents: the exact product of
// quantity and price in thousandths, halves to the even cent.
int64_t centavosCobrados(int64_t quantidade, int64_t preco)
{
    return dividirAoPar(quantidade * preco, 10000);
}

}  // namespace

double ajustarQuantidade(double quantidade, const Currency& precoUnitario)
{
    const Currency preco =
        Currency::deUnidades(dividirAoPar(precoUnitario.unidades(), 10) * 10);
    for (;;) {
        const double q = std::nearbyint(quantidade * 1000) / 1000;
        const Currency valor = Currency::deDouble(q) * preco;
        const Currency arredondado = arredondarCentavos(valor);
        const Currency cortado = BOModulo::trunc(valor.paraDouble(), 2);
        if (!(cortado < arredondado))
            return quantidade;
        quantidade += 0.001;
    }
}

double quantidadeDoAbastecimento(double litros, const Currency& preco, const Currency& total)
{
    const int64_t p = milesimosEnviados(preco);
    const int64_t c = centavos(total);
    if (p <= 0 || c <= 0)
        return litros;
    // The quantities whose product falls within half a cent of the total,
    // a tie at either end kept only where it goes to the total's cent.
    int64_t menor = (c * 10000 - 5000 + p - 1) / p;
    int64_t maior = (c * 10000 + 5000) / p;
    if (centavosCobrados(menor, p) != c)
        ++menor;
    if (centavosCobrados(maior, p) != c)
        --maior;
    // A price above ten a thousandth steps past a cent: no quantity may
    // reach the total, and the nearest charge is taken.
    const int64_t q = menor <= maior ? std::clamp(milesimos(litros), menor, maior) : dividirAoPar(c * 10000, p);
    return static_cast<double>(q) / 1000;
}

double quantidadeCobrada(double quantidade, const Currency& precoUnitario, int tipoDoProduto, bool vendidoNaBomba)
{
    const double ajustada = vendidoNaBomba ? quantidade : ajustarQuantidade(quantidade, precoUnitario);
    return tipoDoProduto == TipoServicos ? std::round(ajustada) : std::round(ajustada * 1000) / 1000;
}

Currency valorDoItem(double quantidade, const Currency& preco)
{
    return preco.vezes(quantidade, 2);
}

bool quantidadeCabeNoPadrao(const Currency& quantidade, int tipoDoProduto)
{
    // The smallest quantity each pattern rounds, halves away from zero, to a
    // fifth integer digit.
    const Currency alemDoPadrao = tipoDoProduto == TipoServicos ? Currency::deUnidades(9'999'5000)
                                                                : Currency::deUnidades(9'999'9995);
    return quantidade < alemDoPadrao;
}

int64_t lerInteiro(const QByteArray& resposta, int64_t minimo, int64_t maximo)
{
    const QByteArray t = ateNulo(resposta).trimmed();
    int inicio = (t.startsWith('-') || t.startsWith('+')) ? 1 : 0;
    if (t.size() == inicio)
        tipoIncompativel();
    for (int i = inicio; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            tipoIncompativel();
    bool ok = false;
    const int64_t valor = t.toLongLong(&ok);
    if (!ok)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return noIntervalo(valor, minimo, maximo);
}

int64_t numeroInicial(const QByteArray& texto, int64_t minimo, int64_t maximo)
{
    int i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    int fim = i;
    while (fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9')
        ++fim;
    if (fim == i)
        return noIntervalo(0, minimo, maximo);
    bool ok = false;
    const int64_t valor = texto.mid(i, fim - i).toLongLong(&ok);
    if (!ok)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return noIntervalo(valor, minimo, maximo);
}

Currency lerCentavos(const QByteArray& resposta)
{
    // Money holds whole numbers up to 922,337,203,685,477.
    constexpr int64_t maiorInteiro = INT64_MAX / Currency::Escala;
    const int64_t c = lerInteiro(resposta, -maiorInteiro, maiorInteiro);
    return Currency::deUnidades(c * (Currency::Escala / 100));
}

QDateTime lerData(const QByteArray& ddmmaa)
{
    return lerDataHora(ddmmaa, QByteArray("000000"));
}

QDateTime lerDataHora(const QByteArray& ddmmaa, const QByteArray& hhmmss)
{
    if (ddmmaa.size() < 6 || hhmmss.size() < 6)
        tipoIncompativel();
    const QDate dia(AnoDeDoisDigitos::completo(doisDigitos(ddmmaa, 4)), doisDigitos(ddmmaa, 2), doisDigitos(ddmmaa, 0));
    const QTime hora(doisDigitos(hhmmss, 0), doisDigitos(hhmmss, 2), doisDigitos(hhmmss, 4));
    if (!dia.isValid() || !hora.isValid())
        tipoIncompativel();
    return Data::civil(dia, hora);
}

}  // namespace TextosECF
