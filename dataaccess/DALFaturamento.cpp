/*
 * Bills pending coupons onto a receivable and reads back what was billed, by building SQL text and
 * running it on the connection of the system record held in m_sistema. The flow starts at the two
 * lists of pending coupons, whose rows the MudarCupom methods stamp with a receivable number. From
 * then on that number is the link: the totals, the items for the fiscal note and the vehicle
 * reports find their coupons by it, so they give nothing useful before the marking. Queries go
 * through consultar and come back as detached sets, while updates go through executar. m_sistema
 * has to be set before either runs.
 */
#include "DALFaturamento.h"

#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOCupomFiscal.h"
#include "VOSistema.h"

namespace {

using namespace DALModulo;

// Handed to protegerMembroDAL and lancarRecusa together with the member's name, which each method
// repeats as a literal: renaming a method means changing that literal too.
constexpr const char* Classe = "DALFaturamento";

// The conditions of a pending credit coupon, on the columns of alias `c`.
QString pendente(const QString& c)
{
    // A Null receivable and a 0 both count as not billed, and BETWEEN takes in both 10 and 19. The
    // text has no leading AND and ends in a line break, so callers write the AND before it and may
    // put another condition straight after. The single arg call fills every %1, and the UPDATE
    // statements, which have no alias, pass the table name instead.
    return QStringLiteral("%1.FL_Fechada = 'N'\r  AND COALESCE(%1.Cd_ContaAReceber, 0) = 0\r"
                          "  AND %1.Tp_Venda BETWEEN 10 AND 19\r")
        .arg(c);
}

// The integer arguments of the statements in this file all pass through here, so they share the
// same IntToSql flag.
QString inteiro(int32_t valor)
{
    return IntToSql(valor, false);
}

// The columns a coupon's billing writes, with the receivable it goes to.
QString marcasDoFaturamento(int32_t Cd_ContaAReceber, const QDateTime& Dt_EfeFechamento,
                            int32_t Cd_FuncionarioEfeFechamento)
{
    // Setting FL_Fechada to 'S' alone already takes the coupon out of the pending condition, so a
    // second billing of the same row matches nothing. The list ends without a comma or line break
    // because MudarCupomSelecionadoParaFaturado goes on with more columns and the other caller
    // does not.
    return QStringLiteral("FL_Fechada = 'S',\r       Cd_ContaAReceber = %1,\r       Dt_EfeFechamento = %2,\r"
                          "       Cd_FuncionarioEfeFechamento = %3")
        .arg(inteiro(Cd_ContaAReceber), DateSemHoraToSql(Dt_EfeFechamento), inteiro(Cd_FuncionarioEfeFechamento));
}

// The items of the company's coupons carrying the receivable, with the
// product of each.
QString itensDaConta(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber)
{
    // A coupon is identified by company, number, printer and issue date together. Dropping one of
    // them from the join could attach the items of another coupon that shares the rest. The text
    // stops inside the WHERE, so callers can add AND conditions or a GROUP BY after it.
    return QStringLiteral("FROM   ItemCupomFiscal I\r"
                          "       INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                          "                               AND C.No_CupomFiscal = I.No_CupomFiscal\r"
                          "                               AND C.No_Impressora = I.No_Impressora\r"
                          "                               AND C.Dt_Emissao = I.Dt_Emissao\r"
                          "       INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                          "                           AND P.Cd_Produto = I.Cd_Produto\r"
                          "WHERE  C.Cd_PessoaUsuaria = %1\r"
                          "  AND  C.Cd_ContaAReceber = %2\r")
        .arg(inteiro(Cd_PessoaUsuaria), inteiro(Cd_ContaAReceber));
}

// A single-precision column as the record set reads it; Null as 0.
float taxaDe(const db::Recordset& rs, const char* campo)
{
    // The cast to float matters to ValorVendidoDoItem, which compares with ==. A column read as
    // the double 17.6 differs from 17.6f once that is widened to about 17.6000004, while both
    // sides narrowed to float are equal.
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? 0.0f : static_cast<float>(v.paraDouble());
}

// Null is read as an empty text, so in ValorVendidoDoItem a Null code matches an empty argument.
QString textoDe(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : v.paraString();
}

// The join of a coupon's item lines, by the coupon's key.
QString itensDoCupom()
{
    // Only a join fragment: the query that takes it must already have CupomFiscal in its FROM,
    // under its full name and not an alias.
    return QStringLiteral("         INNER JOIN ItemCupomFiscal On CupomFiscal.Cd_PessoaUsuaria = "
                          "ItemCupomFiscal.Cd_PessoaUsuaria\r"
                          "                           And CupomFiscal.No_Impressora = ItemCupomFiscal.No_Impressora\r"
                          "                           And CupomFiscal.No_CupomFiscal = ItemCupomFiscal.No_CupomFiscal\r"
                          "                           And CupomFiscal.Dt_Emissao = ItemCupomFiscal.Dt_Emissao\r");
}

// Joins on columns of ItemCupomFiscal, so it has to come after itensDoCupom in the query. The
// company is part of the match because the product code alone is not used as the key.
QString produtoDoItem()
{
    return QStringLiteral("         INNER JOIN Produto On ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                          "                           And ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto\r");
}

// The coupons' item lines with their vehicle, product and the name of the
// customer's identification, of the company's coupons on the receivable.
QString linhasDosVeiculos(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber)
{
    // The inner join on Veiculo leaves out coupons without a registered vehicle, while the left
    // join keeps those without an identification and gives them a Null name. As the text ends in
    // the WHERE, RsCuponsAnalitico can add just an order and RsCuponsAnaliticoDoVeiculo one more
    // condition before its own.
    return QStringLiteral("SELECT   Produto.Nm_Produto, CupomFiscal.Dt_Emissao, ItemCupomFiscal.Qt_Unidade,\r"
                          "         ItemCupomFiscal.Qt_KmPorLitro, ItemCupomFiscal.Vl_UnitVenda, "
                          "CupomFiscal.Id_CampoExtraCF,\r"
                          "         CupomFiscal.Cd_Veiculo, Veiculo.Nm_IdCliente, CupomFiscal.No_Km,\r"
                          "         IdentificacaoDoCliente.Nm_IdentificacaoDoCliente\r"
                          "FROM     CupomFiscal\r"
                          "%1"
                          "         INNER JOIN Veiculo On CupomFiscal.Cd_PessoaUsuaria = Veiculo.Cd_PessoaUsuaria\r"
                          "                           And CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo\r"
                          "%2"
                          "         LEFT JOIN IdentificacaoDoCliente On CupomFiscal.Cd_PessoaUsuaria = "
                          "IdentificacaoDoCliente.Cd_PessoaUsuaria\r"
                          "                           And CupomFiscal.Cd_Cliente = IdentificacaoDoCliente.Cd_Cliente\r"
                          "                           And CupomFiscal.Id_CampoExtraCF = "
                          "IdentificacaoDoCliente.Id_CampoExtraCF\r"
                          "WHERE    CupomFiscal.Cd_PessoaUsuaria = %3\r"
                          "         And CupomFiscal.Cd_ContaAReceber = %4\r")
        .arg(itensDoCupom(), produtoDoItem(), inteiro(Cd_PessoaUsuaria), inteiro(Cd_ContaAReceber));
}

}  // namespace

// The one checked way to the system record: a missing one raises ObjetoNaoDefinido here instead of
// being dereferenced. consultar and executar both reach the connection through it.
VOSistema& DALFaturamento::ObVOSistema() const
{
    if (!m_sistema)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_sistema;
}

// Runs a query and returns its rows cut off from the connection, so the caller can keep and walk
// the set while other statements run.
db::Recordset DALFaturamento::consultar(const QString& sql) const
{
    db::Recordset rs;
    // The client cursor is chosen before Open because the rows must be held on this side for the
    // set to outlive the connection it is detached from below.
    rs.CursorLocation = db::adUseClient;
    rs.Open(sql, &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    rs.setActiveConnection(nullptr);
    return rs;
}

// Gives back no count of changed rows. A caller that must know whether its update matched has to
// query afterwards, as MudarCupomSelecionadoParaFaturado does.
void DALFaturamento::executar(const QString& sql) const
{
    ObVOSistema().ConnectionDb().Execute(sql);
}

// Adds up the coupons already stamped with the receivable, so it has to run after the marking;
// coupons still pending are not counted.
Currency DALFaturamento::BuscarTotalDosCuponsDaConta(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber)
{
    return protegerMembroDAL(m_sistema, Classe, "BuscarTotalDosCuponsDaConta", [&] {
        const db::Recordset rs = consultar(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS Vl_Total\r"
                                                          "FROM   CupomFiscal\r"
                                                          "WHERE  Cd_PessoaUsuaria = %1\r"
                                                          "  AND  Cd_ContaAReceber = %2\r")
                                               .arg(inteiro(Cd_PessoaUsuaria), inteiro(Cd_ContaAReceber)));
        // SUM over no rows still returns one row, holding Null, so Null has to be turned into zero
        // as well as the case of no row at all.
        const Variant total = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Vl_Total"));
        return total.ehNull() || total.ehEmpty() ? Currency() : total.paraCurrency();
    });
}

// Replaces the debit and works out the balance again from the payments already recorded: a debit
// of 500.00 with payments of 120.00 leaves a balance of 380.00.
void DALFaturamento::AlterarDebitoDaConta(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber, const Currency& Vl_Debito)
{
    protegerMembroDAL(m_sistema, Classe, "AlterarDebitoDaConta", [&] {
        // The balance uses the new amount itself and not the column Vl_Debito, because the right
        // side of an UPDATE reads the value from before the change.
        executar(QStringLiteral("UPDATE ContaAReceber\r"
                                "SET    Vl_Debito = %1,\r       Vl_Saldo = %1 - Vl_Pagamentos\r"
                                "WHERE  Cd_PessoaUsuaria = %2\r"
                                "  AND  Cd_ContaAReceber = %3")
                     .arg(MoneyToSql(Vl_Debito, 2), inteiro(Cd_PessoaUsuaria), inteiro(Cd_ContaAReceber)));
    });
}

// Both ends of the range are included, so one receivable is read by passing its number twice. The
// inner joins keep only receivables whose person is also registered as a customer of the
// receivable's own company.
db::Recordset DALFaturamento::ContaAReceberDoFaturamentoRs(int32_t, int32_t Cd_ContaAReceberInicial,
                                                           int32_t Cd_ContaAReceberFinal)
{
    return protegerMembroDAL(m_sistema, Classe, "ContaAReceberDoFaturamentoRs", [&] {
        return consultar(QStringLiteral("SELECT P.Nm_Pessoa, R.Cd_ContaAReceber, R.Vl_Debito, L.No_TipoPagamento\r"
                                        "FROM   ContaAReceber R\r"
                                        "       INNER JOIN Pessoa P ON P.Cd_Pessoa = R.Cd_Pessoa\r"
                                        "       INNER JOIN Cliente L ON L.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria\r"
                                        "                           AND L.Cd_Cliente = R.Cd_Pessoa\r"
                                        "WHERE  R.Cd_ContaAReceber BETWEEN %1 AND %2\r"
                                        "ORDER BY P.Nm_Pessoa\r")
                             .arg(inteiro(Cd_ContaAReceberInicial), inteiro(Cd_ContaAReceberFinal)));
    });
}

// Lists what can be billed up to a date, one row for each customer, closing date and due date.
// Coupons of 100.00 and 50.00 with the same dates give one row of 150.00; a third of 30.00 with
// another due date gives a row of its own. The dates of a row are what
// MudarCupomPendenteParaFaturado needs to find its coupons again.
db::Recordset DALFaturamento::CuponsAFaturaRs(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Faturamento)
{
    return protegerMembroDAL(m_sistema, Classe, "CuponsAFaturaRs", [&] {
        // COALESCE lets customers with a Null restriction through: a bare comparison of Null with
        // 3 is not true in SQL and would drop them. The arguments go into one arg call, which
        // fills all the places in a single pass, so text already put in is not searched for
        // markers again.
        return consultar(
            QStringLiteral("SELECT C.Cd_PessoaUsuaria, C.Cd_Cliente, P.Nm_Pessoa, L.Cd_CarCob, L.No_TipoPagamento,\r"
                           "       SUM(C.Vl_TotalLiquido) AS SomaDeVl_TotalLiquido, C.Dt_Fechamento, C.Dt_Vencimento,\r"
                           "       L.No_TipoEnvioNF, L.No_RestricaoDeVenda\r"
                           "FROM   CupomFiscal C\r"
                           "       INNER JOIN Cliente L ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                           "                           AND L.Cd_Cliente = C.Cd_Cliente\r"
                           "       INNER JOIN Pessoa P ON P.Cd_Pessoa = L.Cd_Cliente\r"
                           "WHERE  C.Cd_PessoaUsuaria = %1\r"
                           "  AND  C.Dt_Fechamento <= %2\r"
                           "  AND  %3"
                           "  AND  COALESCE(L.No_RestricaoDeVenda, 0) <> 3\r"
                           "GROUP BY C.Cd_PessoaUsuaria, C.Cd_Cliente, P.Nm_Pessoa, L.Cd_CarCob, L.No_TipoPagamento,\r"
                           "       C.Dt_Fechamento, C.Dt_Vencimento, L.No_TipoEnvioNF, L.No_RestricaoDeVenda\r"
                           "ORDER BY P.Nm_Pessoa, C.Dt_Fechamento, C.Dt_Vencimento\r")
                .arg(inteiro(Cd_PessoaUsuaria), DateSemHoraToSql(Dt_Faturamento), pendente(QStringLiteral("C"))));
    });
}

// Returns whole coupons, one row each, for picking by hand. Unlike CuponsAFaturaRs it applies no
// date limit and does not look at the customer's sales restriction.
db::Recordset DALFaturamento::CuponsAFaturaSeletivoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Pessoa)
{
    return protegerMembroDAL(m_sistema, Classe, "CuponsAFaturaSeletivoRs", [&] {
        // The pending condition already fixes FL_Fechada and allows only Null or 0 as receivable,
        // so within each of those two the rows come by Tp_Venda.
        return consultar(QStringLiteral("SELECT C.*, L.Cd_CarCob, L.No_TipoEnvioNF, L.No_TipoPagamento\r"
                                        "FROM   CupomFiscal C\r"
                                        "       INNER JOIN Cliente L ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                                        "                           AND L.Cd_Cliente = C.Cd_Cliente\r"
                                        "WHERE  C.Cd_PessoaUsuaria = %1\r"
                                        "  AND  C.Cd_Cliente = %2\r"
                                        "  AND  %3"
                                        "ORDER BY C.FL_Fechada, C.Cd_ContaAReceber, C.Tp_Venda\r")
                             .arg(inteiro(Cd_PessoaUsuaria), inteiro(Cd_Pessoa), pendente(QStringLiteral("C"))));
    });
}

