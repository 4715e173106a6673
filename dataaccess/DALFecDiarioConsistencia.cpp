/*
 * Builds the closing's consistency queries from a few shared SQL fragments and opens them for one
 * company and one day. Several return only the rows that break a rule, so an empty set means
 * nothing was found; others return totals for the caller to compare. The fragments carry numbered
 * placeholders or fill gaps in a larger statement, so their numbering has to agree with the
 * arguments each method passes. One query also writes: the search for dispensings written off
 * twice first removes links from items.
 */
#include "DALFecDiario.h"

#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"

#include <QDateTime>

// The day's consistency queries and its receipt, purchase and shift checks.

namespace {

// Columns compared with this literal by equality must hold the bare date. A column that carries a
// time of day needs a range up to DialetoSql::endOfDay, as in Rs_RecebimentoSemCupom.
QString dia(const QDateTime& d)
{
    return DialetoSql::date(d);
}

// A coupon's key columns equal on two tables (or aliases).
QString chaveDoCupomIgual(const char* a, const char* b)
{
    // All four columns are needed: without the printer or the date, a coupon could be joined to
    // the items or receipts of another with the same number. The text ends with a line break, so
    // the caller's next clause can follow it directly.
    return QStringLiteral("%1.Cd_PessoaUsuaria = %2.Cd_PessoaUsuaria\r"
                          "       And %1.No_Impressora = %2.No_Impressora\r"
                          "       And %1.No_CupomFiscal = %2.No_CupomFiscal\r"
                          "       And %1.Dt_Emissao = %2.Dt_Emissao\r")
        .arg(QLatin1String(a), QLatin1String(b));
}

// The coupon's receipts through their links: the joins the receipt checks share.
QString recebimentosDoCupom(const char* cupom, const char* ligacao, const char* recebimento)
{
    // A coupon with several receipts comes out as several rows, so the callers group by coupon and
    // sum. Left joins keep a coupon without receipts as one row with empty receipt columns.
    return QStringLiteral("LEFT JOIN RecebimentoCupom %1 ON %2"
                          "LEFT JOIN Recebimento %3 ON %1.Cd_PessoaUsuaria = %3.Cd_PessoaUsuaria\r"
                          "       And %1.No_Recebimento = %3.No_Recebimento\r")
        .arg(QLatin1String(ligacao), chaveDoCupomIgual(cupom, ligacao), QLatin1String(recebimento));
}

// A statement over one table's rows of the company (%1): its selection, the
// conditions that follow the company's, each on a line of its own, and what
// comes after them.
QString daEmpresa(const char* selecao, const char* tabela, std::initializer_list<const char*> condicoes,
                  const char* depois = "")
{
    // The company stays as %1 for the caller to fill, and the caller's conditions number their own
    // values from %2. Column names are unqualified, which works because there is only one table.
    QString sql = QStringLiteral("SELECT ") + QLatin1String(selecao) + QStringLiteral("\rFROM ") + QLatin1String(tabela)
                  + QStringLiteral("\rWHERE Cd_PessoaUsuaria = %1\r");
    // The conditions are joined by And without brackets of their own, so one that contains Or must
    // bring its brackets, as Rs_TodasEntradasForamConcluidas does.
    for (const char* condicao : condicoes)
        sql += QStringLiteral("  And ") + QLatin1String(condicao) + QLatin1Char('\r');
    return sql + QLatin1String(depois);
}

// The fuelling a coupon item settles, joined on the left.
const QString abastecimentoDoItem =
    QStringLiteral("LEFT JOIN Abastecimento ON ItemCupomFiscal.Cd_PessoaUsuaria = Abastecimento.Cd_PessoaUsuaria\r"
                   "       And ItemCupomFiscal.Cd_Abastecimento = Abastecimento.Cd_Abastecimento\r");

}  // namespace

