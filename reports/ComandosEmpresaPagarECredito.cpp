/*
 * Defines the payables and credit-sale commands, all of them with grouping columns. The two
 * open-payable commands share one SELECT and differ in the period condition and its parameter
 * types, while the others carry their whole SQL. Joins repeat the company code wherever the joined
 * table is matched by it, so that equal numbers in two companies do not mix. In each command the
 * grouping column comes first in the ORDER BY, and changing one without the other would scatter
 * the rows of a group.
 */
#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The company's open payables (all, or due in a period), its payables paid
// in a period, and its credit-sale coupons not yet billed.

namespace {

using db::adDate;
using db::adInteger;
using db::adUnsignedTinyInt;

// The open payables of the company with a supplier of the company and a
// type; the bank may be missing.
ComandoDeRelatorio pendentes(const char* nome, QList<int> tipos, const char* periodo)
{
    // The markers for company and situation come first, and those in `periodo` follow, so the
    // period's types go last in `tipos`. `periodo` is placed straight after the situation test and
    // must begin with a space and AND. The situation is a value from the caller, not fixed here. A
    // payable without a bank stays with an empty Nm_Banco, but one whose type, supplier or person
    // row is missing drops out.
    return comandoAgrupado(nome, std::move(tipos),
                    QStringLiteral("SELECT A.No_ContasAPagar, A.Id_DocumentoFornecedor, A.Dt_Vencimento, A.Vl_Debito,"
                                   " B.Ds_ContaAPagar, C.Nm_Banco, E.Nm_Pessoa FROM ContaAPagar A"
                                   " INNER JOIN TipoContaAPagar B ON A.Cd_TipoContaAPagar = B.Cd_TipoContaAPagar"
                                   " LEFT JOIN Banco C ON A.Cd_BancoContaAPagar = C.Cd_Banco"
                                   " INNER JOIN Fornecedor D ON A.Cd_Fornecedor = D.Cd_Fornecedor"
                                   " AND A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                                   " INNER JOIN Pessoa E ON D.Cd_Fornecedor = E.Cd_Pessoa"
                                   " WHERE A.Cd_PessoaUsuaria = ? AND A.No_Situacao = ?")
                        + QLatin1String(periodo)
                        + QStringLiteral(" ORDER BY A.Dt_Vencimento, E.Nm_Pessoa, A.Vl_Debito"),
                    {QStringLiteral("Dt_Vencimento")});
}

}  // namespace