// Bills in one statement a whole group as listed by CuponsAFaturaRs. Both dates are compared for
// equality, whereas the list takes everything up to its date, so Dt_Faturamento must be the
// closing date of the group's row and not the limit the list was asked with.
bool DALFaturamento::MudarCupomPendenteParaFaturado(int32_t Cd_PessoaUsuaria, int32_t Cd_Cliente,
                                                    int32_t Cd_ContaAReceber, const QDateTime& Dt_Faturamento,
                                                    const QDateTime& Dt_Vencimento,
                                                    int32_t Cd_FuncionarioEfeFechamento)
{
    return protegerMembroDAL(m_sistema, Classe, "MudarCupomPendenteParaFaturado", [&] {
        // The moment of billing comes from Relogio and not from the caller, unlike in
        // MudarCupomSelecionadoParaFaturado. Repeating the pending condition keeps coupons billed
        // since the list was read from being moved to this receivable.
        executar(QStringLiteral("UPDATE CupomFiscal\r"
                                "SET    %1\r"
                                "WHERE  Cd_PessoaUsuaria = %2\r"
                                "  AND  Cd_Cliente = %3\r"
                                "  AND  Dt_Fechamento = %4\r"
                                "  AND  Dt_Vencimento = %5\r"
                                "  AND  %6")
                     .arg(marcasDoFaturamento(Cd_ContaAReceber, Relogio::atual().agora(), Cd_FuncionarioEfeFechamento),
                          inteiro(Cd_PessoaUsuaria), inteiro(Cd_Cliente), DateSemHoraToSql(Dt_Faturamento),
                          DateSemHoraToSql(Dt_Vencimento), pendente(QStringLiteral("CupomFiscal"))));
        // True means that the statement ran, not that it matched a coupon;
        // BuscarTotalDosCuponsDaConta shows what the receivable really received.
        return true;
    });
}

