/*
 * Assembles the invoice, customer and coupon commands, most of them fixed SQL wrapped by a small
 * helper that leaves the remaining fields of the command empty. The two purchase invoice commands
 * come from one template that differs only in its date column, and one coupon command also names
 * grouping columns. Values reach the SQL by position, so a value tested twice is declared and
 * passed twice. Periods use BETWEEN, which takes in both end dates.
 */
#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The company's purchase and outgoing invoices of a period, its customers by
// credit situation or sale settings, and its fiscal coupons of a period.

namespace {

using db::adDate;
using db::adInteger;
using db::adUnsignedTinyInt;

// Makes a command without grouping columns from finished SQL. The entries of `tipos` must match
// the question marks of `sql` in number and order.
ComandoDeRelatorio plano(const QString& nome, QList<int> tipos, const QString& sql)
{
    return {nome, std::move(tipos), textoFixo(sql), {}, {}, {}};
}

// Lets the list below pass plain literals. Both strings become QString before the inner call, so
// that call picks the overload above and does not recurse.
ComandoDeRelatorio plano(const char* nome, QList<int> tipos, const char* sql)
{
    return plano(QString::fromUtf8(nome), std::move(tipos), QString::fromUtf8(sql));
}

// The purchase invoices whose `data` falls in the period, in key order.
ComandoDeRelatorio notasDeEntrada(const char* nome, const char* data)
{
    // A column name cannot be bound as a parameter, so arg() writes it in place of %1; `data` must
    // therefore be a column of NotaEntrada named in the code, never a value entered by a user.
    // With Dt_Entrega, an invoice without a delivery date matches no period and is not listed.
    return plano(QString::fromUtf8(nome), {adInteger, adDate, adDate},
                 QStringLiteral("SELECT TipoNF.Ds_TipoNF, NotaEntrada.No_Nota, Pessoa.Nm_Pessoa, NotaEntrada.Dt_Emissao,"
                                " NotaEntrada.Dt_Saida, NotaEntrada.Dt_Entrega, NotaEntrada.Vl_Total FROM NotaEntrada"
                                " INNER JOIN Pessoa ON NotaEntrada.Cd_Fornecedor = Pessoa.Cd_Pessoa"
                                " INNER JOIN TipoNF ON NotaEntrada.Cd_TipoNF = TipoNF.Cd_TipoNF"
                                " WHERE NotaEntrada.Cd_PessoaUsuaria = ? AND NotaEntrada.%1 BETWEEN ? AND ?"
                                " ORDER BY NotaEntrada.Cd_Fornecedor, NotaEntrada.Cd_TipoNF, NotaEntrada.No_Nota")
                     .arg(QLatin1String(data)));
}

// Every column of the company's coupons of a movement period, grouped by
// fiscal day and printer.
ComandoDeRelatorio cuponsPorDiaEImpressora()
{
    // The sort starts with the two grouping columns in the same order, which keeps the coupons of
    // one day and printer together. Change both lists together.
    return comandoAgrupado("CupomFiscal18", {adInteger, adDate, adDate},
                           QStringLiteral("SELECT CupomFiscal.* FROM CupomFiscal WHERE CupomFiscal.Cd_PessoaUsuaria = ?"
                                          " AND CupomFiscal.Dt_Movimento BETWEEN ? AND ? AND CupomFiscal.Ic_Excluido = 0"
                                          " ORDER BY CupomFiscal.Dt_Movimento, CupomFiscal.No_Impressora,"
                                          " CupomFiscal.No_CupomFiscal"),
                           {QStringLiteral("Dt_Movimento"), QStringLiteral("No_Impressora")});
}

}  // namespace