// Returns every matching coupon, not only those that differ; comparing the sum with the net total
// and the discount is left to the caller. Rounding comes before summing: two items of 10.555 at
// 5.79 are 61.11 each and give 122.22, whereas rounding the sum 122.2269 would give 122.23.
// Coupons without a valid item drop out through the inner join and are found by
// rsCupomFiscalSemItem.
db::Recordset DALFecDiario::RsSomaDeCupomEItens(const QDateTime& Dt_Fechamento)
{
    return abrirDesligada(
        "RsVerificarSomaDeCupomEItens",
        QStringLiteral("SELECT ItemCupomFiscal.Cd_PessoaUsuaria, ItemCupomFiscal.No_Impressora,\r"
                       "       ItemCupomFiscal.No_CupomFiscal, ItemCupomFiscal.Dt_Emissao,\r"
                       "       Sum(%3) AS Vl_Total,\r"
                       "       CupomFiscal.Vl_TotalLiquido, CupomFiscal.Vl_DescontoCF\r"
                       "FROM ItemCupomFiscal\r"
                       "INNER JOIN CupomFiscal ON %4"
                       "WHERE ItemCupomFiscal.Cd_PessoaUsuaria = %1\r"
                       "  And ItemCupomFiscal.Dt_Emissao = %2\r"
                       "  And ItemCupomFiscal.Ic_Excluido = 0\r"
                       "  And CupomFiscal.Ic_Excluido = 0\r"
                       "GROUP BY ItemCupomFiscal.Cd_PessoaUsuaria, ItemCupomFiscal.No_Impressora,\r"
                       "       ItemCupomFiscal.No_CupomFiscal, ItemCupomFiscal.Dt_Emissao, CupomFiscal.Vl_TotalLiquido,\r"
                       "       CupomFiscal.Vl_Total, CupomFiscal.Vl_DescontoCF\r")
            .arg(empresa(), dia(Dt_Fechamento),
                 dialeto().roundToEven(QStringLiteral("ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_UnitVenda"), 2),
                 chaveDoCupomIgual("ItemCupomFiscal", "CupomFiscal")));
}

// The test for cancelled items belongs to the join, not to the Where clause. That way a coupon
// whose items are all cancelled finds no partner and is listed; in the Where clause the test would
// reject the very rows with empty item columns that are sought here.
db::Recordset DALFecDiario::rsCupomFiscalSemItem(const QDateTime& Dt_Fechamento)
{
    return abrirDesligada("RsVerificarSomaDeCupomEItens",
                          QStringLiteral("SELECT CupomFiscal.*\r"
                                         "FROM CupomFiscal\r"
                                         "LEFT JOIN ItemCupomFiscal ON %3"
                                         "       And ItemCupomFiscal.Ic_Excluido = 0\r"
                                         "WHERE CupomFiscal.Cd_PessoaUsuaria = %1\r"
                                         "  And CupomFiscal.Dt_Emissao = %2\r"
                                         "  And ItemCupomFiscal.No_CupomFiscal Is Null\r"
                                         "  And CupomFiscal.Vl_TotalLiquido > 0\r"
                                         "  And CupomFiscal.Ic_Excluido = 0\r")
                              .arg(empresa(), dia(Dt_Fechamento),
                                   chaveDoCupomIgual("CupomFiscal", "ItemCupomFiscal")));
}