// Bills one chosen coupon and also rewrites its due and closing dates. It raises a refusal when
// the coupon does not end up on the given receivable.
void DALFaturamento::MudarCupomSelecionadoParaFaturado(const VOCupomFiscal& cupom, int32_t Cd_ContaAReceber,
                                                       const QDateTime& Dt_EfeFechamento,
                                                       int32_t Cd_FuncionarioEfeFechamento,
                                                       const QDateTime& Dt_Vencimento, const QDateTime& Dt_Fechamento)
{
    protegerMembroDAL(m_sistema, Classe, "MudarCupomSelecionadoParaFaturado", [&] {
        // The four key columns of the coupon, shared by the update and the check so that both look
        // at the same row.
        const QString doCupom = QStringLiteral("Cd_PessoaUsuaria = %1\r  AND  No_Impressora = %2\r"
                                               "  AND  No_CupomFiscal = %3\r  AND  Dt_Emissao = %4\r")
                                    .arg(inteiro(cupom.Cd_PessoaUsuaria), inteiro(cupom.No_Impressora),
                                         inteiro(cupom.No_CupomFiscal), DateSemHoraToSql(cupom.Dt_Emissao()));
        // Checking and taking the coupon happen in this one statement; a separate query beforehand
        // would leave a gap in which another station could bill it.
        executar(QStringLiteral("UPDATE CupomFiscal\r"
                                "SET    %1,\r       Dt_Vencimento = %2,\r       Dt_Fechamento = %3\r"
                                "WHERE  %4  AND  %5")
                     .arg(marcasDoFaturamento(Cd_ContaAReceber, Dt_EfeFechamento, Cd_FuncionarioEfeFechamento),
                          DateSemHoraToSql(Dt_Vencimento), DateSemHoraToSql(Dt_Fechamento), doCupom,
                          pendente(QStringLiteral("CupomFiscal"))));
        // The statement changed the row only if it was still pending: a
        // station that billed it first already took it.
        const db::Recordset rs = consultar(QStringLiteral("SELECT COUNT(*) AS Qt_Marcados\rFROM   CupomFiscal\r"
                                                          "WHERE  %1  AND  Cd_ContaAReceber = %2\r")
                                               .arg(doCupom, inteiro(Cd_ContaAReceber)));
        // COUNT returns a row even when nothing matches, so no Eof test is needed. If the coupon
        // is already on receivable 71 and the call asks for 72, the update changes nothing, the
        // count for 72 is 0 and the call is refused. Repeating a call with the same receivable
        // finds 1 and passes, without writing the dates again.
        if (rs.valor(QStringLiteral("Qt_Marcados")).paraLong() == 0)
            lancarRecusa(ErroNumero::RegraDeNegocio, Classe, "MudarCupomSelecionadoParaFaturado",
                         QStringLiteral("O cupom fiscal %1 da impressora %2 não está mais pendente de faturamento")
                             .arg(cupom.No_CupomFiscal)
                             .arg(cupom.No_Impressora));
    });
}

