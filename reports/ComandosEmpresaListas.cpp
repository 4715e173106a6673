/*
 * Defines the company's list reports as commands, each pairing a name and its parameter types with
 * a function that gives the SQL. Flat commands return plain rows; grouped ones also name their row
 * set and the columns that move to the outer level. Fixed queries are captured as text, while
 * those that need rounding, day extraction or text conversion are composed from the dialect in the
 * context. Two commands read preparation tables through TabelaDePreparo instead of holding a query
 * here. The parameter types must stand in the same order as the question marks in the SQL, as
 * binding is by position.
 */
#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TabelaDePreparo.h"
#include "TiposAdo.h"

// The company's lists: expenses, packaging-transfer rules, tank stock and
// reconciliation, cheque receipts, fuel prices, payments, the cash book,
// purchases, billed accounts, discounted sales, the receivables summary and
// the price labels. Where no order is asked for, the rows are ordered by
// their keys so that both engines give them alike.

namespace {

using db::adDate;
using db::adInteger;
using db::adUnsignedTinyInt;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// Company, first day and last day, in the order of the question marks in every query that uses it.
// It is built during static initialisation, so the command list must not be requested from another
// file's static initialiser.
const QList<int> Periodo = {adInteger, adDate, adDate};

// A flat command of fixed text.
ComandoDeRelatorio plano(const char* nome, QList<int> tipos, const char* sql)
{
    // The function returned below outlives this call, so it holds its own QString rather than the
    // `sql` pointer. Within this body the name hides the function texto.
    const QString texto = QString::fromUtf8(sql);
    return {QString::fromUtf8(nome), std::move(tipos), [texto](const ContextoDoComando&) { return texto; }, {}, {}, {}};
}

// A grouped command: its rows `linhas` grouped by `chaves`.
ComandoDeRelatorio agrupado(const char* nome, QList<int> tipos, ComandoDeRelatorio::Texto sql, const char* linhas,
                            QStringList chaves)
{
    // `nome` names the command and `linhas` its inner rows, as in "Despesa1_Grouping" over
    // "Despesa1". Each column in `chaves` has to be in the SELECT list under that same name.
    return {QString::fromUtf8(nome), std::move(tipos), std::move(sql), QString::fromUtf8(linhas), std::move(chaves), {}};
}

// Overload for fixed SQL. The inner call passes a lambda, which cannot become a const char*, so it
// reaches the overload above and does not call itself.
ComandoDeRelatorio agrupado(const char* nome, QList<int> tipos, const char* sql, const char* linhas, QStringList chaves)
{
    const QString t = QString::fromUtf8(sql);
    return agrupado(nome, std::move(tipos), [t](const ContextoDoComando&) { return t; }, linhas, std::move(chaves));
}

// An item is listed only when its account is in the expense company's chart.
const char* const ItemNoPlanoDeContas = " INNER JOIN ContaContabil C ON C.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                                        " AND C.Cd_ContaContabil = I.Cd_ContaContabil";

// The expense's stored total rides on its first listed item only, so that
// the report's sum adds each expense once.
ComandoDeRelatorio despesasLancadas()
{
    return agrupado("Despesa1_Grouping", Periodo, [](const ContextoDoComando&) {
        return texto("SELECT D.No_Despesa, D.Dt_Lancamento, COALESCE(P.Nm_Pessoa, '') AS Nm_Pessoa, D.Vl_Total,"
                     " I.No_ItemDespesa, I.Nm_HistoricoComplementar, I.Vl_Lancamento,"
                     " CASE WHEN I.No_ItemDespesa = (SELECT MIN(I2.No_ItemDespesa) FROM ItemDespesa I2"
                     " INNER JOIN ContaContabil C2 ON C2.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                     " AND C2.Cd_ContaContabil = I2.Cd_ContaContabil WHERE I2.Cd_SeqDespesa = D.Cd_SeqDespesa)"
                     " THEN D.Vl_Total ELSE 0 END AS Vl_TotalDaDespesa"
                     " FROM Despesa D INNER JOIN ItemDespesa I ON D.Cd_SeqDespesa = I.Cd_SeqDespesa")
               + texto(ItemNoPlanoDeContas)
               + texto(" LEFT JOIN Pessoa P ON P.Cd_Pessoa = D.Cd_Fornecedor"
                       " WHERE D.Cd_PessoaUsuaria = ? AND D.Dt_Lancamento BETWEEN ? AND ?"
                       " ORDER BY D.No_Despesa, I.No_ItemDespesa");
    }, "Despesa1", {"No_Despesa", "Dt_Lancamento", "Nm_Pessoa", "Vl_Total"});
}

