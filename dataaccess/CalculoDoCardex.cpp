/*
 * Computes the stock, average cost and average ICMS credit of a ledger row and writes the SQL that
 * stores them. aplicar turns the carried Saldo and a row's numbers into a Linha, and levar turns
 * that Linha into the Saldo for the next row, so rows have to be taken in ledger order. difere
 * tells whether a stored row is out of step, and the SQL builders only return text, running
 * nothing. The functions keep no state between calls.
 */
#include "CalculoDoCardex.h"

#include "Enumeracoes.h"
#include "Variant.h"

#include <algorithm>
#include <cmath>

namespace {

// nearbyint follows the current rounding mode, by default half to even, so 2.5 with no decimals
// gives 2.
double arredondar(double v, int casas)
{
    const double escala = std::pow(10.0, casas);
    return std::nearbyint(v * escala) / escala;
}

// "###,###,###,##0.0000" made SQL's.
QString quatroCasas(double v)
{
    return QString::number(v, 'f', 4);
}

// "########0.0#": one or two decimals.
QString umaOuDuasCasas(double v)
{
    // Only the last zero may go: 2.00 becomes 2.0, 1.50 becomes 1.5 and 1.25 stays.
    QString texto = QString::number(v, 'f', 2);
    if (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    return texto;
}

// A Null stored value makes its half of the test false.
bool valorDifere(const Variant& guardado, double novo)
{
    // The gap is rounded to four decimals before the test, so a gap of 0.00014 becomes 0.0001 and
    // passes as equal, while 0.0002 differs. The Null test comes first to keep a Null away from
    // paraDouble.
    return !guardado.ehNull() && std::abs(arredondar(guardado.paraDouble() - novo, 4)) > 0.0001;
}

}  // namespace

CalculoDoCardex::Linha CalculoDoCardex::aplicar(const Saldo& s, int No_Tipo, Numero q, Numero u, Numero t)
{
    // Starting from the carried values means whatever the switch leaves untouched goes on
    // unchanged.
    Linha n{s.estoque, s.custo, s.credito};
    switch (No_Tipo) {
    case EntradaCompras: case EntradaDevVendas: case EntradaTransfEmbalagem:
        if (q)
            n.estoque = s.estoque + *q;
        // Weighted average: 10 in stock at 2 plus 5 bought at 3.5 gives (20 + 17.5) / 15 = 2.5.
        // Both quantities being positive keeps the divisor above zero.
        if (s.estoque > 0 && q && *q > 0) {
            if (u)
                n.custo = arredondar((static_cast<float>(s.estoque * s.custo) + *q * *u) / (s.estoque + *q), 6);
            // Tx_Icms is a percentage of the unit price, so 12 on a price of 3.5 adds 0.42 of
            // credit per unit.
            if (u && t)
                n.credito =
                    arredondar((static_cast<float>(s.estoque * s.credito) + *q * *u * *t / 100) / (s.estoque + *q), 6);
        } else if (n.estoque > 0) {
            // With no positive stock to average against, or no quantity added, the row's own price
            // becomes the average. From -3, an entry of 5 leaves 2 in stock at that price.
            if (u)
                n.custo = *u;
            if (u && t)
                n.credito = *u * *t / 100;
        }
        break;
    case Sobras: case AjusteEntradaKardexLmc:
        if (q)
            n.estoque = s.estoque + *q;
        break;
    case SaidaVendas: case Perdas: case SaidaTransfEmbalagem: case AjusteSaidaKardexLmc:
        // Leaving stock takes no part in the averages, and nothing stops the balance from going
        // negative.
        if (q)
            n.estoque = s.estoque - *q;
        break;
    default:
        break;
    }
    return n;
}

bool CalculoDoCardex::difere(const Variant& Qt_Estoque, const Variant& Vl_CustoMedio, const Linha& linha)
{
    // The credit is not compared, so a row whose credit alone is off counts as equal.
    return valorDifere(Qt_Estoque, linha.estoque) || valorDifere(Vl_CustoMedio, linha.custo);
}

CalculoDoCardex::Saldo CalculoDoCardex::levar(const Linha& linha)
{
    // Only the averages are floored at zero; a negative stock is carried on as it is.
    return {static_cast<float>(arredondar(linha.estoque, 6)),
            std::max(0.0f, static_cast<float>(arredondar(linha.custo, 6))),
            std::max(0.0f, static_cast<float>(arredondar(linha.credito, 6)))};
}

QString CalculoDoCardex::sqlDaLinha(const Linha& linha, int32_t empresa, int32_t Cd_LancamentoCardex)
{
    return QStringLiteral("UPDATE Cardex\r"
                          "SET    Qt_Estoque = %1, Vl_CustoMedio = %2, Vl_CredIcmsMedio = %3\r"
                          "WHERE  Cd_PessoaUsuaria = %4\r"
                          "       And Cd_LancamentoCardex = %5")
        .arg(quatroCasas(linha.estoque), quatroCasas(linha.custo), quatroCasas(linha.credito))
        .arg(empresa)
        .arg(Cd_LancamentoCardex);
}

QString CalculoDoCardex::valoresDaLinha(const Linha& linha, int32_t empresa, int32_t Cd_LancamentoCardex)
{
    // The order here is what column1 to column5 mean in sqlDasLinhas, so the two must change
    // together.
    return QStringLiteral("(%1, %2, %3, %4, %5)")
        .arg(empresa)
        .arg(Cd_LancamentoCardex)
        .arg(quatroCasas(linha.estoque), quatroCasas(linha.custo), quatroCasas(linha.credito));
}

// Both engines name a VALUES list's columns column1, column2...
QString CalculoDoCardex::sqlDasLinhas(const QStringList& valores)
{
    // Needs at least one tuple, since an empty VALUES list is not valid SQL.
    return QStringLiteral("UPDATE Cardex\r"
                          "SET    Qt_Estoque = V.column3, Vl_CustoMedio = V.column4, Vl_CredIcmsMedio = V.column5\r"
                          "FROM   (VALUES %1) AS V\r"
                          "WHERE  Cardex.Cd_PessoaUsuaria = V.column1\r"
                          "       And Cardex.Cd_LancamentoCardex = V.column2")
        .arg(valores.join(QStringLiteral(",\r")));
}

QString CalculoDoCardex::sqlDoProduto(const Saldo& saldo, int32_t empresa, int32_t Cd_Produto)
{
    // Values at or under their limit are written as a plain 0, so a stock residue of 0.008 left by
    // the float arithmetic does not show as 0.01.
    const auto valor = [](float v, float limite) { return std::abs(v) <= limite ? QStringLiteral("0") : umaOuDuasCasas(v); };
    return QStringLiteral("UPDATE Produto\r"
                          "SET    Qt_Estoque = %1, Vl_CustoMedio = %2, Vl_CredIcmsMedio = %3\r"
                          "WHERE  Cd_PessoaUsuaria = %4\r"
                          "       And Cd_Produto = %5")
        .arg(valor(saldo.estoque, 0.01f), valor(saldo.custo, 0.0001f), valor(saldo.credito, 0.001f))
        .arg(empresa)
        .arg(Cd_Produto);
}
