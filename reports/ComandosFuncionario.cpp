/*
 * Builds commands that read a range of persons' accounts, or one employee's shifts or sales,
 * between two dates. Each command pairs its SQL with four typed values, two integers then two
 * dates, in the order of the placeholders. The account report has two levels, persons and their
 * entries, whose queries share one FROM and WHERE so that both select the same entries. The other
 * two are flat lists that need no dialect.
 */
#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The employee reports: a person's current account, the employee's cash
// shifts and the commission earned as seller.

namespace {

using db::adDate;
using db::adInteger;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

ComandoDeRelatorio::Texto fixo(const char* sql)
{
    // Decoded once, while the command is built; the lambda holds its own QString and ignores the
    // context, so the text is the same on each call.
    const QString t = texto(sql);
    return [t](const ContextoDoComando&) { return t; };
}

// Placeholders are first person, last person, first day, last day. Both queries of contaCorrente
// end in this text, so a change here reaches the two levels together.
constexpr const char* DoPeriodo =
    " FROM LanCcPessoa INNER JOIN Pessoa ON LanCcPessoa.Cd_Pessoa = Pessoa.Cd_Pessoa"
    " WHERE LanCcPessoa.Cd_Pessoa BETWEEN ? AND ? AND LanCcPessoa.Dt_Lancamento >= ?"
    " AND LanCcPessoa.Dt_Lancamento <= ?";

// One row per person of the range with entries in the period; its entries,
// with the balance before each as stored, grouped by day. The entries are
// read once over the same values: each person's first and last day are the
// least and greatest of those days.
ComandoDeRelatorio contaCorrente()
{
    // The entries reuse parameters 0 to 3 of the persons' query and are tied to their person by
    // Cd_Pessoa, which both queries must therefore select.
    ComandoDeRelatorio::Relacao lancamentos{
        QStringLiteral("LanCcPessoa1_1"),
        [](const ContextoDoComando&) {
            // The earlier balance is worked back from the stored one: a balance of 150 after an
            // entry of -50 gives 200 before it. The entry number settles the order within a day.
            return texto("SELECT Pessoa.Nm_Pessoa, LanCcPessoa.Cd_Pessoa, LanCcPessoa.Dt_Lancamento,"
                         " LanCcPessoa.Ds_Historico, LanCcPessoa.No_LancamentoCcPessoa,"
                         " LanCcPessoa.Vl_Saldo - LanCcPessoa.Vl_Lancamento AS Vl_SaldoAnterior,"
                         " LanCcPessoa.Vl_Lancamento, LanCcPessoa.Vl_Saldo")
                   + texto(DoPeriodo)
                   + texto(" ORDER BY Pessoa.Nm_Pessoa, LanCcPessoa.Cd_Pessoa, LanCcPessoa.Dt_Lancamento,"
                           " LanCcPessoa.No_LancamentoCcPessoa");
        },
        {0, 1, 2, 3},
        {{QStringLiteral("Cd_Pessoa"), QStringLiteral("Cd_Pessoa")}},
        {QStringLiteral("Dt_Lancamento")},
        QStringLiteral("LanCcPessoa1_1_Grouping")};
    return {QStringLiteral("LanCcPessoa1"), {adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando&) {
                // Grouping by code as well as name keeps two persons of the same name on separate
                // rows.
                return texto("SELECT Pessoa.Nm_Pessoa, LanCcPessoa.Cd_Pessoa,"
                             " MIN(LanCcPessoa.Dt_Lancamento) AS Dt_Inicial, MAX(LanCcPessoa.Dt_Lancamento) AS Dt_Final")
                       + texto(DoPeriodo)
                       + texto(" GROUP BY Pessoa.Nm_Pessoa, LanCcPessoa.Cd_Pessoa"
                               " ORDER BY Pessoa.Nm_Pessoa, LanCcPessoa.Cd_Pessoa");
            },
            {}, {}, {lancamentos}};
}

// Shifts are chosen by opening date. There is no condition on Vl_Diferenca, so a shift with no
// difference is listed too; a situation that is null or outside 1 to 3 shows '-'.
ComandoDeRelatorio furoDeCaixa()
{
    return {QStringLiteral("Caixa12"), {adInteger, adInteger, adDate, adDate},
            fixo("SELECT Caixa.Cd_Funcionario, Caixa.Dt_Abertura, Caixa.No_Sequencial, Caixa.Hr_Abertura,"
                 " CASE Caixa.Cd_Situacao WHEN 1 THEN 'PENDENTE' WHEN 2 THEN 'BAIXADO' WHEN 3 THEN 'CONFERIDO'"
                 " ELSE '-' END AS Nm_Situacao, TipoCaixa.Nm_TipoCaixa, Caixa.Cd_Caixa, Caixa.Vl_TotCreditos,"
                 " Caixa.Vl_TotDebitos, Caixa.Vl_Diferenca"
                 " FROM Caixa INNER JOIN TipoCaixa ON Caixa.Cd_TipoCaixa = TipoCaixa.Cd_TipoCaixa"
                 " WHERE Caixa.Cd_PessoaUsuaria = ? AND Caixa.Cd_Funcionario = ?"
                 " AND Caixa.Dt_Abertura BETWEEN ? AND ? ORDER BY Caixa.Dt_Abertura, Caixa.No_Sequencial"),
            {}, {}, {}};
}

// The seller's live commissioned items of live coupons, per product and
// price.
ComandoDeRelatorio comissao()
{
    // The seller is the coupon's, the commission the item's. Items of 2 and 3 units at 4.00 make
    // one row of 5 units and 20.00. Grouping is by product name, so products sharing a name and
    // price share a row, and a null or zero commission is left out.
    return {QStringLiteral("ItemCupomFiscal6"), {adInteger, adInteger, adDate, adDate},
            fixo("SELECT SUM(A.Qt_Unidade) AS SomaDeQt_Unidade, C.Nm_Produto, A.Vl_UnitVenda,"
                 " A.Vl_UnitVenda * SUM(A.Qt_Unidade) AS Vl_Total,"
                 " SUM(A.Vl_ComissaoVendedor) AS SomaDeVl_ComissaoVendedor FROM ItemCupomFiscal A"
                 " INNER JOIN CupomFiscal B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"
                 " AND A.No_Impressora = B.No_Impressora AND A.No_CupomFiscal = B.No_CupomFiscal"
                 " AND A.Dt_Emissao = B.Dt_Emissao AND B.Ic_Excluido = 0"
                 " INNER JOIN Produto C ON A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND A.Cd_Produto = C.Cd_Produto"
                 " WHERE A.Cd_PessoaUsuaria = ? AND B.Cd_Vendedor = ? AND B.Dt_Emissao BETWEEN ? AND ?"
                 " AND A.Vl_ComissaoVendedor > 0 AND A.Ic_Excluido = 0"
                 " GROUP BY C.Nm_Produto, A.Vl_UnitVenda ORDER BY C.Nm_Produto, A.Vl_UnitVenda"),
            {}, {}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoFuncionario()
{
    return {contaCorrente(), furoDeCaixa(), comissao()};
}