// Invoices carrying one of the three coupon flags are left out, and only the two operations named
// at the end count. The join needs the invoice type as well as the number, since both are part of
// what identifies an invoice here.
db::Recordset DALFecDiario::RsItemNotaSaidaSemCardex(const QDateTime& Dt_Fechamento)
{
    // The first arg call fills %1 and %2 in one pass; each later call fills the lowest placeholder
    // left, so the operations go to %3 and then %4. Changing the order of the calls changes the
    // meaning.
    return abrirDesligada("VerificarItemNotaSaidaSemCardex",
                          QStringLiteral("SELECT ItemNotaSaida.*, NotaSaida.Dt_Emissao\r"
                                         "FROM ItemNotaSaida\r"
                                         "INNER JOIN NotaSaida ON ItemNotaSaida.Cd_PessoaUsuaria = NotaSaida.Cd_PessoaUsuaria\r"
                                         "       And ItemNotaSaida.Cd_TipoNF = NotaSaida.Cd_TipoNF\r"
                                         "       And ItemNotaSaida.No_Nota = NotaSaida.No_Nota\r"
                                         "WHERE ItemNotaSaida.Cd_LancamentoCardex Is Null\r"
                                         "  And NotaSaida.Fl_NfServicosDeCupom = 0\r"
                                         "  And NotaSaida.Fl_FatVariosCupons = 0\r"
                                         "  And NotaSaida.Fl_FatUnicoCupom = 0\r"
                                         "  And NotaSaida.Cd_PessoaUsuaria = %1\r"
                                         "  And NotaSaida.Dt_Emissao = %2\r"
                                         "  And NotaSaida.Cd_Operacao In (%3, %4)\r")
                              .arg(empresa(), dia(Dt_Fechamento))
                              .arg(static_cast<int>(OperacaoVendaComercializacao))
                              .arg(static_cast<int>(OperacaoDevolucaoCompras)));
}

// No_Entrada is drawn database-wide: the company keeps imported rows apart.
db::Recordset DALFecDiario::RsItemNotaEntradaSemCardex(const QDateTime& Dt_Fechamento)
{
    // The day is compared with the issue date; the delivery date is only returned.
    // Rs_TodasEntradasForamConcluidas goes by Dt_Entrega or Dt_Saida, so the two checks can pick
    // different invoices for the same day.
    return abrirDesligada(
        "VerificarItemNotaEntradaSemCardex",
        QStringLiteral("SELECT ItemNotaEntrada.*, NotaEntrada.Dt_Emissao, NotaEntrada.Dt_Entrega, NotaEntrada.No_Nota\r"
                       "FROM ItemNotaEntrada\r"
                       "INNER JOIN NotaEntrada ON ItemNotaEntrada.Cd_PessoaUsuaria = NotaEntrada.Cd_PessoaUsuaria\r"
                       "       And ItemNotaEntrada.No_Entrada = NotaEntrada.No_Entrada\r"
                       "WHERE ItemNotaEntrada.Cd_LancamentoCardex Is Null\r"
                       "  And NotaEntrada.Cd_PessoaUsuaria = %1\r"
                       "  And NotaEntrada.Dt_Emissao = %2\r"
                       "  And NotaEntrada.Cd_Operacao In (%3, %4)\r")
            .arg(empresa(), dia(Dt_Fechamento))
            .arg(static_cast<int>(OperacaoEntradaCompraParaComercializacao))
            .arg(static_cast<int>(OperacaoEntradaBonificacaoDoacaoBrinde)));
}

db::Recordset DALFecDiario::RsItemCupomFiscalSemCardex(const QDateTime& Dt_Fechamento)
{
    // The item carries its coupon's date and its own cancelled flag, so no join with the coupon is
    // needed.
    return abrirDesligada("VerificarItemCupomFiscalSemCardex",
                          daEmpresa("*", "ItemCupomFiscal",
                                    {"Cd_LancamentoCardex Is Null", "Dt_Emissao = %2", "Ic_Excluido = 0"})
                              .arg(empresa(), dia(Dt_Fechamento)));
}

db::Recordset DALFecDiario::RsBicos()
{
    return abrirDesligada("RsBicos", daEmpresa("*", "Bomba", {}).arg(empresa()));
}

bool DALFecDiario::AtualizarCardex(const QDateTime&, const QString&)
{
    return false;
}

bool DALFecDiario::CalcularEstoqueSistemaTubulacao(const QDateTime&, const QString&)
{
    return false;
}

bool DALFecDiario::VerificarSequenciaDeAbastecimentos(const QDateTime&, const QString&)
{
    return false;
}

bool DALFecDiario::IncluindoLmc(const QDateTime&, const QString&)
{
    return false;
}