// Expenses with an invoice number above zero, chosen by Dt_Inclusao, whereas despesasLancadas goes
// by Dt_Lancamento. The item test is an EXISTS and not a join, so an expense with three listed
// items still gives one row and its total is not repeated. Inside it, the shared join text takes D
// from the outer query.
ComandoDeRelatorio despesasComNota()
{
    return {QStringLiteral("Despesa2"), Periodo, [](const ContextoDoComando&) {
                return texto("SELECT D.No_Despesa, D.No_Nota, D.Dt_Inclusao, D.Dt_Lancamento,"
                             " COALESCE(P.Nm_Pessoa, '') AS Nm_Pessoa, D.Vl_Total FROM Despesa D"
                             " LEFT JOIN Pessoa P ON P.Cd_Pessoa = D.Cd_Fornecedor"
                             " WHERE D.Cd_PessoaUsuaria = ? AND D.No_Nota > 0 AND D.Dt_Inclusao BETWEEN ? AND ?"
                             " AND EXISTS (SELECT 1 FROM ItemDespesa I")
                       + texto(ItemNoPlanoDeContas)
                       + texto(" WHERE I.Cd_SeqDespesa = D.Cd_SeqDespesa) ORDER BY D.No_Despesa");
            },
            {}, {}, {}};
}

// The rules of one company (its key the first parameter), both products
// found in that company, "NAME(code)".
ComandoDeRelatorio transferencias(const char* nome, bool somenteAutomaticas)
{
    // The flag is captured by value because the SQL is composed after this function has returned.
    return {QString::fromUtf8(nome), {adInteger}, [somenteAutomaticas](const ContextoDoComando& c) {
                // Builds the label for one product alias: name "OLEO" with code 12 becomes
                // "OLEO(12)". The code is converted by the dialect before it is concatenated, and
                // RTRIM drops any padding that the conversion leaves before the closing bracket.
                const auto produto = [&](const char* p) {
                    const QString a = QString::fromUtf8(p);
                    return a + QStringLiteral(".Nm_Produto || '(' || RTRIM(") + c.dialeto.toText(a + QStringLiteral(".Cd_Produto"))
                           + QStringLiteral(") || ')'");
                };
                // Product is joined twice, as B for the one taken out and E for the one put in.
                // Both are inner joins, so a rule is left out when either product is not found in
                // the company. The sort uses the composed labels.
                return QStringLiteral("SELECT ") + produto("B") + texto(" AS Nm_ProdutoBaixa, B.Vl_Preco AS Vl_PrecoBaixa,"
                                                                        " T.Qt_FatorMultiplicacao, ")
                       + produto("E")
                       + texto(" AS Nm_ProdutoEntrada, E.Vl_Preco AS Vl_PrecoEntrada,"
                               " T.Ic_TransferenciaAutomatica FROM ProdutoTransferencia T"
                               " INNER JOIN Produto B ON B.Cd_PessoaUsuaria = T.Cd_PessoaUsuaria"
                               " AND B.Cd_Produto = T.Cd_ProdutoBaixa"
                               " INNER JOIN Produto E ON E.Cd_PessoaUsuaria = T.Cd_PessoaUsuaria"
                               " AND E.Cd_Produto = T.Cd_ProdutoEntrada WHERE T.Cd_PessoaUsuaria = ?")
                       + (somenteAutomaticas ? texto(" AND T.Ic_TransferenciaAutomatica <> 0") : QString())
                       + texto(" ORDER BY Nm_ProdutoBaixa, Nm_ProdutoEntrada");
            },
            {}, {}, {}};
}