// The range includes both ends. No order is asked for, so callers must not count on the sequence
// of the notes.
db::Recordset DALFaturamento::NotasFiscaisDoFaturamentoRs(int32_t, int32_t Cd_ContaAReceberInicial,
                                                          int32_t Cd_ContaAReceberFinal)
{
    return protegerMembroDAL(m_sistema, Classe, "NotasFiscaisDoFaturamentoRs", [&] {
        return consultar(QStringLiteral("SELECT P.Nm_Pessoa, N.No_Nota, N.Vl_TotalLiquido\r"
                                        "FROM   NotaSaida N\r"
                                        "       INNER JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Pessoa\r"
                                        "WHERE  N.Cd_ContaAReceber BETWEEN %1 AND %2\r")
                             .arg(inteiro(Cd_ContaAReceberInicial), inteiro(Cd_ContaAReceberFinal)));
    });
}

// Gives the distinct combinations of product, price and tax data on the receivable, without
// quantities or amounts. The values of each row are what ValorVendidoDoItem takes to work out the
// amount sold.
db::Recordset DALFaturamento::ItensCompoeNfFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber,
                                                         bool Fl_EmitirNfServicosDeCupom)
{
    return protegerMembroDAL(m_sistema, Classe, "ItensCompoeNfFaturamentoRs", [&] {
        // Nothing is summed, so the GROUP BY only removes repeats: two items alike in all these
        // columns give one row. With the flag off the extra condition keeps products of No_Tipo 1;
        // with it on the second place is filled with nothing and products of all types remain.
        return consultar(
            QStringLiteral("SELECT I.Cd_Produto, I.Vl_UnitVenda, I.No_SitTributaria, I.Tx_Icms, C.Fl_IssRetido,\r"
                           "       I.Tx_BaseCalculo, I.No_TribIcms, P.No_Tipo\r"
                           "%1"
                           "%2"
                           "GROUP BY I.Cd_Produto, I.Vl_UnitVenda, I.No_SitTributaria, I.Tx_Icms, C.Fl_IssRetido,\r"
                           "       I.Tx_BaseCalculo, I.No_TribIcms, P.No_Tipo, C.Cd_PessoaUsuaria, C.Cd_ContaAReceber\r")
                .arg(itensDaConta(Cd_PessoaUsuaria, Cd_ContaAReceber),
                     Fl_EmitirNfServicosDeCupom ? QString() : QStringLiteral("  AND  P.No_Tipo = 1\r")));
    });
}

