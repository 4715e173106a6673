/*
 * Supplies the queries behind a cash shift's listings: sales of fuel, products and services,
 * receipts, fuellings, discounts, cheques and a summary. Each builder returns a ComandoDeRelatorio
 * by value and touches no database; its SQL is made later, when the Texto is called with a dialect
 * and a system record. Joins used by several listings are held once as fragments, to which the
 * builders add columns, filters and order. Parameter types stand in the order of the question
 * marks, since binding is by position. A grouped command names its row level and its group
 * columns; a flat one leaves both empty.
 */
#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TabelaDePreparo.h"
#include "TiposAdo.h"

// The commands of the cash-shift listings. Where a listing asks for no
// order, one is set anyway, so that a listing reads the same on both
// engines and on every run.

namespace {

using db::adBoolean;
using db::adInteger;
using db::adUnsignedTinyInt;

// Pieces are decoded one by one and then joined with +, so each piece must carry its own blank at
// the seam: the join fragments start with one, and a column list placed before them needs none at
// its end.
QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// For SQL that depends on neither dialect nor system record. The text is decoded once, here, and
// the closure owns its copy, so later calls only hand it back.
ComandoDeRelatorio::Texto fixo(const char* sql)
{
    return [t = texto(sql)](const ContextoDoComando&) { return t; };
}

// A coupon item with its coupon and its product.
constexpr const char* ItemDoCupom =
    " FROM ItemCupomFiscal"
    " INNER JOIN CupomFiscal ON ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
    " AND ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora"
    " AND ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
    " AND ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao"
    " INNER JOIN Produto ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
    " AND ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto";

// The fuel of a sale: only items whose nozzle is known.
QString combustivel(const char* colunas, const char* filtro, const char* grupo)
{
    // `filtro` lands right after the WHERE condition, so it is either empty or starts with " AND";
    // a "?" in it would bind after the shift's. `grupo` serves both GROUP BY and ORDER BY and must
    // therefore hold plain columns, without aliases or sums, and name each unsummed column of
    // `colunas`. The inner join to Bomba is what leaves out items with a null or unknown Cd_Bomba,
    // even where no column of Bomba is selected.
    return texto("SELECT ") + texto(colunas) + texto(ItemDoCupom)
           + texto(" INNER JOIN Bomba ON ItemCupomFiscal.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria"
                   " AND ItemCupomFiscal.Cd_Bomba = Bomba.Cd_Bomba WHERE CupomFiscal.Cd_Caixa = ?")
           + texto(filtro) + texto(" GROUP BY ") + texto(grupo) + texto(" ORDER BY ") + texto(grupo);
}

// A fuelling with its nozzle (by logical address) and its fuel.
constexpr const char* AbastecimentoDoBico =
    " FROM Abastecimento"
    " INNER JOIN Bomba ON Abastecimento.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria"
    " AND Abastecimento.De_EnderecoLogicoBico = Bomba.De_EnderecoLogicoBico"
    " INNER JOIN Produto ON Bomba.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
    " AND Bomba.Cd_Produto = Produto.Cd_Produto";

// Shared by the two fuelling listings that show single rows. It has neither SELECT nor a closing
// comma, so a caller's further columns begin with ", ". Cd_Caixa here is the shift of the fuelling
// itself, which can differ from the shift of the coupon that billed it.
constexpr const char* ColunasDoAbastecimento =
    "Produto.Nm_Produto, Bomba.Cd_Bomba, Abastecimento.Cd_Abastecimento, Abastecimento.Tp_OrigemRegistro,"
    " Abastecimento.Dt_Termino, Abastecimento.No_Contador, Abastecimento.Qt_Litros, Abastecimento.Vl_Preco,"
    " Abastecimento.Vl_Total, Abastecimento.No_EncerranteFechamento, Abastecimento.Cd_Caixa";

// Fuel sold in a shift, one row per nozzle, product and pair of prices, gathered under the nozzle.
// A price change during the shift gives the nozzle two rows: 10 litres at 5.00 and 4 at 5.50 stay
// apart as 50.00 and 22.00.
ComandoDeRelatorio vendasPorBico()
{
    return {QStringLiteral("Caixa5_Grouping"), {adInteger},
            [](const ContextoDoComando&) {
                // The summed quantity may be multiplied by Vl_UnitVenda outside the SUM only
                // because that price is in the GROUP BY and so is the same for the whole row.
                // Cd_Caixa is fixed by the WHERE, but has to be grouped too because it is
                // selected.
                return combustivel("ItemCupomFiscal.Cd_Bomba, Produto.Nm_Produto,"
                                   " SUM(ItemCupomFiscal.Qt_Unidade) AS SomaDeQt_Unidade, ItemCupomFiscal.Vl_UnitVenda,"
                                   " ItemCupomFiscal.Vl_UnitTabela, CupomFiscal.Cd_Caixa,"
                                   " SUM(ItemCupomFiscal.Qt_Unidade) * ItemCupomFiscal.Vl_UnitVenda AS Vl_Total",
                                   "",
                                   "ItemCupomFiscal.Cd_Bomba, Produto.Nm_Produto, ItemCupomFiscal.Vl_UnitVenda,"
                                   " ItemCupomFiscal.Vl_UnitTabela, CupomFiscal.Cd_Caixa");
            },
            QStringLiteral("Caixa5"), {QStringLiteral("Cd_Bomba")}, {}};
}

// The same sale seen by fuel: the nozzle is not in the key, so 20 litres from one nozzle and 30
// from another, both at 5.00, become one row of 50 litres and 250.00. Products are told apart by
// name and prices only, so two codes with one name and equal prices are added together.
ComandoDeRelatorio vendasPorProduto()
{
    return {QStringLiteral("Caixa13_Grouping"), {adInteger},
            [](const ContextoDoComando&) {
                // Unlike the listing by nozzle, this one passes a filter, so coupons marked
                // Ic_Excluido do not enter the sums.
                return combustivel("Produto.Nm_Produto, SUM(ItemCupomFiscal.Qt_Unidade) AS SomaDeQt_Unidade,"
                                   " ItemCupomFiscal.Vl_UnitVenda, ItemCupomFiscal.Vl_UnitTabela, CupomFiscal.Cd_Caixa,"
                                   " SUM(ItemCupomFiscal.Qt_Unidade) * ItemCupomFiscal.Vl_UnitVenda AS Vl_Total",
                                   " AND CupomFiscal.Ic_Excluido = 0",
                                   "Produto.Nm_Produto, ItemCupomFiscal.Vl_UnitVenda, ItemCupomFiscal.Vl_UnitTabela,"
                                   " CupomFiscal.Cd_Caixa");
            },
            QStringLiteral("Caixa13"), {QStringLiteral("Nm_Produto")}, {}};
}

// Products of one kind sold in the shift, under their product group. The caller chooses the kind
// with the second and third values, Fl_VendBomba and No_Tipo, so one command serves fuels sold by
// nozzle as well as other goods.
ComandoDeRelatorio produtosVendidos()
{
    return {QStringLiteral("Caixa4_Grouping"), {adInteger, adBoolean, adUnsignedTinyInt},
            [](const ContextoDoComando&) {
                // Both the item and its coupon must be free of Ic_Excluido: an item can be
                // excluded alone from a coupon that stays. The PonVen and GrupoProduto joins are
                // inner, so an item lacking either is not listed. Cd_Produto in the key keeps two
                // products of the same name in separate rows, and the order starts with the
                // group's name so that the rows of a group come together.
                return texto("SELECT GrupoProduto.Nm_GrupoProduto, PonVen.Nm_PonVen, Produto.Nm_Produto,"
                             " Produto.Cd_Produto, SUM(ItemCupomFiscal.Qt_Unidade) AS SomaDeQt_Unidade,"
                             " ItemCupomFiscal.Vl_UnitVenda, ItemCupomFiscal.Vl_UnitTabela,"
                             " SUM(ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_UnitVenda) AS Vl_Total")
                       + texto(ItemDoCupom)
                       + texto(" INNER JOIN PonVen ON ItemCupomFiscal.Cd_PessoaUsuaria = PonVen.Cd_PessoaUsuaria"
                               " AND ItemCupomFiscal.Cd_PonVen = PonVen.Cd_PonVen"
                               " INNER JOIN GrupoProduto ON Produto.Cd_GrupoProduto = GrupoProduto.Cd_GrupoProduto"
                               " WHERE CupomFiscal.Cd_Caixa = ? AND Produto.Fl_VendBomba = ? AND Produto.No_Tipo = ?"
                               " AND ItemCupomFiscal.Ic_Excluido = 0 AND CupomFiscal.Ic_Excluido = 0"
                               " GROUP BY GrupoProduto.Nm_GrupoProduto, CupomFiscal.Cd_Caixa, PonVen.Nm_PonVen,"
                               " Produto.Nm_Produto, Produto.Cd_Produto, ItemCupomFiscal.Vl_UnitVenda,"
                               " ItemCupomFiscal.Vl_UnitTabela"
                               " ORDER BY GrupoProduto.Nm_GrupoProduto, PonVen.Nm_PonVen, Produto.Nm_Produto,"
                               " ItemCupomFiscal.Vl_UnitVenda");
            },
            QStringLiteral("Caixa4"), {QStringLiteral("Nm_GrupoProduto")}, {}};
}

// Sales of one No_Tipo in flat rows: with no row level and no group columns, the rows take the
// command's own name. Here the key is the product's name without its code, so products sharing
// name and prices fall into one row.
ComandoDeRelatorio servicosVendidos()
{
    return {QStringLiteral("Caixa9"), {adInteger, adUnsignedTinyInt},
            [](const ContextoDoComando&) {
                return texto("SELECT Produto.Nm_Produto, SUM(ItemCupomFiscal.Qt_Unidade) AS SomaDeQt_Unidade,"
                             " ItemCupomFiscal.Vl_UnitVenda, ItemCupomFiscal.Vl_UnitTabela,"
                             " SUM(ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_UnitVenda) AS Vl_Total")
                       + texto(ItemDoCupom)
                       + texto(" WHERE CupomFiscal.Cd_Caixa = ? AND Produto.No_Tipo = ?"
                               " AND ItemCupomFiscal.Ic_Excluido = 0 AND CupomFiscal.Ic_Excluido = 0"
                               " GROUP BY CupomFiscal.Cd_Caixa, Produto.Nm_Produto, ItemCupomFiscal.Vl_UnitVenda,"
                               " ItemCupomFiscal.Vl_UnitTabela"
                               " ORDER BY Produto.Nm_Produto, ItemCupomFiscal.Vl_UnitVenda");
            },
            {}, {}, {}};
}

// Coupons of the shift whose Tp_Venda is from 10 to 19, both ends included. The joins to Cliente
// and Pessoa are left joins so that a coupon without a registered customer is still listed, with a
// null Nm_Pessoa beside the Nm_IdCliente kept on the coupon itself.
ComandoDeRelatorio vendasACredito()
{
    return {QStringLiteral("Caixa8"), {adInteger},
            fixo("SELECT CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao,"
                 " Pessoa.Nm_Pessoa, CupomFiscal.Cd_Veiculo, CupomFiscal.Nm_IdCliente, CupomFiscal.Vl_Total,"
                 " CupomFiscal.Vl_TotalLiquido, CupomFiscal.Cd_Caixa, CupomFiscal.Tp_Venda"
                 " FROM CupomFiscal"
                 " LEFT JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                 " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                 " LEFT JOIN Pessoa ON Cliente.Cd_Cliente = Pessoa.Cd_Pessoa"
                 " WHERE CupomFiscal.Cd_Caixa = ? AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19"
                 " AND CupomFiscal.Ic_Excluido = 0"
                 " ORDER BY CupomFiscal.No_Impressora, CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal"),
            {}, {}, {}};
}

// Every receipt of the shift, grouped by two columns at once: the same receipt type in No_Sangria
// 1 and in 2 makes two groups. The order begins with those same columns, which keeps each group's
// rows together.
ComandoDeRelatorio recebimentosAnalitico()
{
    return {QStringLiteral("Caixa7_Grouping"), {adInteger},
            fixo("SELECT Recebimento.No_Sangria, TipoRecebimento.Nm_TipoRecebimento, Recebimento.No_Recebimento,"
                 " Recebimento.Vl_Recebimento, Recebimento.Nm_IdDocumentoRec, Recebimento.Dt_Recebimento"
                 " FROM Recebimento INNER JOIN TipoRecebimento"
                 " ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
                 " WHERE Recebimento.Cd_Caixa = ?"
                 " ORDER BY Recebimento.No_Sangria, TipoRecebimento.Nm_TipoRecebimento, Recebimento.No_Recebimento"),
            QStringLiteral("Caixa7"), {QStringLiteral("No_Sangria"), QStringLiteral("Nm_TipoRecebimento")}, {}};
}

// Counts and adds up receipts by type within each No_Sangria, under a broader payment group. The
// group's name is worked out in the SQL from No_TipoPagamento; a code outside 0 to 4, or a null
// one, takes the ELSE label, so such types share one group.
ComandoDeRelatorio recebimentosSintetico()
{
    // The CASE is not repeated in GROUP BY: it depends on No_TipoPagamento alone, which is
    // grouped, and that is enough for the engines to accept it. Sorting by the code first keeps a
    // payment group's rows together and puts the groups in the order of the codes, not of their
    // names.
    return {QStringLiteral("Caixa6_Grouping"), {adInteger},
            fixo("SELECT Recebimento.No_Sangria, CASE TipoRecebimento.No_TipoPagamento WHEN 0 THEN 'OUTROS'"
                 " WHEN 1 THEN 'CREDITO' WHEN 2 THEN 'CHEQUE' WHEN 3 THEN 'DINHEIRO' WHEN 4 THEN 'CARTAO'"
                 " ELSE '' END AS Nm_GrupoRecebimento, TipoRecebimento.Nm_TipoRecebimento,"
                 " COUNT(Recebimento.No_Recebimento) AS ContarDeNo_Recebimento,"
                 " SUM(Recebimento.Vl_Recebimento) AS SomaDeVl_Recebimento, Recebimento.Cd_Caixa"
                 " FROM Recebimento INNER JOIN TipoRecebimento"
                 " ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
                 " WHERE Recebimento.Cd_Caixa = ?"
                 " GROUP BY Recebimento.No_Sangria, TipoRecebimento.No_TipoPagamento,"
                 " TipoRecebimento.Nm_TipoRecebimento, Recebimento.Cd_Caixa"
                 " ORDER BY TipoRecebimento.No_TipoPagamento, Recebimento.No_Sangria,"
                 " TipoRecebimento.Nm_TipoRecebimento"),
            QStringLiteral("Caixa6"), {QStringLiteral("Nm_GrupoRecebimento")}, {}};
}

// Receipts of the shift that settle a receivable, with the debtor's name. No_DocDebito is compared
// with the receivable's code only under Tp_DocDebito = 10; without that filter, a receipt of
// another kind whose number happened to equal a receivable's code would be listed with a
// stranger's name.
ComandoDeRelatorio contasRecebidas()
{
    return {QStringLiteral("Recebimento1_Grouping"), {adInteger},
            fixo("SELECT Recebimento.No_Sangria, TipoRecebimento.Nm_TipoRecebimento, Recebimento.No_Recebimento,"
                 " Recebimento.Nm_IdDocumentoRec, Recebimento.Dt_Recebimento, Recebimento.Vl_Recebimento,"
                 " Recebimento.No_DocDebito, Pessoa.Nm_Pessoa"
                 " FROM Recebimento INNER JOIN TipoRecebimento"
                 " ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
                 " INNER JOIN ContaAReceber ON Recebimento.No_DocDebito = ContaAReceber.Cd_ContaAReceber"
                 " INNER JOIN Pessoa ON ContaAReceber.Cd_Pessoa = Pessoa.Cd_Pessoa"
                 " WHERE Recebimento.Cd_Caixa = ? AND Recebimento.Tp_DocDebito = 10"
                 " ORDER BY Recebimento.No_Sangria, TipoRecebimento.Nm_TipoRecebimento, Recebimento.No_Recebimento"),
            QStringLiteral("Recebimento1"), {QStringLiteral("Nm_TipoRecebimento")}, {}};
}

// Receipts arranged under the coupons they paid. A receipt linked to two coupons comes out once
// under each, both times with its full Vl_Recebimento, so adding up the rows can exceed what was
// received. A receipt with no coupon stays, with null coupon columns, and such receipts share one
// group.
ComandoDeRelatorio recebimentosPorCupom()
{
    // Ic_Excluido = 0 stands in the join and not in the WHERE on purpose of the result: a receipt
    // whose coupon was excluded is kept, only with a null Vl_TotalLiquido. In the WHERE the same
    // test would drop it, together with the receipts that have no coupon.
    return {QStringLiteral("Caixa10_Grouping"), {adInteger},
            fixo("SELECT Recebimento.No_Sangria, CupomFiscal.Vl_TotalLiquido, TipoRecebimento.Nm_TipoRecebimento,"
                 " Recebimento.No_Recebimento, Recebimento.Nm_IdDocumentoRec, Recebimento.Dt_Recebimento,"
                 " Recebimento.Vl_Recebimento, RecebimentoCupom.No_Impressora, RecebimentoCupom.No_CupomFiscal,"
                 " RecebimentoCupom.Dt_Emissao"
                 " FROM Recebimento LEFT JOIN TipoRecebimento"
                 " ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
                 " LEFT JOIN RecebimentoCupom ON Recebimento.No_Recebimento = RecebimentoCupom.No_Recebimento"
                 " LEFT JOIN CupomFiscal ON RecebimentoCupom.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                 " AND RecebimentoCupom.No_Impressora = CupomFiscal.No_Impressora"
                 " AND RecebimentoCupom.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
                 " AND RecebimentoCupom.Dt_Emissao = CupomFiscal.Dt_Emissao AND CupomFiscal.Ic_Excluido = 0"
                 " WHERE Recebimento.Cd_Caixa = ?"
                 " ORDER BY Recebimento.No_Sangria, TipoRecebimento.Nm_TipoRecebimento, Recebimento.No_Recebimento"),
            QStringLiteral("Caixa10"),
            {QStringLiteral("No_Impressora"), QStringLiteral("No_CupomFiscal"), QStringLiteral("Dt_Emissao"),
             QStringLiteral("Vl_TotalLiquido")},
            {}};
}

// Fuellings of the shift not yet settled (Ic_Baixado = 0), added up by nozzle, product and price.
// The values are the company first and then the shift, unlike the listings above that take the
// shift as their first value.
ComandoDeRelatorio pendentesSintetico()
{
    return {QStringLiteral("Caixa11_Grouping"), {adInteger, adInteger},
            [](const ContextoDoComando&) {
                // Vl_Total adds the amounts recorded on the fuellings instead of multiplying
                // litres by price, so the total agrees with the single rows to the cent. The join
                // goes by logical address, and a fuelling whose address matches no nozzle of the
                // company is left out.
                return texto("SELECT Bomba.Cd_Bomba, Produto.Nm_Produto, SUM(Abastecimento.Qt_Litros) AS SomaDeQt_Litros,"
                             " Abastecimento.Vl_Preco, SUM(Abastecimento.Vl_Total) AS Vl_Total")
                       + texto(AbastecimentoDoBico)
                       + texto(" WHERE Abastecimento.Cd_PessoaUsuaria = ? AND Abastecimento.Cd_Caixa = ?"
                               " AND Abastecimento.Ic_Baixado = 0"
                               " GROUP BY Bomba.Cd_Bomba, Produto.Nm_Produto, Abastecimento.Vl_Preco"
                               " ORDER BY Bomba.Cd_Bomba, Produto.Nm_Produto, Abastecimento.Vl_Preco");
            },
            QStringLiteral("Caixa11"), {QStringLiteral("Cd_Bomba")}, {}};
}

// The same unsettled fuellings one by one, with the attendant of their shift. Vl_Total > 0 drops
// fuellings without an amount, whose litres the summed listing still counts. The left joins keep a
// fuelling whose shift has no known attendant, with a null name.
ComandoDeRelatorio pendentesAnalitico()
{
    return {QStringLiteral("Abastecimento5_Grouping"), {adInteger, adInteger},
            [](const ContextoDoComando&) {
                return texto("SELECT ") + texto(ColunasDoAbastecimento)
                       + texto(", Abastecimento.Cd_Veiculo, Pessoa.Nm_Pessoa") + texto(AbastecimentoDoBico)
                       + texto(" LEFT JOIN Caixa ON Abastecimento.Cd_Caixa = Caixa.Cd_Caixa"
                               " LEFT JOIN Pessoa ON Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa"
                               " WHERE Abastecimento.Cd_PessoaUsuaria = ? AND Abastecimento.Cd_Caixa = ?"
                               " AND Abastecimento.Ic_Baixado = 0 AND Abastecimento.Vl_Total > 0"
                               " ORDER BY Bomba.Cd_Bomba, Abastecimento.Dt_Termino, Abastecimento.No_Contador");
            },
            QStringLiteral("Abastecimento5"), {QStringLiteral("Cd_Bomba"), QStringLiteral("Nm_Produto")}, {}};
}

// Fuellings settled by coupons of the given shift. The second value is compared with the coupon's
// shift, not the fuelling's: one dispensed in shift 7 and billed in shift 8 appears when 8 is
// asked for, with Cd_Caixa 7 and Cd_CaixaBaixa 8.
ComandoDeRelatorio baixados()
{
    return {QStringLiteral("Abastecimento4_Grouping"), {adInteger, adInteger},
            [](const ContextoDoComando&) {
                // Caixa and Pessoa are each joined twice, once for the shift that fuelled and
                // once, as CaixaBaixa and PessoaBaixa, for the shift that billed. The output
                // aliases are needed as well, since otherwise two columns would be called Cd_Caixa
                // and two Nm_Pessoa. All joins are inner, so a fuelling marked as settled but
                // without a valid item and coupon is not shown.
                return texto("SELECT ") + texto(ColunasDoAbastecimento)
                       + texto(", Pessoa.Nm_Pessoa, CaixaBaixa.Cd_Caixa AS Cd_CaixaBaixa,"
                               " PessoaBaixa.Nm_Pessoa AS PessoaBaixa, CupomFiscal.No_Impressora,"
                               " CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao")
                       + texto(AbastecimentoDoBico)
                       + texto(" INNER JOIN ItemCupomFiscal ON Abastecimento.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria"
                               " AND Abastecimento.Cd_Abastecimento = ItemCupomFiscal.Cd_Abastecimento"
                               " AND ItemCupomFiscal.Ic_Excluido = 0"
                               " INNER JOIN CupomFiscal ON ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                               " AND ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora"
                               " AND ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
                               " AND ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao AND CupomFiscal.Ic_Excluido = 0"
                               " INNER JOIN Caixa CaixaBaixa ON CupomFiscal.Cd_Caixa = CaixaBaixa.Cd_Caixa"
                               " INNER JOIN Pessoa PessoaBaixa ON CaixaBaixa.Cd_Funcionario = PessoaBaixa.Cd_Pessoa"
                               " INNER JOIN Caixa ON Abastecimento.Cd_Caixa = Caixa.Cd_Caixa"
                               " INNER JOIN Pessoa ON Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa"
                               " WHERE Abastecimento.Cd_PessoaUsuaria = ? AND CupomFiscal.Cd_Caixa = ?"
                               " AND Abastecimento.Ic_Baixado <> 0"
                               " ORDER BY Bomba.Cd_Bomba, Abastecimento.Dt_Termino, Abastecimento.No_Contador");
            },
            QStringLiteral("Abastecimento4"), {QStringLiteral("Cd_Bomba"), QStringLiteral("Nm_Produto")}, {}};
}

// Coupons of the shift with a positive sum of Vl_AltDig adjustments, in flat rows. Items are
// netted within the coupon: adjustments of 2.00 and -2.00 give zero and the coupon is left out, as
// is one whose sum is negative.
ComandoDeRelatorio descontos()
{
    return {QStringLiteral("CupomFiscal10"), {adInteger, adInteger},
            [](const ContextoDoComando& c) {
                // Each item is rounded to cents before the sum, and the order matters: two items
                // of 0.5 x 0.25 are 0.125 each, rounded to even 0.12, so the coupon shows 0.24 and
                // not 0.25. The rounding is written by the dialect, which is why this text needs
                // the context.
                const QString desconto = c.dialeto.roundToEven(QStringLiteral("ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_AltDig"), 2);
                // The rounded sum is written out again in HAVING because standard SQL does not let
                // it use the alias Vl_TotalAltDig. Both places take the same `desconto`, so the
                // filter and the figure shown cannot drift apart.
                return texto("SELECT CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao,"
                             " CupomFiscal.Vl_TotalLiquido, SUM(")
                       + desconto + texto(") AS Vl_TotalAltDig FROM CupomFiscal")
                       + texto(" INNER JOIN ItemCupomFiscal ON CupomFiscal.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria"
                               " AND CupomFiscal.No_Impressora = ItemCupomFiscal.No_Impressora"
                               " AND CupomFiscal.No_CupomFiscal = ItemCupomFiscal.No_CupomFiscal"
                               " AND CupomFiscal.Dt_Emissao = ItemCupomFiscal.Dt_Emissao"
                               " WHERE CupomFiscal.Cd_PessoaUsuaria = ? AND CupomFiscal.Cd_Caixa = ?"
                               " AND CupomFiscal.Ic_Excluido = 0 AND ItemCupomFiscal.Ic_Excluido = 0"
                               " GROUP BY CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao,"
                               " CupomFiscal.Vl_TotalLiquido HAVING SUM(")
                       + desconto
                       + texto(") > 0 ORDER BY CupomFiscal.No_Impressora, CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal");
            },
            {}, {}, {}};
}

// The coupon keys of `a` and `b` are the same.
QString mesmoCupom(const char* a, const char* b)
{
    // All four columns are needed to identify a coupon, as the number alone may recur on another
    // printer or date. The result has no leading or trailing AND, so the caller supplies the WHERE
    // or ON: ("Ligacao", "Item") begins with "Ligacao.Cd_PessoaUsuaria = Item.Cd_PessoaUsuaria".
    QStringList termos;
    for (const char* col : {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"})
        termos << QStringLiteral("%1.%3 = %2.%3").arg(QLatin1String(a), QLatin1String(b), QLatin1String(col));
    return termos.join(QStringLiteral(" AND "));
}

// Coupons for which fuelling items and receipts of a type that demands the exact purchase value do
// not pair one to one, each row with those receipts as its chapter.
ComandoDeRelatorio auditoriaDeRecebimentos()
{
    // The chapter binds the command's values 0 and 1, company and shift, again in that order. The
    // three column pairs then tie receipts to their coupon; the company is not among them because
    // both queries already fix it. Only receipts of the demanding types are read, so a coupon's
    // other receipts do not appear here.
    ComandoDeRelatorio::Relacao recebimentos{
        QStringLiteral("Recebimentos"),
        fixo("SELECT DISTINCT RecebimentoCupom.No_Impressora, RecebimentoCupom.No_CupomFiscal,"
             " RecebimentoCupom.Dt_Emissao, Recebimento.No_Recebimento, Recebimento.Nm_IdDocumentoRec,"
             " TipoRecebimento.Nm_TipoRecebimento, Recebimento.Vl_Recebimento"
             " FROM RecebimentoCupom INNER JOIN Recebimento"
             " ON RecebimentoCupom.Cd_PessoaUsuaria = Recebimento.Cd_PessoaUsuaria"
             " AND RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento"
             " INNER JOIN TipoRecebimento ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
             " INNER JOIN CupomFiscal ON RecebimentoCupom.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
             " AND RecebimentoCupom.No_Impressora = CupomFiscal.No_Impressora"
             " AND RecebimentoCupom.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
             " AND RecebimentoCupom.Dt_Emissao = CupomFiscal.Dt_Emissao"
             " WHERE Recebimento.Cd_PessoaUsuaria = ? AND CupomFiscal.Cd_Caixa = ?"
             " AND TipoRecebimento.Ic_ExigirRecebimentoMesmoValorCompra <> 0"
             " ORDER BY Recebimento.No_Recebimento"),
        {0, 1},
        {{QStringLiteral("No_Impressora"), QStringLiteral("No_Impressora")},
         {QStringLiteral("No_CupomFiscal"), QStringLiteral("No_CupomFiscal")},
         {QStringLiteral("Dt_Emissao"), QStringLiteral("Dt_Emissao")}},
        {},
        {}};
    return {QStringLiteral("CupomFiscal19_Grouping"), {adInteger, adInteger},
            [](const ContextoDoComando& c) {
                // The subquery counts pairs of fuelling item and demanding receipt, not receipts
                // alone: one item with one receipt gives 1 and is passed over, while one item with
                // two receipts, or two items with one, gives 2 and lists the coupon. COALESCE
                // makes a null Cd_Abastecimento count as none. The inner aliases keep these tables
                // apart from the outer ones of the same name. With DISTINCT, the columns of ORDER
                // BY must also be selected.
                return texto("SELECT DISTINCT CupomFiscal.Cd_PessoaUsuaria, CupomFiscal.Cd_Caixa,"
                             " CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao,"
                             " Produto.Nm_Produto, CupomFiscal.Vl_TotalLiquido, ItemCupomFiscal.Cd_Produto,"
                             " ItemCupomFiscal.Qt_Unidade, ItemCupomFiscal.Vl_UnitVenda, ")
                       + c.dialeto.roundToEven(QStringLiteral("ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_UnitVenda"), 2)
                       + texto(" AS Vl_Total, Abastecimento.Dt_Termino") + texto(ItemDoCupom)
                       + texto(" LEFT JOIN Abastecimento ON ItemCupomFiscal.Cd_PessoaUsuaria = Abastecimento.Cd_PessoaUsuaria"
                               " AND ItemCupomFiscal.Cd_Abastecimento = Abastecimento.Cd_Abastecimento"
                               " WHERE CupomFiscal.Cd_PessoaUsuaria = ? AND CupomFiscal.Cd_Caixa = ?"
                               " AND CupomFiscal.Ic_Excluido = 0 AND ItemCupomFiscal.Ic_Excluido = 0"
                               " AND EXISTS (SELECT 1 FROM RecebimentoCupom WHERE ")
                       + mesmoCupom("RecebimentoCupom", "CupomFiscal")
                       + texto(") AND (SELECT COUNT(*) FROM ItemCupomFiscal Item"
                               " INNER JOIN RecebimentoCupom Ligacao ON ")
                       + mesmoCupom("Ligacao", "Item")
                       + texto(" INNER JOIN Recebimento Receb ON Ligacao.Cd_PessoaUsuaria = Receb.Cd_PessoaUsuaria"
                               " AND Ligacao.No_Recebimento = Receb.No_Recebimento"
                               " INNER JOIN TipoRecebimento Tipo ON Receb.Cd_TipoRecebimento = Tipo.Cd_TipoRecebimento"
                               " WHERE ")
                       + mesmoCupom("Item", "CupomFiscal")
                       + texto(" AND COALESCE(Item.Cd_Abastecimento, 0) <> 0"
                               " AND Tipo.Ic_ExigirRecebimentoMesmoValorCompra <> 0) > 1"
                               " ORDER BY CupomFiscal.No_Impressora, CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal,"
                               " ItemCupomFiscal.Cd_Produto");
            },
            QStringLiteral("CupomFiscal19"),
            {QStringLiteral("No_Impressora"), QStringLiteral("No_CupomFiscal"), QStringLiteral("Dt_Emissao"),
             QStringLiteral("Vl_TotalLiquido")},
            {recebimentos}};
}

// Receipts of the shift with Tp_DocDebito 20 whose cheque was released with restrictions. A cheque
// is matched to its consultation by bank, agency, account and document together, and a null in any
// of them prevents the match. The person is looked up by tax number in a left join, so an
// unregistered issuer leaves only the name null.
ComandoDeRelatorio chequesComRestricoes()
{
    return {QStringLiteral("Recebimento7"), {adInteger, adInteger},
            fixo("SELECT Recebimento.No_Recebimento, Pessoa.Nm_Pessoa, Recebimento.Cd_BancoRec,"
                 " Recebimento.Cd_AgenciaRec, Recebimento.Cd_ContaRec, Recebimento.Nm_IdDocumentoRec,"
                 " Recebimento.Vl_Recebimento, ConsultaCheque.Nm_ResConsulta0"
                 " FROM Recebimento INNER JOIN ConsultaCheque ON Recebimento.Cd_BancoRec = ConsultaCheque.Cd_Banco"
                 " AND Recebimento.Cd_AgenciaRec = ConsultaCheque.Cd_Agencia"
                 " AND Recebimento.Cd_ContaRec = ConsultaCheque.Cd_Conta"
                 " AND Recebimento.Nm_IdDocumentoRec = ConsultaCheque.Nm_IdDocumento"
                 " LEFT JOIN Pessoa ON Recebimento.Cd_CgcCpf0 = Pessoa.Cd_CgcCpf"
                 " WHERE Recebimento.Cd_PessoaUsuaria = ? AND Recebimento.Cd_Caixa = ?"
                 " AND Recebimento.Tp_DocDebito = 20 AND ConsultaCheque.Ic_LiberadoComRestricoes <> 0"
                 " ORDER BY Recebimento.No_Recebimento"),
            {}, {}, {}};
}

// Reads rows that must already be in the work table TempRelCaixa14; nothing is computed or filled
// here, and there are no values to bind. The system record goes along so that the table can be
// read for the current preparer.
ComandoDeRelatorio resumo()
{
    return {QStringLiteral("Caixa14_Grouping"), {},
            [](const ContextoDoComando& c) {
                return TabelaDePreparo(QStringLiteral("TempRelCaixa14"), c.dialeto, c.sistema).ler();
            },
            QStringLiteral("Caixa14"),
            {QStringLiteral("Cd_Grupo"), QStringLiteral("Nm_Grupo"), QStringLiteral("Label1"), QStringLiteral("Label2"),
             QStringLiteral("Label3"), QStringLiteral("Label4")},
            {}};
}

// The nozzle responsibilities of a shift, in flat rows by nozzle and date. With SELECT * the
// columns offered to the report follow the table, so a change to RespBomba shows here directly.
ComandoDeRelatorio responsabilidades()
{
    return {QStringLiteral("Responsabilidade1"), {adInteger},
            fixo("SELECT * FROM RespBomba WHERE Cd_Caixa = ? ORDER BY Cd_Bomba, Dt_RespBomba"), {}, {}, {}};
}

}  // namespace

// The only way out of this file: the builders are in the unnamed namespace, so a new command is
// unreachable until it is listed here. Each call builds the list afresh.
QList<ComandoDeRelatorio> comandosDoCaixa()
{
    return {vendasPorBico(),      vendasPorProduto(),    produtosVendidos(),     servicosVendidos(),
            vendasACredito(),     recebimentosAnalitico(), recebimentosSintetico(), contasRecebidas(),
            recebimentosPorCupom(), pendentesSintetico(),  pendentesAnalitico(),   baixados(),
            descontos(),          auditoriaDeRecebimentos(), chequesComRestricoes(), resumo(),
            responsabilidades()};
}