// Each pipe system's stock of the day plus its correction, one row per tank.
ComandoDeRelatorio estoqueDoDia()
{
    // A pipe system that feeds two tanks gives two rows with the same stock. Moving
    // Qt_EstoqueFisico to the outer level shows that figure once per system and leaves only the
    // tank number in the inner rows. A stock of 5000 with a correction of -20 shows 4980. The
    // inner join to Tanque leaves out a system without tanks.
    return agrupado("EstoqueSisTubulacao1_Grouping", {adInteger, adDate},
                    "SELECT E.Cd_SisTubulacao, P.Nm_Produto, E.Qt_Estoque + S.Qt_Diferenca AS Qt_EstoqueFisico,"
                    " T.No_Tanque FROM EstoqueSisTubulacao E"
                    " INNER JOIN SisTubulacao S ON S.Cd_PessoaUsuaria = E.Cd_PessoaUsuaria"
                    " AND S.Cd_SisTubulacao = E.Cd_SisTubulacao"
                    " INNER JOIN Produto P ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND P.Cd_Produto = S.Cd_Produto"
                    " INNER JOIN Tanque T ON T.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria"
                    " AND T.Cd_SisTubulacao = S.Cd_SisTubulacao"
                    " WHERE E.Cd_PessoaUsuaria = ? AND E.Dt_Estoque = ? ORDER BY E.Cd_SisTubulacao, T.No_Tanque",
                    "EstoqueSisTubulacao1", {"Cd_SisTubulacao", "Nm_Produto", "Qt_EstoqueFisico"});
}

// Cheque receipts of a debit kind, each with every receivable of the
// company carrying the same cheque and every person of its tax number.
ComandoDeRelatorio chequesEInadimplencia()
{
    // The outer joins keep a receipt that has no matching receivable or person, with nulls in
    // those columns. Matches multiply: a cheque found on two receivables, with one person for its
    // tax number, gives two rows that repeat the same Vl_Recebimento. The bank is an inner join,
    // so a receipt whose bank is not registered is not listed.
    return agrupado("Recebimento5_Grouping", {adInteger, adUnsignedTinyInt, adDate, adDate},
                    "SELECT TR.Nm_TipoRecebimento, B.Nm_Banco, R.No_Recebimento, R.Cd_Cmc7Rec, P.Nm_Pessoa,"
                    " R.Cd_CgcCpf0, R.Dt_Recebimento, R.Dt_Lancamento, R.Vl_Recebimento, CR.Cd_ContaAReceber,"
                    " TC.Nm_ContaReceber, CR.Vl_Saldo FROM Recebimento R"
                    " INNER JOIN TipoRecebimento TR ON TR.Cd_TipoRecebimento = R.Cd_TipoRecebimento"
                    " INNER JOIN Banco B ON B.Cd_Banco = R.Cd_BancoRec"
                    " LEFT JOIN ContaAReceber CR ON CR.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria"
                    " AND CR.Cd_Cmc7 = R.Cd_Cmc7Rec"
                    " LEFT JOIN TipoContaAReceber TC ON TC.Cd_TipoContaAReceber = CR.Cd_TipoContaAReceber"
                    " LEFT JOIN Pessoa P ON P.Cd_CgcCpf = R.Cd_CgcCpf0"
                    " WHERE R.Cd_PessoaUsuaria = ? AND R.Tp_DocDebito = ? AND R.Dt_Lancamento BETWEEN ? AND ?"
                    " AND TR.Fl_eCheque <> 0"
                    " ORDER BY TR.Nm_TipoRecebimento, R.Dt_Lancamento, R.No_Recebimento, CR.Cd_ContaAReceber,"
                    " P.Nm_Pessoa",
                    "Recebimento5", {"Nm_TipoRecebimento"});
}

