/*
 * Builds a list of report commands, each pairing a name with the types of its parameters and with
 * SQL given as text or made by a function from a context. Values are bound by position, so the
 * types follow the order of the question marks in the SQL. The two special-price commands share
 * one join text, which drops a price whose product or customer row is missing. The receipts
 * command takes its SQL from a work table object instead.
 */
#include "ComandoDeRelatorio.h"

#include "TabelaDePreparo.h"
#include "TiposAdo.h"

// The company's stock movement of a period per product and kind, its
// customers' special prices, and its sale receipts as the work table holds
// them.

namespace {

using db::adDate;
using db::adInteger;

// The special prices joined to their product within its company and to the
// customer.
const char* const DaCondicao = " FROM CondEspecialPreco INNER JOIN Produto"
                               " ON CondEspecialPreco.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                               " AND CondEspecialPreco.Cd_Produto = Produto.Cd_Produto"
                               " INNER JOIN Pessoa ON CondEspecialPreco.Cd_Cliente = Pessoa.Cd_Pessoa";

}  // namespace

QList<ComandoDeRelatorio> comandosDoMovimentoDaEmpresa()
{
    // Cardex10 sums quantities per product and No_Tipo: entries of 5 and 3 under one type give a
    // line of 8, while another type of the same product gets its own line. The grouping column
    // leads the ORDER BY, so the rows of a group arrive together.
    return {
        comandoAgrupado("Cardex10", {adInteger, adDate, adDate},
                 QStringLiteral("SELECT GrupoProduto.Nm_GrupoProduto, Cardex.Cd_Produto, Produto.Nm_Produto, Cardex.No_Tipo,"
                      " SUM(Cardex.Qt_Unidade) AS SomaDeQt_Unidade FROM Cardex INNER JOIN Produto"
                      " ON Cardex.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria AND Cardex.Cd_Produto = Produto.Cd_Produto"
                      " INNER JOIN GrupoProduto ON Produto.Cd_GrupoProduto = GrupoProduto.Cd_GrupoProduto"
                      " WHERE Cardex.Cd_PessoaUsuaria = ? AND Cardex.Dt_Emissao BETWEEN ? AND ?"
                      " GROUP BY GrupoProduto.Nm_GrupoProduto, Cardex.Cd_Produto, Produto.Nm_Produto, Cardex.No_Tipo"
                      " ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto, Cardex.No_Tipo"),
                 {QStringLiteral("Nm_GrupoProduto")}),
        // The fixed prices of every company.
        {QStringLiteral("CondEspecialPreco1"),
         {},
         [](const ContextoDoComando&) {
             // No parameter is declared because the text has no marker. The appended WHERE needs
             // its leading space, since the shared join text ends in a column name.
             return QStringLiteral("SELECT CondEspecialPreco.Cd_Cliente, Pessoa.Nm_Pessoa, CondEspecialPreco.Cd_Produto,"
                                   " Produto.Nm_Produto, CondEspecialPreco.Vl_Alteracao")
                    + QLatin1String(DaCondicao)
                    + QStringLiteral(" WHERE CondEspecialPreco.Tp_Condicao = 30 ORDER BY Pessoa.Nm_Pessoa, Produto.Nm_Produto");
         },
         {},
         {},
         {}},
        comandoAgrupado("CondEspecialPreco3", {adInteger},
                 [](const ContextoDoComando&) {
                     // Unlike the command above, this one keeps every Tp_Condicao and returns it,
                     // with the product's own price beside the customer's under separate aliases,
                     // because both columns are called Vl_Preco.
                     return QStringLiteral("SELECT Pessoa.Nm_Pessoa, CondEspecialPreco.Cd_Cliente, CondEspecialPreco.Cd_Produto,"
                                           " Produto.Nm_Produto, CondEspecialPreco.Tp_Condicao, CondEspecialPreco.Vl_Alteracao,"
                                           " Produto.Vl_Preco AS Vl_PrecoTabela, CondEspecialPreco.Vl_Preco AS Vl_PrecoDiferenciado")
                            + QLatin1String(DaCondicao)
                            + QStringLiteral(" WHERE CondEspecialPreco.Cd_PessoaUsuaria = ?"
                                             " ORDER BY Pessoa.Nm_Pessoa, Produto.Nm_Produto");
                 },
                 {QStringLiteral("Nm_Pessoa"), QStringLiteral("Cd_Cliente")}),
        comandoAgrupado("Recebimento4", {},
                 [](const ContextoDoComando& c) {
                     // The text depends on the dialect and system of the context, so it is made in
                     // a function rather than held as a fixed string.
                     return TabelaDePreparo(QStringLiteral("TempRelRecebimento4"), c.dialeto, c.sistema).ler();
                 },
                 {QStringLiteral("Nm_GrupoRecebimento"), QStringLiteral("Tx_ParticipacaoDoGrupoNaVenda")}),
    };
}
