#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The company's reports over its whole stock; its fuelling reports have a
// file of their own.

namespace {

using db::adDate;
using db::adInteger;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// The consolidated stock of a reference day, by group name then product
// name, within a product range and a group range.
ComandoDeRelatorio inventario()
{
    return {QStringLiteral("EstoqueConsolidado1_Grouping"), {adInteger, adDate, adInteger, adInteger, adInteger, adInteger},
            [](const ContextoDoComando&) {
                return texto("SELECT G.Cd_GrupoProduto, G.Nm_GrupoProduto, E.Cd_Produto, P.Nm_Produto, P.Vl_Preco,"
                             " E.Qt_Estoque FROM EstoqueConsolidado E"
                             " INNER JOIN Produto P ON E.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria"
                             " AND E.Cd_Produto = P.Cd_Produto"
                             " INNER JOIN GrupoProduto G ON P.Cd_GrupoProduto = G.Cd_GrupoProduto"
                             " WHERE E.Cd_PessoaUsuaria = ? AND E.Dt_Referencia = ? AND E.Cd_Produto BETWEEN ? AND ?"
                             " AND P.Cd_GrupoProduto BETWEEN ? AND ? ORDER BY G.Nm_GrupoProduto, P.Nm_Produto");
            },
            QStringLiteral("EstoqueConsolidado1"), {QStringLiteral("Nm_GrupoProduto")}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDaEmpresa()
{
    return {inventario()};
}