// Each product, pump and list price once, under its first day of sale.
ComandoDeRelatorio historicoDePrecos()
{
    // The first day is the first within the requested period, not the first ever. A pump selling
    // at 5.00 on day 1, 5.20 on day 2 and 5.00 again on day 3 gives two rows, 5.00 under day 1 and
    // 5.20 under day 2; the return to 5.00 adds none. Deleted items are filtered out before the
    // minimum, so they cannot set a day.
    return agrupado("RelItemCupomFiscal10_Grouping", Periodo,
                    "SELECT MIN(I.Dt_Emissao) AS Dt_Emissao, I.Cd_Produto, P.Nm_Produto, I.Cd_Bomba, I.Vl_UnitTabela"
                    " FROM ItemCupomFiscal I INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria"
                    " AND P.Cd_Produto = I.Cd_Produto"
                    " WHERE I.Cd_PessoaUsuaria = ? AND I.Dt_Emissao BETWEEN ? AND ? AND I.Ic_Excluido = 0"
                    " AND P.Fl_VendBomba <> 0 GROUP BY I.Cd_Produto, P.Nm_Produto, I.Cd_Bomba, I.Vl_UnitTabela"
                    " ORDER BY Dt_Emissao, P.Nm_Produto, I.Cd_Bomba, I.Vl_UnitTabela",
                    "RelItemCupomFiscal10", {"Dt_Emissao"});
}

// This program's payment rows, in the order they were written.
ComandoDeRelatorio pagamentos()
{
    // Takes no parameters: the table name, the dialect and c.sistema are all that the reader is
    // given to build the SELECT.
    return agrupado("Pagamento1_Grouping", {}, [](const ContextoDoComando& c) {
        return TabelaDePreparo(QStringLiteral("TempRelPagamento1"), c.dialeto, c.sistema).ler();
    }, "Pagamento1", {"Ds_Origem"});
}

// The daily movement of each pipe system, gathered by product. The product comes from the stock
// row itself, while estoqueDoDia reaches it through the pipe system, and the quantities are shown
// as stored, without the system's correction.
ComandoDeRelatorio estoquePorDia()
{
    return agrupado("EstoqueSisTubulacao2_Grouping", Periodo,
                    "SELECT E.Cd_Produto, P.Nm_Produto, E.Dt_Estoque, E.Cd_SisTubulacao, E.Qt_EstoqueAnt,"
                    " E.Qt_Entradas, E.Qt_Sobras, E.Qt_Saidas, E.Qt_Perdas, E.Qt_Estoque FROM EstoqueSisTubulacao E"
                    " INNER JOIN Produto P ON P.Cd_PessoaUsuaria = E.Cd_PessoaUsuaria AND P.Cd_Produto = E.Cd_Produto"
                    " WHERE E.Cd_PessoaUsuaria = ? AND E.Dt_Estoque BETWEEN ? AND ?"
                    " ORDER BY P.Nm_Produto, E.Dt_Estoque, E.Cd_SisTubulacao",
                    "EstoqueSisTubulacao2", {"Nm_Produto"});
}