// No movement type is tested, so a product with any ledger row on the day is included, not just
// one that was sold. Grouping returns a product with ten rows once.
db::Recordset DALFecDiario::Rs_ProdutosVendidos(const QDateTime& Dt_Fechamento, const QString&)
{
    return abrirDesligada("VerificarProdutosVendidos",
                          daEmpresa("Cd_Produto", "Cardex", {"Dt_Emissao = %2"}, "GROUP BY Cd_Produto\r")
                              .arg(empresa(), dia(Dt_Fechamento)));
}

// Has no upper limit: rows dated after the closing day count too.
db::Recordset DALFecDiario::Rs_TodosProdutosVendidosAPartirDaData(const QDateTime& Dt_Inicial, const QString&)
{
    return abrirDesligada("VerificarProdutosVendidos",
                          daEmpresa("Cd_Produto", "Cardex", {"Dt_Emissao >= %2"}, "GROUP BY Cd_Produto\r")
                              .arg(empresa(), dia(Dt_Inicial)));
}

// The links are removed before the count, and the result depends on it. If dispensing 900 is
// linked to an item of product 2 and to one of product 12, which is not sold at a pump, the second
// link goes first and 900 is left with one write-off, so it is not listed.
db::Recordset DALFecDiario::Rs_BaixaAbastecimentoDuplicidade(const QDateTime& Dt_Fechamento, const QString&)
{
    return protegido("VerificarBaixaAbastecimentoDuplicidade", [&] {
        // Both statements use the user company, not the company of the record as the other queries
        // do.
        const QString empresaDoSistema = QString::number(ObVOEmpresaUsuaria().Cd_PessoaUsuaria());
        // Products 1 to 5 are the pumps' own codes; a missing product row
        // does not count as "not sold at a pump".
        executar(QStringLiteral("UPDATE ItemCupomFiscal\r"
                                "SET Cd_Abastecimento = Null\r"
                                "WHERE Cd_PessoaUsuaria = %1\r"
                                "  And Cd_Produto > 5\r"
                                "  And Cd_Abastecimento Is Not Null\r"
                                "  And Exists (SELECT 1 FROM Produto\r"
                                "              WHERE Produto.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria\r"
                                "                And Produto.Cd_Produto = ItemCupomFiscal.Cd_Produto\r"
                                "                And Produto.Fl_VendBomba = 0)\r")
                     .arg(empresaDoSistema));
        // Without the test for Null, the items that have no dispensing would form one group of
        // their own and be reported as a duplicate.
        return abrirDesligada(QStringLiteral("SELECT Cd_Abastecimento, Count(*) AS Qt_BaixasDoAbastecimento\r"
                                             "FROM ItemCupomFiscal\r"
                                             "WHERE Cd_PessoaUsuaria = %1\r"
                                             "  And Dt_Emissao <= %2\r"
                                             "  And Cd_Abastecimento Is Not Null\r"
                                             "  And Ic_Excluido = 0\r"
                                             "GROUP BY Cd_Abastecimento\r"
                                             "HAVING Count(*) > 1\r")
                                  .arg(empresaDoSistema, dia(Dt_Fechamento)));
    });
}

// Takes the day from the record, so Dt_FecDiario must be set before the call. Two cases are
// caught: an item with no dispensing code, and one whose code has no row in Abastecimento. The
// second needs the left join, because an inner join would drop exactly those items. An item whose
// product row is missing is not listed.
db::Recordset DALFecDiario::Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(const QString&)
{
    return abrirDesligada(
        "VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente",
        QStringLiteral("SELECT ItemCupomFiscal.*\r"
                       "FROM ItemCupomFiscal\r"
                       "INNER JOIN Produto ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                       "       And ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto\r"
                       "%3"
                       "WHERE ItemCupomFiscal.Cd_PessoaUsuaria = %1\r"
                       "  And ItemCupomFiscal.Dt_Emissao = %2\r"
                       "  And Produto.Fl_VendBomba <> 0\r"
                       "  And (ItemCupomFiscal.Cd_Abastecimento Is Null Or Abastecimento.Cd_Abastecimento Is Null)\r"
                       "  And ItemCupomFiscal.Ic_Excluido = 0\r")
            .arg(empresa(), dia(ObVO().Dt_FecDiario), abastecimentoDoItem));
}