// Sums the items of one combination from ItensCompoeNfFaturamentoRs. Product and price are
// filtered in the query, and the tax columns are compared here row by row.
Currency DALFaturamento::ValorVendidoDoItem(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber, int32_t Cd_Produto,
                                            const Currency& Vl_UnitVenda, const QString& No_SitTributaria,
                                            float Tx_Icms, bool Fl_IssRetido, float Tx_BaseCalculo,
                                            const QString& No_TribIcms)
{
    return protegerMembroDAL(m_sistema, Classe, "ValorVendidoDoItem", [&] {
        // The rates are single precision: compared as read, not in SQL text.
        db::Recordset rs = consultar(QStringLiteral("SELECT I.Qt_Unidade, I.No_SitTributaria, I.Tx_Icms, "
                                                    "C.Fl_IssRetido, I.Tx_BaseCalculo, I.No_TribIcms\r"
                                                    "%1"
                                                    "  AND  I.Cd_Produto = %2\r"
                                                    "  AND  I.Vl_UnitVenda = %3\r")
                                         .arg(itensDaConta(Cd_PessoaUsuaria, Cd_ContaAReceber), inteiro(Cd_Produto),
                                              MoneyToSql(Vl_UnitVenda, 4)));
        const auto doGrupo = [&] {
            // The Null test comes first so that paraBoolean is not called on a Null; a Null flag
            // counts as not withheld.
            const Variant iss = rs.valor(QStringLiteral("Fl_IssRetido"));
            return textoDe(rs, "No_SitTributaria") == No_SitTributaria && taxaDe(rs, "Tx_Icms") == Tx_Icms
                   && (!iss.ehNull() && iss.paraBoolean()) == Fl_IssRetido
                   && taxaDe(rs, "Tx_BaseCalculo") == Tx_BaseCalculo && textoDe(rs, "No_TribIcms") == No_TribIcms;
        };
        Currency vendido;
        // Each item is rounded to cents before it is added, so the result is the sum of the
        // rounded lines. Three items of 1.333 at 2.50 are 3.3325 each and give 3 x 3.33 = 9.99,
        // where rounding only the sum 9.9975 would give 10.00. With no matching item the result
        // stays zero.
        for (; !rs.Eof(); rs.MoveNext())
            if (doGrupo())
                vendido += Currency::deDouble(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble()
                                                  * Vl_UnitVenda.paraDouble(),
                                              2);
        return vendido;
    });
}

