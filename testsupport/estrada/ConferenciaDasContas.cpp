/*
 * Checks the billing of the demo company with SQL and turns each mismatch into one line of text.
 * The coupon and closing checks select the rows that break a rule, so an empty result is a pass.
 * The invoice check reads both sides instead, reducing the items of each invoice and of each
 * receivable's coupons to a text per key and comparing the texts. The three checks share nothing
 * but the list they append to, and none of them stops the others.
 */
#include "ConferenciaDasContas.h"

#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <QHash>
#include <QMap>

namespace teste {

namespace {

// The result is compared as well as printed: a NULL left by a LEFT JOIN without a match becomes
// "nada", which differs from a real code instead of failing the conversion.
QString textoDe(const Variant& v)
{
    return v.ehNull() || v.ehEmpty() ? QStringLiteral("nada") : v.paraString().trimmed();
}

// The company's rows of that statement (%1 the company).
QList<QList<Variant>> daEmpresa(EstacaoDaEstrada& estacao, const QString& sql)
{
    return estacao.linhas(sql.arg(EstacaoDemo::Empresa));
}

// The LEFT JOIN keeps credit coupons whose receivable doesn't exist. The IS NULL test is what
// reports them, since in SQL a comparison with NULL is never true and the <> alone would drop
// them.
void conferirCupons(EstacaoDaEstrada& estacao, QStringList& d)
{
    for (const QList<Variant>& c : daEmpresa(
             estacao, QStringLiteral("SELECT C.No_Impressora, C.No_CupomFiscal, C.Cd_Cliente, C.Cd_ContaAReceber, "
                                     "R.Cd_Pessoa FROM CupomFiscal C LEFT JOIN ContaAReceber R ON R.Cd_PessoaUsuaria = "
                                     "C.Cd_PessoaUsuaria AND R.Cd_ContaAReceber = C.Cd_ContaAReceber WHERE "
                                     "C.Cd_PessoaUsuaria = %1 AND C.Tp_Venda BETWEEN 10 AND 19 AND (R.Cd_Pessoa IS "
                                     "NULL OR R.Cd_Pessoa <> C.Cd_Cliente) ORDER BY C.No_Impressora, C.No_CupomFiscal")))
        d << QStringLiteral("cupom %1 da impressora %2 do cliente %3: conta %4 de %5")
                 .arg(textoDe(c.at(1)), textoDe(c.at(0)), textoDe(c.at(2)), textoDe(c.at(3)), textoDe(c.at(4)));
}

// Coupons with receivable 0 stay out of both groupings, as they belong to no bill yet. A customer
// whose coupons of one closing date carry receivables 31 and 32 counts 2 and gives a line.
void conferirFechamentos(EstacaoDaEstrada& estacao, QStringList& d)
{
    for (const QList<Variant>& f : daEmpresa(
             estacao, QStringLiteral("SELECT Cd_Cliente, Dt_Fechamento, COUNT(DISTINCT Cd_ContaAReceber) FROM CupomFiscal "
                                     "WHERE Cd_PessoaUsuaria = %1 AND Tp_Venda BETWEEN 10 AND 19 AND Cd_ContaAReceber "
                                     "<> 0 GROUP BY Cd_Cliente, Dt_Fechamento HAVING COUNT(DISTINCT "
                                     "Cd_ContaAReceber) > 1 ORDER BY Cd_Cliente, Dt_Fechamento")))
        d << QStringLiteral("cliente %1: %2 contas do fechamento de %3")
                 .arg(textoDe(f.at(0)), textoDe(f.at(2)), f.at(1).paraData().date().toString(Qt::ISODate));
    // The same rule from the other side: a receivable must not gather coupons of two closing
    // dates, which the grouping by customer and date can't show.
    for (const QList<Variant>& f : daEmpresa(
             estacao, QStringLiteral("SELECT Cd_ContaAReceber, COUNT(DISTINCT Dt_Fechamento) FROM CupomFiscal WHERE "
                                     "Cd_PessoaUsuaria = %1 AND Cd_ContaAReceber <> 0 GROUP BY Cd_ContaAReceber HAVING "
                                     "COUNT(DISTINCT Dt_Fechamento) > 1 ORDER BY Cd_ContaAReceber")))
        d << QStringLiteral("conta %1: cupons de %2 fechamentos").arg(textoDe(f.at(0)), textoDe(f.at(1)));
}

// Litres and value by product, "produto: litros l, valor" joined, under each key of the rows' first column.
QHash<QString, QString> somasPorChave(const QList<QList<Variant>>& linhas)
{
    // Parts keep the order of the rows within a key, so both queries must sort by product for
    // equal sums to give equal texts. The fixed 3 and 2 decimals keep floating point noise out of
    // the comparison. Rows (5, 1, 10.5, 31.5) and (5, 2, 3, 12) give key 5 the text "1: 10.500 l,
    // 31.50; 2: 3.000 l, 12.00".
    QMap<QString, QStringList> partes;
    for (const QList<Variant>& l : linhas)
        partes[textoDe(l.at(0))] << QStringLiteral("%1: %2 l, %3")
                                        .arg(textoDe(l.at(1)), QString::number(l.at(2).paraDouble(), 'f', 3),
                                             QString::number(l.at(3).paraDouble(), 'f', 2));
    QHash<QString, QString> somas;
    for (auto i = partes.cbegin(); i != partes.cend(); ++i)
        somas.insert(i.key(), i.value().join(QStringLiteral("; ")));
    return somas;
}

void conferirNotas(EstacaoDaEstrada& estacao, QStringList& d)
{
    const QHash<QString, QString> dosCupons = somasPorChave(daEmpresa(
        estacao, QStringLiteral("SELECT C.Cd_ContaAReceber, I.Cd_Produto, SUM(I.Qt_Unidade), SUM(I.Qt_Unidade * "
                                "I.Vl_UnitVenda) FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = "
                                "I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = "
                                "I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao WHERE C.Cd_PessoaUsuaria = %1 AND "
                                "C.Cd_ContaAReceber <> 0 AND I.Ic_Excluido = 0 GROUP BY C.Cd_ContaAReceber, "
                                "I.Cd_Produto ORDER BY I.Cd_Produto")));
    // Keyed by invoice number, while the coupons' sums are keyed by receivable; the invoice's own
    // row links the two below.
    const QHash<QString, QString> dasNotas = somasPorChave(daEmpresa(
        estacao, QStringLiteral("SELECT N.No_Nota, I.Cd_Produto, SUM(I.Qt_Unidade), SUM(I.Qt_Unidade * I.Vl_UnitVenda) "
                                "FROM ItemNotaSaida I INNER JOIN NotaSaida N ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                                "AND N.Cd_TipoNF = I.Cd_TipoNF AND N.No_Nota = I.No_Nota WHERE N.Cd_PessoaUsuaria = %1 "
                                "GROUP BY N.No_Nota, I.Cd_Produto ORDER BY I.Cd_Produto")));
    for (const QList<Variant>& n : daEmpresa(
             estacao, QStringLiteral("SELECT N.No_Nota, N.Cd_Pessoa, N.Cd_ContaAReceber, R.Cd_Pessoa FROM NotaSaida N "
                                     "LEFT JOIN ContaAReceber R ON R.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND "
                                     "R.Cd_ContaAReceber = N.Cd_ContaAReceber WHERE N.Cd_PessoaUsuaria = %1 ORDER BY "
                                     "N.No_Nota"))) {
        const QString nota = textoDe(n.at(0)), conta = textoDe(n.at(2));
        // Items are compared only once the receivable is known to be the recipient's, so an
        // invoice gives at most one line. A key without items reads as an empty text, so an
        // invoice with items fails against a receivable without coupons.
        if (textoDe(n.at(1)) != textoDe(n.at(3)))
            d << QStringLiteral("nota %1 de %2: conta %3 de %4").arg(nota, textoDe(n.at(1)), conta, textoDe(n.at(3)));
        else if (dasNotas.value(nota) != dosCupons.value(conta))
            d << QStringLiteral("nota %1: itens %2, os cupons da conta %3 %4")
                     .arg(nota, dasNotas.value(nota), conta, dosCupons.value(conta));
    }
}

}  // namespace

QStringList divergenciasDasContas(EstacaoDaEstrada& estacao)
{
    QStringList d;
    conferirCupons(estacao, d);
    conferirFechamentos(estacao, d);
    conferirNotas(estacao, d);
    return d;
}

}  // namespace teste