// Money compared at its four decimals: SQLite sums it in binary floating point.
db::Recordset DALFecDiario::Rs_RecebimentosETroco(const QDateTime& Dt_Fechamento, const QString&)
{
    // Both sides are rounded before they are compared: 0.1 plus 0.2 in binary is slightly more
    // than 0.3 and would otherwise be reported. A coupon of 80.00 with receipts of 50.00 and 20.00
    // is listed with 70.00. Tp_Venda is grouped only so that Having can test it, and the inner
    // join requires the coupon's shift to exist.
    return abrirDesligada(
        "Rs_RecebimentosETroco",
        QStringLiteral("SELECT CupomFiscal.Cd_PessoaUsuaria, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal,\r"
                       "       CupomFiscal.Dt_Emissao, CupomFiscal.Vl_TotalLiquido,\r"
                       "       %3 AS SomaVl_Recebimento,\r"
                       "       Caixa.Cd_Funcionario, Caixa.No_Sequencial, Caixa.Dt_Abertura\r"
                       "FROM CupomFiscal\r"
                       "%5"
                       "INNER JOIN Caixa ON CupomFiscal.Cd_PessoaUsuaria = Caixa.Cd_PessoaUsuaria\r"
                       "       And CupomFiscal.Cd_Caixa = Caixa.Cd_Caixa\r"
                       "WHERE CupomFiscal.Cd_PessoaUsuaria = %1\r"
                       "  And CupomFiscal.Dt_Emissao = %2\r"
                       "  And CupomFiscal.Ic_Excluido = 0\r"
                       "GROUP BY CupomFiscal.Cd_PessoaUsuaria, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal,\r"
                       "       CupomFiscal.Dt_Emissao, CupomFiscal.Vl_TotalLiquido, Caixa.Cd_Funcionario,\r"
                       "       Caixa.No_Sequencial, Caixa.Dt_Abertura, CupomFiscal.Tp_Venda\r"
                       "HAVING %3 <> %4\r"
                       "  And CupomFiscal.Vl_TotalLiquido > 0\r"
                       "  And CupomFiscal.Tp_Venda Between 20 and 29\r")
            .arg(empresa(), dia(Dt_Fechamento),
                 dialeto().round(QStringLiteral("Sum(Recebimento.Vl_Recebimento)"), 4),
                 dialeto().round(QStringLiteral("CupomFiscal.Vl_TotalLiquido"), 4),
                 recebimentosDoCupom("CupomFiscal", "RecebimentoCupom", "Recebimento")));
}

// Follows the receipt to its link and from there to the coupon. Both a receipt without a link and
// a link to a coupon that is gone end with an empty coupon number, so one test covers the two. A
// cancelled coupon still counts as existing, since its flag is not tested.
db::Recordset DALFecDiario::Rs_RecebimentoSemCupom(const QDateTime& Dt_Fechamento, const QString&)
{
    // Dt_Lancamento is matched over the whole day because equality with the date would find only
    // receipts recorded at midnight. A receipt with two links to absent coupons appears twice.
    return abrirDesligada(
        "Rs_RecebimentoSemCupom",
        QStringLiteral("SELECT Recebimento.No_Recebimento\r"
                       "FROM Recebimento\r"
                       "LEFT JOIN RecebimentoCupom ON Recebimento.Cd_PessoaUsuaria = RecebimentoCupom.Cd_PessoaUsuaria\r"
                       "       And Recebimento.No_Recebimento = RecebimentoCupom.No_Recebimento\r"
                       "LEFT JOIN CupomFiscal ON %4"
                       "WHERE Recebimento.Cd_PessoaUsuaria = %1\r"
                       "  And Recebimento.Dt_Lancamento Between %2 And %3\r"
                       "  And Recebimento.Tp_DocDebito = 20\r"
                       "  And CupomFiscal.No_CupomFiscal Is Null\r"
                       "  And Recebimento.Ic_Suprimento = 0\r"
                       "ORDER BY Recebimento.Dt_Lancamento\r")
            .arg(empresa(), dia(Dt_Fechamento), DialetoSql::endOfDay(Dt_Fechamento),
                 chaveDoCupomIgual("RecebimentoCupom", "CupomFiscal")));
}