// Cheque receipts by Dt_Recebimento. The join by tax number can find several persons for one
// receipt; DISTINCT folds those with the same name into one row, while different names still give
// a row each. With DISTINCT, a column used in ORDER BY also has to be in the SELECT list, so a new
// sort column must be added to both.
ComandoDeRelatorio chequesPorDeposito()
{
    return agrupado("Recebimento6_Grouping", Periodo,
                    "SELECT DISTINCT R.Dt_Recebimento, B.Nm_Banco, R.Nm_IdDocumentoRec, P.Nm_Pessoa, R.Cd_CgcCpf0,"
                    " R.Dt_Lancamento, R.No_Recebimento, R.Tp_Operacao, R.Vl_Recebimento FROM Recebimento R"
                    " INNER JOIN TipoRecebimento TR ON TR.Cd_TipoRecebimento = R.Cd_TipoRecebimento"
                    " INNER JOIN Banco B ON B.Cd_Banco = R.Cd_BancoRec"
                    " LEFT JOIN Pessoa P ON P.Cd_CgcCpf = R.Cd_CgcCpf0"
                    " WHERE R.Cd_PessoaUsuaria = ? AND R.Dt_Recebimento BETWEEN ? AND ? AND TR.Fl_eCheque <> 0"
                    " ORDER BY R.Dt_Recebimento, B.Nm_Banco, R.Nm_IdDocumentoRec, R.No_Recebimento, P.Nm_Pessoa",
                    "Recebimento6", {"Dt_Recebimento"});
}

// The columns follow the table because of SELECT *. The entry number settles the order within a
// day.
ComandoDeRelatorio caixaGeral()
{
    return agrupado("LanCaixaGeral1_Grouping", Periodo,
                    "SELECT * FROM LanCaixaGeral WHERE Cd_PessoaUsuaria = ? AND Dt_Lancamento BETWEEN ? AND ?"
                    " ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral",
                    "LanCaixaGeral1", {"Dt_Lancamento"});
}

// A flat list. The product is not taken from the reconciliation row but through its pipe system,
// so it is the one the system is assigned to now.
ComandoDeRelatorio conciliacoes()
{
    return plano("ConciliacaoEstoqueSisTubulacao1", Periodo,
                 "SELECT P.Nm_Produto, C.Cd_SisTubulacao, C.Dt_Conciliacao, S.Cd_Produto, C.Qt_Diferenca"
                 " FROM ConciliacaoEstoqueSisTubulacao C"
                 " INNER JOIN SisTubulacao S ON S.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                 " AND S.Cd_SisTubulacao = C.Cd_SisTubulacao"
                 " INNER JOIN Produto P ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND P.Cd_Produto = S.Cd_Produto"
                 " WHERE C.Cd_PessoaUsuaria = ? AND C.Dt_Conciliacao BETWEEN ? AND ?"
                 " ORDER BY P.Nm_Produto, C.Cd_SisTubulacao, C.Dt_Conciliacao");
}

// One line per product purchased: its quantity, and the cent-rounded
// values at the purchase price and at the stock's average cost.
ComandoDeRelatorio compras()
{
    // Each movement is rounded to the cent before it is added, and the average is that sum divided
    // by the quantity. With 3 units at 1.333 and 2 at 1.50, the lines give 4.00 and 3.00, the
    // total is 7.00 and the average is 1.40. Rounding only at the end could give a total that
    // differs from the sum of the printed cents.
    return agrupado("Cardex11_Grouping", Periodo, [](const ContextoDoComando& c) {
        // Returns the SUM of the rounded lines for one price column of Cardex. The same text
        // serves the average and the total, so both start from the same figure.
        const auto total = [&](const char* preco) {
            return QStringLiteral("SUM(") + c.dialeto.round(QStringLiteral("C.Qt_Unidade * C.") + texto(preco), 2)
                   + QLatin1Char(')');
        };
        return QStringLiteral("SELECT C.Cd_Produto, P.Nm_Produto, G.Nm_GrupoProduto, SUM(C.Qt_Unidade) AS Qt_Unidade, ")
               + total("Vl_Unitario") + QStringLiteral(" / SUM(C.Qt_Unidade) AS Vl_CustoMedioCompra, ")
               + c.dialeto.round(total("Vl_Unitario"), 2) + QStringLiteral(" AS Vl_TotalCustoCompra, ")
               + total("Vl_CustoMedio") + QStringLiteral(" / SUM(C.Qt_Unidade) AS Vl_CustoMedioEstoque, ")
               + c.dialeto.round(total("Vl_CustoMedio"), 2)
               + texto(" AS Vl_TotalCustoEstoque FROM Cardex C"
                       " INNER JOIN Produto P ON P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND P.Cd_Produto = C.Cd_Produto"
                       " INNER JOIN GrupoProduto G ON G.Cd_GrupoProduto = P.Cd_GrupoProduto"
                       " WHERE C.Cd_PessoaUsuaria = ? AND C.Dt_Emissao BETWEEN ? AND ? AND C.No_Tipo = 10"
                       " GROUP BY C.Cd_Produto, P.Nm_Produto, G.Nm_GrupoProduto"
                       " ORDER BY G.Nm_GrupoProduto, P.Nm_Produto");
    }, "Cardex11", {"Nm_GrupoProduto"});
}

