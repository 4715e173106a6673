/*
 * Supplies three grouped commands whose SQL is made by functions when a context is given. Two of
 * these ignore the context, while the margin one asks its dialect for the rounding expressions.
 * Longer texts are put together from named pieces that are reused within one statement, which
 * keeps a selected value and its sort key or divisor the same. None of the reused pieces holds a
 * parameter marker, so repeating them does not shift the bound values.
 */
#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The company's expense items by account path, its monthly result by
// account, and the contribution margin of its sales by product.

namespace {

using db::adDate;
using db::adInteger;

// An item whose account lacks its level-1 or level-2 parent is left out.
QString despesas(const ContextoDoComando&)
{
    // RTRIM removes padding before each dot, so 'Adm  ', 'Energia' and 'Luz' give Adm.Energia.Luz.
    // An item posted to a level-2 account matches itself as Nivel2 and repeats its name, as in
    // Adm.Energia.Energia.
    const QString conta = QStringLiteral("RTRIM(Nivel1.Nm_ContaContabil) || '.' || RTRIM(Nivel2.Nm_ContaContabil) || '.'"
                                         " || RTRIM(ContaContabil.Nm_ContaContabil)");
    // The supplier is bound twice: 57 and 57 keep that supplier only, while 0 and 0 keep all,
    // including expenses without a supplier, which the LEFT JOIN on Pessoa lets through. Sorting
    // by the same path expression keeps each Nm_Conta group together.
    return QStringLiteral("SELECT ") + conta
           + QStringLiteral(" AS Nm_Conta, Despesa.Dt_Lancamento, Despesa.Cd_Fornecedor, Pessoa.Nm_Pessoa, Despesa.No_Nota,"
                            " ItemDespesa.Nm_HistoricoComplementar, ItemDespesa.Vl_Lancamento FROM ItemDespesa"
                            " INNER JOIN Despesa ON ItemDespesa.Cd_SeqDespesa = Despesa.Cd_SeqDespesa"
                            " LEFT JOIN Pessoa ON Despesa.Cd_Fornecedor = Pessoa.Cd_Pessoa"
                            " INNER JOIN ContaContabil ON ItemDespesa.Cd_PessoaUsuaria = ContaContabil.Cd_PessoaUsuaria"
                            " AND ItemDespesa.Cd_ContaContabil = ContaContabil.Cd_ContaContabil"
                            " INNER JOIN ContaContabil Nivel2 ON Nivel2.Cd_PessoaUsuaria = ContaContabil.Cd_PessoaUsuaria"
                            " AND Nivel2.Cd_Nivel1 = ContaContabil.Cd_Nivel1 AND Nivel2.Cd_Nivel2 = ContaContabil.Cd_Nivel2"
                            " AND Nivel2.Cd_Nivel3 IS NULL"
                            " INNER JOIN ContaContabil Nivel1 ON Nivel1.Cd_PessoaUsuaria = ContaContabil.Cd_PessoaUsuaria"
                            " AND Nivel1.Cd_Nivel1 = ContaContabil.Cd_Nivel1 AND Nivel1.Cd_Nivel2 IS NULL"
                            " AND Nivel1.Cd_Nivel3 IS NULL"
                            " WHERE ItemDespesa.Cd_PessoaUsuaria = ? AND Despesa.Dt_Lancamento BETWEEN ? AND ?"
                            " AND (Despesa.Cd_Fornecedor = ? OR 0 = ?) ORDER BY ")
           + conta + QStringLiteral(", Despesa.Dt_Lancamento, ItemDespesa.Cd_SeqDespesa, ItemDespesa.No_ItemDespesa");
}

// An account without lower level codes ahead of those below it, on both
// engines.
QString resultadoDoMes(const ContextoDoComando&)
{
    // Engines differ in where they sort NULL, so -1 stands in for a missing level: codes (1, NULL,
    // NULL) sort as (1, -1, -1), ahead of (1, 1, NULL). This relies on real codes being above -1.
    return QStringLiteral("SELECT A.Cd_Nivel1, A.Cd_Nivel2, A.Cd_Nivel3, A.Nm_ContaContabil, B.Vl_Resultado,"
                          " B.Vl_Resultado01, B.Vl_Resultado02 FROM ContaContabil A"
                          " LEFT JOIN LanContaContabilConsolidado B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"
                          " AND A.Cd_ContaContabil = B.Cd_ContaContabil"
                          " WHERE A.Cd_PessoaUsuaria = ? AND B.No_Ano = ? AND B.No_Mes = ?"
                          " ORDER BY A.Cd_Nivel1, COALESCE(A.Cd_Nivel2, -1), COALESCE(A.Cd_Nivel3, -1)");
}

// Each sale line's value and cost to the cent before they are summed; a
// product whose quantities or sales sum to nothing shows empty averages and
// margins on both engines.
QString margem(const ContextoDoComando& c)
{
    const DialetoSql& d = c.dialeto;
    // Rounding happens inside the SUM: three lines worth 0.334 each give 0.99, not 1.00. Sales use
    // roundToEven and costs use round, so exchanging them can change totals.
    const QString venda = QStringLiteral("SUM(") + d.roundToEven(QStringLiteral("A.Qt_Unidade * A.Vl_Unitario"), 2)
                          + QLatin1Char(')');
    const QString custo = QStringLiteral("SUM(") + d.round(QStringLiteral("A.Qt_Unidade * A.Vl_CustoMedio"), 2)
                          + QLatin1Char(')');
    // A zero total becomes NULL, which makes the divisions below yield NULL instead of failing.
    const QString quantidade = QStringLiteral("NULLIF(SUM(A.Qt_Unidade), 0)");
    // Rounding the sum again clears any binary fraction left by adding, so the zero tests on sales
    // and cost below compare exact cents.
    const QString S = d.round(venda, 2);
    const QString C = d.round(custo, 2);
    const QString margemTotal = d.round(venda + QStringLiteral(" - ") + custo, 2);
    // With sales of 150, cost of 100 and 10 units, the margin is 50 percent on cost, 33.33 on
    // sales and 5 per unit. Zero cost empties only the first, zero sales only the second. Inside
    // the SQL text, C is the alias of GrupoProduto, not the cost expression of the same name. Only
    // movements with No_Tipo 20 count.
    return QStringLiteral("SELECT A.Cd_Produto, B.Nm_Produto, C.Nm_GrupoProduto, SUM(A.Qt_Unidade) AS Qt_Unidade, ")
           + venda + QStringLiteral(" / ") + quantidade + QStringLiteral(" AS Vl_VendaMedio, ") + custo
           + QStringLiteral(" / ") + quantidade + QStringLiteral(" AS Vl_CustoMedio, ") + C
           + QStringLiteral(" AS Vl_TotalCusto, ") + S + QStringLiteral(" AS Vl_TotalVenda, CASE ") + C
           + QStringLiteral(" WHEN 0 THEN NULL ELSE (") + S + QStringLiteral(" - ") + C + QStringLiteral(") / ") + C
           + QStringLiteral(" * 100 END AS Tx_MargemCompra, (") + S + QStringLiteral(" - ") + C
           + QStringLiteral(") / NULLIF(") + S + QStringLiteral(", 0) * 100 AS Tx_MargemVenda, ") + margemTotal
           + QStringLiteral(" / ") + quantidade + QStringLiteral(" AS Vl_MargemContribuicaoUnitaria, ") + margemTotal
           + QStringLiteral(" AS Vl_TotalMargemContribuicao FROM Cardex A INNER JOIN Produto B"
                            " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.Cd_Produto = B.Cd_Produto"
                            " INNER JOIN GrupoProduto C ON B.Cd_GrupoProduto = C.Cd_GrupoProduto"
                            " WHERE A.Cd_PessoaUsuaria = ? AND A.Dt_Emissao BETWEEN ? AND ? AND A.No_Tipo = 20"
                            " GROUP BY C.Nm_GrupoProduto, B.Nm_Produto, A.Cd_Produto"
                            " ORDER BY C.Nm_GrupoProduto, B.Nm_Produto, A.Cd_Produto");
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoResultadoDaEmpresa()
{
    // ItemDespesa1 declares five types because its supplier value is passed twice. The monthly
    // result takes company, year and month, in that order.
    return {comandoAgrupado("ItemDespesa1", {adInteger, adDate, adDate, adInteger, adInteger}, despesas,
                     {QStringLiteral("Nm_Conta")}),
            comandoAgrupado("LanContaContabilConsolidado1", {adInteger, adInteger, adInteger}, resultadoDoMes,
                     {QStringLiteral("Cd_Nivel1"), QStringLiteral("Cd_Nivel2")}),
            comandoAgrupado("Cardex9", {adInteger, adDate, adDate}, margem, {QStringLiteral("Nm_GrupoProduto")})};
}