// Sums whole coupons by vehicle. No item lines are joined, as a coupon with three items would then
// have its total counted three times. Vehicles are not joined either, so coupons without one
// remain, as a group with a Null code.
db::Recordset DALFaturamento::RsCuponsAgrupadosPorVeiculo(int32_t, int32_t Cd_ContaAReceber)
{
    return protegerMembroDAL(m_sistema, Classe, "RsCuponsAgrupadosPorVeiculo", [&] {
        // The receivable can be tested in the HAVING because it is one of the grouped columns,
        // though it is not selected.
        return consultar(QStringLiteral("SELECT   ContaAReceber.Dt_Emissao, ContaAReceber.Vl_Debito, CupomFiscal.Cd_Veiculo,\r"
                                        "         Sum(CupomFiscal.Vl_TotalLiquido) As SomaDeVl_TotalLiquido\r"
                                        "FROM     CupomFiscal\r"
                                        "         INNER JOIN ContaAReceber On CupomFiscal.Cd_ContaAReceber = "
                                        "ContaAReceber.Cd_ContaAReceber\r"
                                        "GROUP BY ContaAReceber.Dt_Emissao, ContaAReceber.Vl_Debito, CupomFiscal.Cd_Veiculo,\r"
                                        "         CupomFiscal.Cd_ContaAReceber\r"
                                        "HAVING   CupomFiscal.Cd_ContaAReceber = %1\r")
                             .arg(inteiro(Cd_ContaAReceber)));
    });
}