// Receivables marked by Ic_EFechamento whose launch day falls in the period, gathered by that day.
ComandoDeRelatorio contasFaturadas()
{
    // By the day alone: a receivable stored with its time of day stays in
    // its period and in its day's group.
    return agrupado("ContaAReceber9_Grouping", Periodo, [](const ContextoDoComando& c) {
        // The one expression goes into the SELECT, the period test and the sort, since arg
        // replaces every %1. Comparing the bare column would drop an entry made at 14:00 on the
        // last day, because it is later than that day's midnight.
        const QString dia = c.dialeto.dayOf(QStringLiteral("CR.Dt_Lanc"));
        return QStringLiteral("SELECT CR.Cd_ContaAReceber, P.Nm_Pessoa, CR.Dt_Emissao, %1 AS Dt_Lanc, CR.Dt_VencPro, "
                              "CR.Vl_Debito FROM ContaAReceber CR INNER JOIN Pessoa P ON P.Cd_Pessoa = CR.Cd_Pessoa"
                              " WHERE CR.Cd_PessoaUsuaria = ? AND %1 BETWEEN ? AND ? AND CR.Ic_EFechamento <> 0"
                              " ORDER BY %1, P.Nm_Pessoa, CR.Cd_ContaAReceber")
            .arg(dia);
    }, "ContaAReceber9", {"Dt_Lanc"});
}