// Makes no comparison itself, so coupons that agree are returned as well. A coupon without
// receipts stays in the result with a Null sum, which the caller has to expect.
db::Recordset DALFecDiario::Rs_SomaDeRecebimentoPorCupom(const QDateTime& Dt_Fechamento, const QString&)
{
    return abrirDesligada("Rs_SomaDeRecebimentoPorCupom",
                          QStringLiteral("SELECT A.No_Impressora, A.No_CupomFiscal, A.Dt_Emissao, A.Vl_TotalLiquido,\r"
                                         "       %3 AS SomaDeVl_Recebimento\r"
                                         "FROM CupomFiscal A\r"
                                         "%4"
                                         "WHERE A.Cd_PessoaUsuaria = %1\r"
                                         "  And A.Dt_Emissao = %2\r"
                                         "  And A.Tp_Venda Between 20 And 29\r"
                                         "  And A.Ic_Excluido = 0\r"
                                         "GROUP BY A.No_Impressora, A.No_CupomFiscal, A.Dt_Emissao, A.Vl_TotalLiquido\r")
                              .arg(empresa(), dia(Dt_Fechamento),
                                   dialeto().round(QStringLiteral("Sum(C.Vl_Recebimento)"), 4),
                                   recebimentosDoCupom("A", "B", "C")));
}

// Litres compared at their three decimals.
db::Recordset DALFecDiario::Rs_QuantidadeBaixaEAbastecimento(const QDateTime& Dt_Fechamento, const QString&)
{
    // Only an excess on the item's side counts: 20.000 sold against 18.500 dispensed differs by
    // 1.500 and is listed, while exactly 1.000 or a shortfall is not. For an item without a
    // dispensing the difference is Null and the condition fails; fuel items of that kind are found
    // by Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente.
    return abrirDesligada(
        "Rs_QuantidadeBaixaEAbastecimento",
        QStringLiteral("SELECT ItemCupomFiscal.Cd_Abastecimento, ItemCupomFiscal.Qt_Unidade, Abastecimento.Qt_Litros\r"
                       "FROM ItemCupomFiscal\r"
                       "%4"
                       "WHERE ItemCupomFiscal.Cd_PessoaUsuaria = %1\r"
                       "  And ItemCupomFiscal.Dt_Emissao = %2\r"
                       "  And %3 > 1\r"
                       "  And ItemCupomFiscal.Ic_Excluido = 0\r")
            .arg(empresa(), dia(Dt_Fechamento),
                 dialeto().round(QStringLiteral("ItemCupomFiscal.Qt_Unidade - Abastecimento.Qt_Litros"), 3),
                 abastecimentoDoItem));
}

db::Recordset DALFecDiario::Rs_TodasEntradasForamConcluidas(const QDateTime& Dt_Fechamento, const QString&)
{
    // The one date argument fills both places marked %2, so an invoice qualifies when either of
    // its dates is the day.
    return abrirDesligada(
        "Rs_TodasEntradasForamConcluidas",
        daEmpresa("*", "NotaEntrada", {"Ic_Concluido = 0", "(Dt_Entrega = %2 Or Dt_Saida = %2)"})
            .arg(empresa(), dia(Dt_Fechamento)));
}

// Goes by the opening date, so a shift opened the day before and still open is not listed for this
// day. Every status other than 3 counts as open.
db::Recordset DALFecDiario::Rs_CaixaNaoFechado(const QDateTime& Dt_Fechamento, const QString&)
{
    return abrirDesligada("Rs_CaixaNaoFechado", daEmpresa("*", "Caixa", {"Dt_Abertura = %2", "Cd_Situacao <> 3"})
                                                    .arg(empresa(), dia(Dt_Fechamento)));
}