// Every command here takes the company as its first parameter; a caller has to supply the values
// in the order of the types listed.
QList<ComandoDeRelatorio> comandosDoPagarECreditoDaEmpresa()
{
    // ABS is applied after SUM, so amounts of opposite sign offset each other first: -100 and -50
    // on one day give 150, but -100 and 30 give 70. The GROUP BY has to repeat each plain column
    // of the SELECT. CupomFiscal16 adds up a customer's coupons by due date, so 80 and 20 due on
    // one day make a line of 100, whereas CupomFiscal21 lists each coupon. Both want Fl_Fechada
    // 'N' and not excluded, but the first takes sale types 10 to 19 and the second 11 to 19, so
    // their totals can differ.
    return {
        pendentes("ContaAPagar2", {adInteger, adUnsignedTinyInt}, ""),
        pendentes("ContaAPagar4", {adInteger, adUnsignedTinyInt, adDate, adDate}, " AND A.Dt_Vencimento BETWEEN ? AND ?"),
        // A day's payments on one payable are one line, without sign.
        comandoAgrupado("ContaAPagar5", {adInteger, adDate, adDate},
                 QStringLiteral("SELECT Pagamento.Dt_Pagamento, ContaAPagar.No_ContasAPagar, TipoContaAPagar.Ds_ContaAPagar,"
                                " Pessoa.Cd_Pessoa, Pessoa.Nm_Pessoa, ContaAPagar.Id_DocumentoFornecedor,"
                                " ContaAPagar.Cd_BancoContaAPagar, Banco.Nm_Banco, ContaAPagar.Dt_Vencimento,"
                                " ContaAPagar.Vl_Debito, ABS(SUM(Pagamento.Vl_Pagamento)) AS SomaDeVl_Pagamento"
                                " FROM Pagamento INNER JOIN PagamentoDeConta"
                                " ON Pagamento.Cd_PessoaUsuaria = PagamentoDeConta.Cd_PessoaUsuaria"
                                " AND Pagamento.Cd_Pagamento = PagamentoDeConta.Cd_Pagamento"
                                " INNER JOIN ContaAPagar ON PagamentoDeConta.Cd_PessoaUsuaria = ContaAPagar.Cd_PessoaUsuaria"
                                " AND PagamentoDeConta.No_ContasAPagar = ContaAPagar.No_ContasAPagar"
                                " INNER JOIN Pessoa ON ContaAPagar.Cd_Fornecedor = Pessoa.Cd_Pessoa"
                                " INNER JOIN TipoContaAPagar ON ContaAPagar.Cd_TipoContaAPagar = TipoContaAPagar.Cd_TipoContaAPagar"
                                " LEFT JOIN Banco ON ContaAPagar.Cd_BancoContaAPagar = Banco.Cd_Banco"
                                " WHERE Pagamento.Cd_PessoaUsuaria = ? AND Pagamento.Dt_Pagamento BETWEEN ? AND ?"
                                " GROUP BY Pagamento.Dt_Pagamento, ContaAPagar.No_ContasAPagar, TipoContaAPagar.Ds_ContaAPagar,"
                                " Pessoa.Cd_Pessoa, Pessoa.Nm_Pessoa, ContaAPagar.Id_DocumentoFornecedor,"
                                " ContaAPagar.Cd_BancoContaAPagar, Banco.Nm_Banco, ContaAPagar.Dt_Vencimento, ContaAPagar.Vl_Debito"
                                " ORDER BY Pagamento.Dt_Pagamento, Pessoa.Nm_Pessoa, ContaAPagar.No_ContasAPagar"),
                 {QStringLiteral("Dt_Pagamento")}),
        // By due date then customer, so that both engines agree.
        comandoAgrupado("CupomFiscal16", {adInteger},
                 QStringLiteral("SELECT CupomFiscal.Cd_Cliente, Pessoa.Nm_Pessoa, CupomFiscal.Dt_Vencimento,"
                                " SUM(CupomFiscal.Vl_TotalLiquido) AS SomaDeVl_TotalLiquido FROM CupomFiscal"
                                " INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                                " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                                " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa"
                                " WHERE CupomFiscal.Cd_PessoaUsuaria = ? AND CupomFiscal.Fl_Fechada = 'N'"
                                " AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19 AND CupomFiscal.Ic_Excluido = 0"
                                " GROUP BY CupomFiscal.Cd_Cliente, Pessoa.Nm_Pessoa, CupomFiscal.Dt_Vencimento"
                                " ORDER BY CupomFiscal.Dt_Vencimento, CupomFiscal.Cd_Cliente"),
                 {QStringLiteral("Dt_Vencimento")}),
        comandoAgrupado("CupomFiscal21", {adInteger},
                 QStringLiteral("SELECT Pessoa.Nm_Pessoa, CupomFiscal.No_Impressora, CupomFiscal.Dt_Emissao,"
                                " CupomFiscal.No_CupomFiscal, CupomFiscal.Cd_Veiculo, CupomFiscal.Dt_Fechamento,"
                                " CupomFiscal.Dt_Vencimento, CupomFiscal.Vl_TotalLiquido FROM CupomFiscal"
                                " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa"
                                " WHERE CupomFiscal.Cd_PessoaUsuaria = ? AND CupomFiscal.Tp_Venda BETWEEN 11 AND 19"
                                " AND CupomFiscal.Fl_Fechada = 'N' AND CupomFiscal.Ic_Excluido = 0"
                                " ORDER BY Pessoa.Nm_Pessoa, CupomFiscal.Dt_Vencimento, CupomFiscal.No_Impressora,"
                                " CupomFiscal.No_CupomFiscal"),
                 {QStringLiteral("Nm_Pessoa")}),
    };
}