// Items sold away from their list price, per customer, product and the two
// prices, with the discount or increase per unit and over the quantity.
ComandoDeRelatorio vendasComDesconto()
{
    // Both prices are in the GROUP BY, so each group has a single price difference and the CASE
    // expressions can stand outside an aggregate. For 100 units listed at 5.00 and sold at 4.80,
    // Vl_Desconto is 0.20, Vl_SomaDesconto is 20.00 and both increase columns are 0.
    return agrupado("ItemCupomFiscal11_Grouping", Periodo, [](const ContextoDoComando& c) {
        const QString quantidade = QStringLiteral("SUM(I.Qt_Unidade)");
        // Gives the value only where the item sold below its list price, and 0 otherwise. Together
        // with seMaior it keeps discounts and increases in separate columns, so neither ever shows
        // a negative amount.
        const auto seMenor = [](const QString& valor) {
            return QStringLiteral("CASE WHEN I.Vl_UnitVenda < I.Vl_UnitTabela THEN ") + valor + QStringLiteral(" ELSE 0 END");
        };
        const auto seMaior = [](const QString& valor) {
            return QStringLiteral("CASE WHEN I.Vl_UnitVenda > I.Vl_UnitTabela THEN ") + valor + QStringLiteral(" ELSE 0 END");
        };
        const QString desconto = QStringLiteral("I.Vl_UnitTabela - I.Vl_UnitVenda");
        const QString acrescimo = QStringLiteral("I.Vl_UnitVenda - I.Vl_UnitTabela");
        // A sale without a registered customer gets a text here instead of null. The SELECT, GROUP
        // BY and ORDER BY must use this same expression, so that the selected name is exactly the
        // grouped one.
        const QString cliente = QStringLiteral("COALESCE(PE.Nm_Pessoa, '')");
        return QStringLiteral("SELECT ") + cliente + QStringLiteral(" AS Nm_Pessoa, I.Cd_Produto, P.Nm_Produto,"
                                                                    " I.Vl_UnitTabela, I.Vl_UnitVenda, ")
               + quantidade + QStringLiteral(" AS SomaDeQt_Unidade, ") + seMenor(desconto)
               + QStringLiteral(" AS Vl_Desconto, ") + seMaior(acrescimo) + QStringLiteral(" AS Vl_Acrescimo, ")
               + seMenor(c.dialeto.round(quantidade + QStringLiteral(" * (") + desconto + QLatin1Char(')'), 2))
               + QStringLiteral(" AS Vl_SomaDesconto, ")
               + seMaior(c.dialeto.round(quantidade + QStringLiteral(" * (") + acrescimo + QLatin1Char(')'), 2))
               + texto(" AS Vl_SomaAcrescimo FROM ItemCupomFiscal I"
                       " INNER JOIN CupomFiscal CF ON CF.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria"
                       " AND CF.No_Impressora = I.No_Impressora AND CF.No_CupomFiscal = I.No_CupomFiscal"
                       " AND CF.Dt_Emissao = I.Dt_Emissao"
                       " INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND P.Cd_Produto = I.Cd_Produto"
                       " LEFT JOIN Pessoa PE ON PE.Cd_Pessoa = CF.Cd_Cliente"
                       " WHERE I.Cd_PessoaUsuaria = ? AND CF.Dt_Emissao BETWEEN ? AND ?"
                       " AND I.Vl_UnitVenda <> I.Vl_UnitTabela AND I.Ic_Excluido = 0 GROUP BY ")
               + cliente + QStringLiteral(", I.Cd_Produto, P.Nm_Produto, I.Vl_UnitVenda, I.Vl_UnitTabela ORDER BY ")
               + cliente + QStringLiteral(", P.Nm_Produto, I.Vl_UnitVenda");
    }, "ItemCupomFiscal11", {"Nm_Pessoa"});
}

// The summary's lines as its filler left them.
ComandoDeRelatorio resumoDeContas()
{
    // Three columns form the outer level, leaving the entry's number, description and amount as
    // the inner rows.
    return agrupado("ContaAReceber10_Grouping", {},
                    "SELECT No_Grupo, Nm_Grupo, No_Lancamento, Label1, Ds_Lancamento, Vl_Lancamento"
                    " FROM TempContaAReceber10",
                    "ContaAReceber10", {"No_Grupo", "Nm_Grupo", "Label1"});
}

// This program's label rows, in the order they were written.
ComandoDeRelatorio etiquetas()
{
    // Read in the same way as pagamentos, but flat: with no row name and no grouping columns, the
    // labels come as a single list.
    return {QStringLiteral("Produto5"), {}, [](const ContextoDoComando& c) {
                return TabelaDePreparo(QStringLiteral("TempRelProduto5"), c.dialeto, c.sistema).ler();
            },
            {}, {}, {}};
}

}  // namespace

// Builds a fresh list on each call. The two transfer commands share one builder and differ only in
// name and in whether they keep just the automatic rules.
QList<ComandoDeRelatorio> comandosDasListasDaEmpresa()
{
    return {despesasLancadas(),
            despesasComNota(),
            transferencias("ProdutoTransferencia1", true),
            transferencias("ProdutoTransferencia2", false),
            estoqueDoDia(),
            chequesEInadimplencia(),
            historicoDePrecos(),
            pagamentos(),
            estoquePorDia(),
            chequesPorDeposito(),
            caixaGeral(),
            conciliacoes(),
            compras(),
            contasFaturadas(),
            vendasComDesconto(),
            resumoDeContas(),
            etiquetas()};
}