QList<ComandoDeRelatorio> comandosDasNotasEClientesDaEmpresa()
{
    // Cliente2 gives one row per person with the earliest block date: open receivables blocked on
    // 5 and 10 March show 5 March for a limit of 7 March, and nothing for 4 March. Cliente3 takes
    // its selector twice, once to compare with the flag and once to test for 9, so both values
    // must be equal: 1 and 1 list the customers whose flag is 1, 9 and 9 list them all.
    // CupomFiscal7 and CupomFiscal11 both want a service total above zero, but only the first also
    // requires Tp_ImpNf = 1.
    return {
        notasDeEntrada("NotaEntrada1", "Dt_Emissao"),
        notasDeEntrada("NotaEntrada3", "Dt_Entrega"),
        plano("NotaSaida3", {adInteger, adDate, adDate},
              "SELECT TipoNF.Ds_TipoNF, NotaSaida.No_Nota, Pessoa.Nm_Pessoa, NotaSaida.Dt_Emissao, NotaSaida.Hr_Emissao,"
              " NotaSaida.Dt_Vencimento, NotaSaida.Cd_Veiculo, NotaSaida.Vl_TotalLiquido, NotaSaida.Cd_ContaAReceber,"
              " NotaSaida.Fl_FatVariosCupons, NotaSaida.Fl_FatUnicoCupom, NotaSaida.No_CupomFinal FROM NotaSaida"
              " INNER JOIN Pessoa ON NotaSaida.Cd_Pessoa = Pessoa.Cd_Pessoa"
              " INNER JOIN TipoNF ON NotaSaida.Cd_TipoNF = TipoNF.Cd_TipoNF"
              " WHERE NotaSaida.Cd_PessoaUsuaria = ? AND NotaSaida.Ic_Cancelada = 0"
              " AND NotaSaida.Dt_Emissao BETWEEN ? AND ? ORDER BY NotaSaida.Dt_Emissao, NotaSaida.No_Nota"),
        plano("Cliente1", {adInteger},
              "SELECT Pessoa.Cd_Pessoa, Pessoa.Nm_Pessoa, Pessoa.Nm_Fantasia, Pessoa.Cd_Telefone,"
              " Cliente.No_SituacaoCredito FROM Pessoa INNER JOIN Cliente ON Pessoa.Cd_Pessoa = Cliente.Cd_Cliente"
              " WHERE Cliente.Cd_PessoaUsuaria = ?"
              " AND (Cliente.No_SituacaoCredito = 3 OR Cliente.No_SituacaoCredito = 4)"
              " ORDER BY Pessoa.Nm_Pessoa, Pessoa.Cd_Pessoa"),
        // A person's open receivables in any company.
        plano("Cliente2", {adDate},
              "SELECT ContaAReceber.Cd_Pessoa, Pessoa.Nm_Pessoa, Pessoa.Cd_Telefone,"
              " MIN(ContaAReceber.Dt_BloqueioCredito) AS Dt_Bloqueio FROM ContaAReceber"
              " INNER JOIN Cliente ON ContaAReceber.Cd_Pessoa = Cliente.Cd_Cliente"
              " INNER JOIN Pessoa ON ContaAReceber.Cd_Pessoa = Pessoa.Cd_Pessoa"
              " WHERE ContaAReceber.Dt_BloqueioCredito <= ? AND ContaAReceber.No_SituacaoPagamento <> 3"
              " AND ContaAReceber.Vl_Saldo > 0 AND Cliente.No_SituacaoCredito = 2 AND Cliente.Fl_BloqAutCredito = 1"
              " GROUP BY ContaAReceber.Cd_Pessoa, Pessoa.Nm_Pessoa, Pessoa.Cd_Telefone ORDER BY Pessoa.Nm_Pessoa"),
        // 9 in the selector lists every customer of the company.
        plano("Cliente3", {adInteger, adUnsignedTinyInt, adInteger},
              "SELECT Pessoa.Cd_Pessoa, Pessoa.Nm_Pessoa, Pessoa.Nm_Fantasia, Cliente.Cd_Pag, Cliente.No_SituacaoCredito,"
              " Cliente.Fl_CupomAssinado, Cliente.Fl_ChequeEmissao, Cliente.Fl_ChequeEmissaoPreDatado,"
              " Cliente.Fl_ChequeTerceiro, Cliente.Vl_Limite FROM Pessoa"
              " INNER JOIN Cliente ON Pessoa.Cd_Pessoa = Cliente.Cd_Cliente WHERE Cliente.Cd_PessoaUsuaria = ?"
              " AND (Cliente.Fl_CupomAssinado = ? OR ? = 9) ORDER BY Pessoa.Nm_Pessoa, Pessoa.Cd_Pessoa"),
        // The coupons with services and no invoice to issue, of this company
        // only.
        plano("CupomFiscal7", {adInteger, adDate, adDate},
              "SELECT CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao,"
              " CupomFiscal.Hr_Emissao, CupomFiscal.Vl_TotSer FROM CupomFiscal WHERE CupomFiscal.Cd_PessoaUsuaria = ?"
              " AND CupomFiscal.Dt_Emissao BETWEEN ? AND ? AND CupomFiscal.Vl_TotSer > 0 AND CupomFiscal.Tp_ImpNf = 1"
              " AND CupomFiscal.Ic_Excluido = 0"
              " ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal"),
        plano("CupomFiscal11", {adInteger, adDate, adDate},
              "SELECT Dt_Emissao, Hr_Emissao, No_Impressora, No_CupomFiscal, Vl_TotSer FROM CupomFiscal"
              " WHERE Cd_PessoaUsuaria = ? AND Dt_Emissao BETWEEN ? AND ? AND Vl_TotSer > 0 AND Ic_Excluido = 0"
              " ORDER BY Dt_Emissao, No_Impressora, No_CupomFiscal"),
        cuponsPorDiaEImpressora(),
    };
}
