/*
 * Builds the product commands: stock movements and transfers of one product over a period, and
 * lists of products for a whole company. The two stock card reports share one filter and differ in
 * whether they list movements or sum them. The lists come from a single builder that receives the
 * extra columns and conditions as SQL fragments. Only the transfers need the dialect, for
 * rounding; the other texts do not depend on the context.
 */
#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The product's stock card, analytic and synthetic, the packaging
// transfers of a product, and the company's active products by group.

namespace {

using db::adDate;
using db::adDouble;
using db::adInteger;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// Placeholders are company, product, first day and last day; both commands that append this text
// declare their types in that order.
const char* const DoProdutoNoPeriodo =
    " WHERE Cardex.Cd_PessoaUsuaria = ? AND Cardex.Cd_Produto = ? AND Cardex.Dt_Emissao BETWEEN ? AND ?";

// Every movement with its running figures, by date and entry.
ComandoDeRelatorio analitico()
{
    return {QStringLiteral("Cardex_Grouping"), {adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando&) {
                // Stock and average cost are read as stored, not recomputed, so the entry code
                // must settle the order within a day for the running figures to follow one
                // another.
                return texto("SELECT Cardex.Dt_Emissao, Cardex.Nm_Doc, Cardex.No_Tipo, Cardex.Qt_Unidade, "
                             "Cardex.Vl_Unitario, Cardex.Tx_Icms, Cardex.Qt_Estoque, Cardex.Vl_CustoMedio, "
                             "Cardex.Vl_CredIcmsMedio FROM Cardex")
                       + texto(DoProdutoNoPeriodo)
                       + texto(" ORDER BY Cardex.Dt_Emissao, Cardex.Cd_LancamentoCardex");
            },
            QStringLiteral("Cardex1"), {QStringLiteral("Dt_Emissao")}, {}};
}

// The quantities per kind, day and supplier (none but for purchases).
ComandoDeRelatorio sintetico()
{
    return {QStringLiteral("Cardex2_Grouping"), {adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando&) {
                // The supplier is reached through the invoice item that points at the ledger row.
                // Left joins keep movements without one, and their null names group together: two
                // such movements of one kind and day, of 3 and 4 units, give one row of 7.
                return texto("SELECT Cardex.No_Tipo, Cardex.Dt_Emissao, SUM(Cardex.Qt_Unidade) AS Qt_TotalUnidade, "
                             "Pessoa.Nm_Pessoa FROM Cardex"
                             " LEFT JOIN ItemNotaEntrada ON Cardex.Cd_PessoaUsuaria = ItemNotaEntrada.Cd_PessoaUsuaria"
                             " AND Cardex.Cd_LancamentoCardex = ItemNotaEntrada.Cd_LancamentoCardex"
                             " LEFT JOIN NotaEntrada ON ItemNotaEntrada.Cd_PessoaUsuaria = NotaEntrada.Cd_PessoaUsuaria"
                             " AND ItemNotaEntrada.No_Entrada = NotaEntrada.No_Entrada"
                             " LEFT JOIN Pessoa ON NotaEntrada.Cd_Fornecedor = Pessoa.Cd_Pessoa")
                       + texto(DoProdutoNoPeriodo)
                       + texto(" GROUP BY Cardex.No_Tipo, Cardex.Dt_Emissao, Pessoa.Nm_Pessoa"
                               " ORDER BY Cardex.No_Tipo, Cardex.Dt_Emissao");
            },
            QStringLiteral("Cardex2"), {QStringLiteral("No_Tipo")}, {}};
}

// The company's transfers of the period with either product on its side,
// dated by the write-off's ledger row.
ComandoDeRelatorio transferencias()
{
    // Seven values for five distinct conditions: placeholders are positional, so the least
    // quantity and the product each take two places, one for either side of the transfer. Reaching
    // the least quantity on one side is enough.
    return {QStringLiteral("ItemTransfEmbalagem1"), {adInteger, adDouble, adDouble, adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando& c) {
                // The factor is the value entered over the value written off, at the prices in
                // Produto: 12 units at 2.10 against 1 at 24.00 is 25.20 / 24.00 = 1.05. When the
                // value written off is not above zero the factor is 0, which avoids dividing by
                // zero.
                return texto("SELECT A.No_Transferencia, D.Dt_Emissao, CASE WHEN (A.Qt_UnidadeBaixa * B.Vl_Preco) > 0 "
                             "THEN ")
                       + c.dialeto.round(QStringLiteral("(A.Qt_UnidadeEntrada * C.Vl_Preco) / (A.Qt_UnidadeBaixa * "
                                                        "B.Vl_Preco)"),
                                         4)
                       + texto(" ELSE 0 END AS Tx_Fator, A.Cd_ProdutoBaixa, B.Nm_Produto AS Nm_ProdutoBaixa, "
                               "A.Qt_UnidadeBaixa, A.Qt_UnidadeBaixa * B.Vl_Preco AS Vl_TotalBaixa, "
                               "A.Cd_ProdutoEntrada, A.Qt_UnidadeEntrada, C.Nm_Produto AS Nm_ProdutoEntrada, "
                               "A.Qt_UnidadeEntrada * C.Vl_Preco AS Vl_TotalEntrada FROM ItemTransfEmbalagem A"
                               " INNER JOIN Produto B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND B.Cd_Produto = A.Cd_ProdutoBaixa"
                               " INNER JOIN Produto C ON C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND C.Cd_Produto = A.Cd_ProdutoEntrada"
                               " INNER JOIN Cardex D ON D.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND D.Cd_LancamentoCardex = A.Cd_LancamentoCardexBaixa"
                               " WHERE A.Cd_PessoaUsuaria = ? AND (A.Qt_UnidadeEntrada >= ? OR A.Qt_UnidadeBaixa >= ?)"
                               " AND (A.Cd_ProdutoBaixa = ? OR A.Cd_ProdutoEntrada = ?) AND D.Dt_Emissao BETWEEN ? AND ?"
                               " ORDER BY D.Dt_Emissao");
            },
            {}, {}, {}};
}

// The company's active products of a known group, by group and name, in
// levels `linhas` under `linhas`_Grouping; `natureza` false lists those of
// any nature or none.
ComandoDeRelatorio listaPorGrupo(const char* linhas, const char* colunas, const char* condicao, bool natureza = true)
{
    // One stem names both levels: "Produto1" gives the command Produto1_Grouping and its rows
    // Produto1.
    const QString nivel = QLatin1String(linhas);
    QString sql = texto("SELECT GrupoProduto.Nm_GrupoProduto, Produto.Cd_Produto, Produto.Nm_Produto, ")
                  + texto(colunas)
                  + texto(" FROM Produto INNER JOIN GrupoProduto ON Produto.Cd_GrupoProduto = GrupoProduto.Cd_GrupoProduto");
    // `colunas` may name NaturezaProduto only when this join is present. Being an inner join, it
    // also drops products whose nature is null or unknown.
    if (natureza)
        sql += texto(" INNER JOIN NaturezaProduto ON Produto.Cd_Natureza = NaturezaProduto.Cd_Natureza");
    // `condicao` is appended to a WHERE already begun, so it must be empty or start with " AND".
    // The product code comes last in the order to separate products of the same name.
    sql += texto(" WHERE Produto.Cd_PessoaUsuaria = ? AND Produto.Ic_Ativo <> 0") + texto(condicao)
           + texto(" ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto, Produto.Cd_Produto");
    // The finished text is captured by value, so the fragments passed in are not needed after this
    // call.
    return {nivel + QStringLiteral("_Grouping"), {adInteger}, [sql](const ContextoDoComando&) { return sql; }, nivel,
            {QStringLiteral("Nm_GrupoProduto")}, {}};
}

// A zero cost or price makes its margin 0 rather than a division by zero.
constexpr const char* ComMargens =
    "Produto.Cd_Unidade, Produto.No_SitTributaria, NaturezaProduto.Nm_Natureza, Produto.Vl_Preco,"
    " Produto.Vl_CustoMedio,"
    " CASE WHEN Produto.Vl_CustoMedio = 0 THEN 0"
    " ELSE ((Produto.Vl_Preco - Produto.Vl_CustoMedio) * 1.0 / Produto.Vl_CustoMedio) * 100 END AS Tx_MargemCusto,"
    " CASE WHEN Produto.Vl_Preco = 0 THEN 0"
    " ELSE ((Produto.Vl_Preco - Produto.Vl_CustoMedio) * 1.0 / Produto.Vl_Preco) * 100 END AS Tx_MargemVenda";

}  // namespace

QList<ComandoDeRelatorio> comandosDoProduto()
{
    // Produto2 passes false and so names no column of NaturezaProduto. It leaves out products with
    // Fl_VendBomba set and those without a price above zero. In Produto4 the two margins share a
    // numerator but not a base: a cost of 8 and a price of 10 give 25 over cost and 20 over price.
    return {analitico(),
            sintetico(),
            transferencias(),
            listaPorGrupo("Produto1",
                          "Produto.Cd_Unidade, Produto.No_SitTributaria, NaturezaProduto.Nm_Natureza, Produto.Vl_Preco",
                          ""),
            listaPorGrupo("Produto3", "Produto.No_SitTributaria, NaturezaProduto.Nm_Natureza, Produto.Vl_Preco",
                          " AND Produto.No_Tipo = 2"),
            // The worksheet of the items counted at the till.
            listaPorGrupo("Produto2", "Produto.Vl_Preco, GrupoProduto.Cd_GrupoProduto",
                          " AND Produto.Fl_VendBomba = 0 AND Produto.Vl_Preco > 0", false),
            listaPorGrupo("Produto4", ComMargens, "")};
}
