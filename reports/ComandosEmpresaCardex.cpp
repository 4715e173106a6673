/*
 * Builds six stock queries whose rows are gathered under the product group's name. Two builders
 * hold the SQL, one reading the product table and the other the consolidated stock of a given day,
 * and both pass a number and a text function to a shared helper that names the command. The SQL is
 * put together only when that function is called with a context, because rounding depends on the
 * dialect.
 */
#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The company's stock cards by product group: the goods' stock now, read from
// the product rows, and the consolidated stock of a day; each all non-zero,
// positive only or negative only.

namespace {

using db::adDate;
using db::adInteger;

// Both queries must select Nm_GrupoProduto, the grouping column, and both sort by it first so that
// a group's rows come together.
ComandoDeRelatorio grupoDoCardex(int numero, QList<int> tipos, ComandoDeRelatorio::Texto sql)
{
    return comandoAgrupado(QStringLiteral("Cardex%1").arg(numero).toUtf8().constData(), std::move(tipos),
                           std::move(sql), {QStringLiteral("Nm_GrupoProduto")});
}

// `condicao` is only the comparison: "> 0" is put right after "Produto.Qt_Estoque ". A negative
// stock gives a negative total, so -2 units at 5.00 show -10.00.
ComandoDeRelatorio cardexAtual(int numero, const char* condicao)
{
    const QString filtro = QString::fromUtf8(condicao);
    return grupoDoCardex(numero, {adInteger}, [filtro](const ContextoDoComando& c) {
        return QStringLiteral("SELECT GrupoProduto.Nm_GrupoProduto, Produto.Cd_Produto, Produto.Nm_Produto,"
                              " Produto.Qt_Estoque, Produto.Vl_CustoMedio, ")
               + c.dialeto.round(QStringLiteral("Produto.Qt_Estoque * Produto.Vl_CustoMedio"), 2)
               + QStringLiteral(" AS Vl_TotalItem, ")
               + c.dialeto.round(QStringLiteral("Produto.Vl_CredIcmsMedio * Produto.Vl_CustoMedio"), 2)
               + QStringLiteral(" AS Vl_TotalIcms FROM Produto INNER JOIN GrupoProduto"
                                " ON Produto.Cd_GrupoProduto = GrupoProduto.Cd_GrupoProduto"
                                " WHERE Produto.Cd_PessoaUsuaria = ? AND Produto.No_Tipo = 1 AND Produto.Qt_Estoque ")
               + filtro + QStringLiteral(" ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto");
    });
}

// `condicao` empty: every row of the day (the preparations keep no zero).
ComandoDeRelatorio cardexNaData(int numero, const char* condicao)
{
    // Unlike in cardexAtual, a condition here must be a whole clause with its leading " AND ",
    // since it follows the finished date test.
    const QString filtro = QString::fromUtf8(condicao);
    return grupoDoCardex(numero, {adInteger, adDate}, [filtro](const ContextoDoComando& c) {
        // Quantity and cost come from the day's row, but the name and group come from the product
        // as it is registered now.
        return QStringLiteral("SELECT GrupoProduto.Nm_GrupoProduto, EstoqueConsolidado.Cd_Produto, Produto.Nm_Produto,"
                              " EstoqueConsolidado.Qt_Estoque, EstoqueConsolidado.Vl_CustoMedio, ")
               + c.dialeto.round(QStringLiteral("EstoqueConsolidado.Qt_Estoque * EstoqueConsolidado.Vl_CustoMedio"), 2)
               + QStringLiteral(" AS Vl_TotalItem, ")
               + c.dialeto.round(
                   QStringLiteral("EstoqueConsolidado.Vl_IcmsRecuperar * EstoqueConsolidado.Vl_CustoMedio"), 2)
               + QStringLiteral(" AS Vl_TotalIcms FROM EstoqueConsolidado INNER JOIN Produto"
                                " ON EstoqueConsolidado.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                                " AND EstoqueConsolidado.Cd_Produto = Produto.Cd_Produto"
                                " INNER JOIN GrupoProduto ON Produto.Cd_GrupoProduto = GrupoProduto.Cd_GrupoProduto"
                                " WHERE EstoqueConsolidado.Cd_PessoaUsuaria = ? AND EstoqueConsolidado.Dt_Referencia = ?")
               + filtro + QStringLiteral(" ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto");
    });
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoCardexDaEmpresa()
{
    return {cardexAtual(3, "<> 0"),
            cardexAtual(4, "> 0"),
            cardexAtual(5, "< 0"),
            cardexNaData(6, ""),
            cardexNaData(7, " AND EstoqueConsolidado.Qt_Estoque > 0"),
            cardexNaData(8, " AND EstoqueConsolidado.Qt_Estoque < 0")};
}