// One row for each item line, not for each coupon, in order of issue date and then vehicle.
db::Recordset DALFaturamento::RsCuponsAnalitico(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber)
{
    return protegerMembroDAL(m_sistema, Classe, "RsCuponsAnalitico", [&] {
        return consultar(linhasDosVeiculos(Cd_PessoaUsuaria, Cd_ContaAReceber)
                         + QStringLiteral("ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.Cd_Veiculo\r"));
    });
}

// Distance and fuel for each vehicle, counting only products with Fl_VendBomba set. Items of 40
// units at 10 km per litre and 20 at 9 give 400 + 180 = 580 km and 60 litres. An item with a Null
// Qt_KmPorLitro adds to the litres but not to the distance, since SUM skips Null.
db::Recordset DALFaturamento::RsCuponsSintetico(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber)
{
    return protegerMembroDAL(m_sistema, Classe, "RsCuponsSintetico", [&] {
        return consultar(
            QStringLiteral("SELECT   CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor,\r"
                           "         Sum(ItemCupomFiscal.Qt_KmPorLitro * ItemCupomFiscal.Qt_Unidade) As Qt_KmRodado,\r"
                           "         Sum(ItemCupomFiscal.Qt_Unidade) As Qt_Litros\r"
                           "FROM     CupomFiscal\r"
                           "%1%2"
                           "         INNER JOIN Veiculo On CupomFiscal.Cd_PessoaUsuaria = Veiculo.Cd_PessoaUsuaria\r"
                           "                           And CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo\r"
                           "WHERE    CupomFiscal.Cd_PessoaUsuaria = %3\r"
                           "         And CupomFiscal.Cd_ContaAReceber = %4\r"
                           "         And Produto.Fl_VendBomba <> 0\r"
                           "GROUP BY CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor\r")
                .arg(itensDoCupom(), produtoDoItem(), inteiro(Cd_PessoaUsuaria), inteiro(Cd_ContaAReceber)));
    });
}

// The lines of RsCuponsAnalitico narrowed to one vehicle, ordered by time within the day because
// the vehicle is now fixed.
db::Recordset DALFaturamento::RsCuponsAnaliticoDoVeiculo(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber,
                                                         const QString& Cd_Veiculo)
{
    return protegerMembroDAL(m_sistema, Classe, "RsCuponsAnaliticoDoVeiculo", [&] {
        // The arg call belongs only to the second literal, so its %1 is independent of the places
        // already filled by linhasDosVeiculos. The vehicle code is text and not a number, so it is
        // written by the dialect of the connection's engine and not by inteiro.
        return consultar(linhasDosVeiculos(Cd_PessoaUsuaria, Cd_ContaAReceber)
                         + QStringLiteral("         And CupomFiscal.Cd_Veiculo = %1\r"
                                          "ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.Hr_Emissao\r")
                               .arg(DialetoSql::de(m_sistema->ConnectionDb().motor()).text(Cd_Veiculo)));
    });
}
