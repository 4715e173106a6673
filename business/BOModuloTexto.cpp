#include "BOModuloTexto.h"

#include "Currency.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Modulo.h"
#include "Variant.h"

#include <limits>

namespace {

// The fixed-width routines raise under the project's label, as the
// data-access library's formatters do.
[[noreturn]] void falhar(int32_t numero, const QString& descricao, const char* rotina)
{
    throw Erro(numero, descricao, QStringLiteral(" -> , vexo.%1, ").arg(QLatin1String(rotina)));
}

// The formatted value kept up to its decimal separator and `casas` digits
// after it; within 0 to 10^12 this is the fixed cut at 15, 17, 18 or 19.
QString cortadoApos(const QString& formatado, int casas)
{
    const qsizetype virgula = formatado.indexOf(u',');
    return casas == 0 ? formatado.left(virgula) : formatado.left(virgula + 1 + casas);
}

}  // namespace

namespace BOModulo {

QString FixaTamanhoVariavel(QString& texto, int16_t largura, const QString& preenchimento, int32_t alinhamento)
{
    texto = Modulo::semEspacos(texto);
    if (texto.size() > std::numeric_limits<int16_t>::max())
        falhar(ErroNumero::Overflow, QStringLiteral("Estouro"), "FixaTamanhoVariavel");
    return DALModulo::FixaTamanhoVariavel(texto, largura, preenchimento, alinhamento);
}

QString PStr(const QString& texto, int16_t largura, const QString& preenchimento, const QString& lado)
{
    if (largura < 0)
        falhar(ErroNumero::ArgumentoInvalido,
               QStringLiteral("Chamada de procedimento ou argumento inválido: largura %1").arg(largura), "PStr");
    if (texto.size() >= largura)
        return texto.left(largura);
    const QString enchimento = preenchimento.repeated(largura - texto.size());
    return lado == QLatin1String("D") ? texto + enchimento : enchimento + texto;
}

Currency trunc(double valor, int16_t casas)
{
    if (casas < 0 || casas > 4)
        return {};
    const QString formatado = FormatoBR::numero(valor, QStringLiteral("000,000,000,000.000000000000"));
    return Variant(casas == 4 ? formatado : cortadoApos(formatado, casas)).paraCurrency();
}

Currency MenorCurrency(const Currency& a, const Currency& b)
{
    return a < b ? a : b;
}

double MaiorDouble(double a, double b)
{
    return a < b ? a : b;
}

void BloquearEntrada(bool)
{
}

}  // namespace BOModulo
