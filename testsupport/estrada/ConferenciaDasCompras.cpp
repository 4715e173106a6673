/*
 * Follows a day's purchases through the database and lists each place where two records of the
 * same thing disagree. For every concluded invoice delivered that day, the header is set against
 * its items and bills, and the items against the stock ledger and the tank discharges. Product
 * balances are then recomputed from the whole ledger, and on request the day's fuel book pages are
 * rebuilt from the discharges. The checks only read, share the list d, and take query columns by
 * position, so a SELECT and the indexes that read it must change together.
 */
#include "ConferenciaDasCompras.h"

#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <cmath>

namespace teste {

namespace {

constexpr int SlotsDeDescarga = 6;  // the receipt slots of a page
// One tolerance serves both money and quantities: 10.004 against 10.000 passes, 10.010 against
// 10.000 does not. It absorbs the noise of adding doubles.
constexpr double Tolerancia = 0.005;

double numero(const Variant& v)
{
    // SUM over no rows is NULL, so a missing sum enters the comparisons as 0 and is reported
    // wherever the other side is not 0.
    return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble();
}

bool difere(double a, double b)
{
    return std::fabs(a - b) > Tolerancia;
}

QString diaSql(const QDate& dia)
{
    return DialetoSql::date(Data::civil(dia));
}

// The invoice's header against its items, and the bills against its total.
void conferirTotais(EstacaoDaEstrada& estacao, const QList<Variant>& nota, QStringList& d)
{
    // Messages use the number printed on the invoice, while items are looked up by the entry
    // number in column 0, which is the key ItemNotaEntrada is filtered by.
    const QString rotulo = QStringLiteral("nota de entrada %1").arg(nota.at(1).paraString());
    const QString entrada = nota.at(0).paraString();
    const double produtos = numero(nota.at(3)), total = numero(nota.at(4)), encargos = numero(nota.at(5));
    const double itens = numero(estacao.ler(
        QStringLiteral("SELECT SUM(Vl_TotalItem) FROM ItemNotaEntrada WHERE Cd_PessoaUsuaria = %1 AND No_Entrada = %2")
            .arg(EstacaoDemo::Empresa)
            .arg(entrada)));
    if (difere(produtos, itens))
        d << QStringLiteral("%1: produtos %2, os itens somam %3").arg(rotulo).arg(produtos).arg(itens);
    // With products of 1000 and charges of 50, the header's total must be 1050. Discounts are
    // already subtracted inside the charges.
    if (difere(total, produtos + encargos))
        d << QStringLiteral("%1: total %2, produtos e encargos somam %3").arg(rotulo).arg(total).arg(produtos + encargos);
    // The link table finds the bills by supplier, invoice type and number, not by entry number.
    // The supplier is then read from the bill itself, so a bill linked to this invoice but owed to
    // someone else is noticed.
    const auto contas = estacao.linhas(
        QStringLiteral("SELECT C.Cd_Fornecedor, C.Vl_Debito FROM ContaAPagar C INNER JOIN ContaAPagarDeNotaEntrada L ON "
                       "L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND L.No_ContasAPagar = C.No_ContasAPagar WHERE "
                       "L.Cd_PessoaUsuaria = %1 AND L.Cd_Fornecedor = %2 AND L.Cd_TipoNF = %3 AND L.No_Nota = %4")
            .arg(EstacaoDemo::Empresa)
            .arg(nota.at(2).paraString(), nota.at(6).paraString(), nota.at(1).paraString()));
    double devido = 0;
    for (const QList<Variant>& conta : contas) {
        devido += numero(conta.at(1));
        if (conta.at(0).paraString() != nota.at(2).paraString())
            d << QStringLiteral("%1: conta a pagar do fornecedor %2").arg(rotulo, conta.at(0).paraString());
    }
    // An invoice with no linked bill is accepted. Once there is at least one, the instalments
    // together must reach the total.
    if (!contas.isEmpty() && difere(devido, total))
        d << QStringLiteral("%1: contas a pagar somam %2, a nota %3").arg(rotulo).arg(devido).arg(total);
}

// Each item that moves stock against its ledger entry; each pump product against its discharges.
void conferirItens(EstacaoDaEstrada& estacao, const QList<Variant>& nota, const QDate& dia, QStringList& d)
{
    const QString rotulo = QStringLiteral("nota de entrada %1").arg(nota.at(1).paraString());
    const QString entrada = nota.at(0).paraString();
    // The LEFT JOIN keeps items whose ledger entry is missing. With an inner join they would
    // vanish from the result and never be reported.
    for (const QList<Variant>& item : estacao.linhas(
             QStringLiteral("SELECT I.No_Item, I.Cd_ProdutoItem, I.Qt_UnidadeItem, C.Cd_Produto, C.Qt_Unidade, "
                            "C.No_Tipo, C.Dt_Emissao FROM ItemNotaEntrada I LEFT JOIN Cardex C ON C.Cd_PessoaUsuaria = "
                            "I.Cd_PessoaUsuaria AND C.Cd_LancamentoCardex = I.Cd_LancamentoCardex WHERE "
                            "I.Cd_PessoaUsuaria = %1 AND I.No_Entrada = %2 ORDER BY I.No_Item")
                 .arg(EstacaoDemo::Empresa)
                 .arg(entrada))) {
        const QString doItem = QStringLiteral("%1 item %2").arg(rotulo, item.at(0).paraString());
        // Cd_Produto comes from the ledger side of the join, so an empty value means that no entry
        // was found. The other ledger columns are empty too, which is why the item is not compared
        // further.
        if (item.at(3).ehNull() || item.at(3).ehEmpty()) {
            d << QStringLiteral("%1: sem lançamento no cardex").arg(doItem);
            continue;
        }
        // The entry must name the same product and quantity, be of type 10 and carry the delivery
        // day. All four are tested together, and the message prints both sides so that the wrong
        // one can be told.
        if (item.at(3).paraString() != item.at(1).paraString() || difere(numero(item.at(4)), numero(item.at(2)))
            || item.at(5).paraLong() != 10 || item.at(6).paraData().date() != dia)
            d << QStringLiteral("%1: %2 de %3, o cardex lançou %4 de %5, tipo %6 em %7")
                     .arg(doItem, QString::number(numero(item.at(2))), item.at(1).paraString(),
                          QString::number(numero(item.at(4))), item.at(3).paraString(), item.at(5).paraString(),
                          item.at(6).paraData().date().toString(Qt::ISODate));
    }
    // Fuel is compared by product, because one product may be spread over several items and tanks.
    // A discharge counts only if its tank holds that product: with 10000 bought, 6000 in the right
    // tank and 4000 in another product's, the sum is 6000 and the line is reported. The GROUP BY
    // names the company and the entry as well, since the inner SELECT refers to them.
    for (const QList<Variant>& produto : estacao.linhas(
             QStringLiteral("SELECT I.Cd_ProdutoItem, SUM(I.Qt_UnidadeItem), (SELECT SUM(D.Qt_UnidadeDescarga) FROM "
                            "Descarga D INNER JOIN Tanque T ON T.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND T.No_Tanque = "
                            "D.No_Tanque AND T.Cd_Produto = D.Cd_ProdutoDescarga WHERE D.Cd_PessoaUsuaria = "
                            "I.Cd_PessoaUsuaria AND D.No_Entrada = I.No_Entrada AND D.Cd_ProdutoDescarga = "
                            "I.Cd_ProdutoItem) FROM ItemNotaEntrada I INNER JOIN Produto P ON P.Cd_PessoaUsuaria = "
                            "I.Cd_PessoaUsuaria AND P.Cd_Produto = I.Cd_ProdutoItem WHERE I.Cd_PessoaUsuaria = %1 AND "
                            "I.No_Entrada = %2 AND P.Fl_VendBomba <> 0 GROUP BY I.Cd_PessoaUsuaria, I.No_Entrada, "
                            "I.Cd_ProdutoItem")
                 .arg(EstacaoDemo::Empresa)
                 .arg(entrada)))
        if (difere(numero(produto.at(1)), numero(produto.at(2))))
            d << QStringLiteral("%1 produto %2: itens somam %3, descargas em seus tanques %4")
                     .arg(rotulo, produto.at(0).paraString())
                     .arg(numero(produto.at(1)))
                     .arg(numero(produto.at(2)));
}

void conferirEstoques(EstacaoDaEstrada& estacao, QStringList& d)
{
    // Ledger types 10 to 19 add stock, 20 to 29 take it away and the rest count as 0. An initial
    // 1000 with 5000 in and 1200 out must leave 4800. The ledger is summed over all days, because
    // Qt_Estoque is a running balance, and only products of No_Tipo 1 are looked at.
    for (const QList<Variant>& p : estacao.linhas(
             QStringLiteral("SELECT P.Cd_Produto, P.Qt_Estoque, P.Qt_EstoqueInicial, (SELECT SUM(CASE WHEN C.No_Tipo "
                            "BETWEEN 10 AND 19 THEN C.Qt_Unidade WHEN C.No_Tipo BETWEEN 20 AND 29 THEN -C.Qt_Unidade "
                            "ELSE 0 END) FROM Cardex C WHERE C.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND C.Cd_Produto = "
                            "P.Cd_Produto) FROM Produto P WHERE P.Cd_PessoaUsuaria = %1 AND P.No_Tipo = 1 ORDER BY "
                            "P.Cd_Produto")
                 .arg(EstacaoDemo::Empresa)))
        if (difere(numero(p.at(1)), numero(p.at(2)) + numero(p.at(3))))
            d << QStringLiteral("produto %1: estoque %2, o inicial %3 e o cardex levam a %4")
                     .arg(p.at(0).paraString(), QString::number(numero(p.at(1))), QString::number(numero(p.at(2))),
                          QString::number(numero(p.at(2)) + numero(p.at(3))));
}

// Builds 24 column names, four for each slot, in the order No_NF1, Dt_NF1, No_TanqDes1,
// Qt_VolumeRec1, No_NF2 and so on. conferirPaginas cuts the row into groups of four and depends on
// this order.
QString colunasDosSlots()
{
    QStringList c;
    for (int n = 1; n <= SlotsDeDescarga; ++n)
        c << QStringLiteral("No_NF%1, Dt_NF%1, No_TanqDes%1, Qt_VolumeRec%1").arg(n);
    return c.join(QStringLiteral(", "));
}

// A receipt as "number date tank volume", an empty one all noughts.
QString descrever(const QList<Variant>& recebimento)
{
    const Variant& data = recebimento.at(1);
    // Both the page's slot and the expected discharge are turned into text here, so they are
    // compared in one format. NULL and 0 give the same text, which lets an unused slot hold
    // either.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(numero(recebimento.at(0)))
        .arg(data.ehNull() || data.ehEmpty() ? QString() : data.paraData().date().toString(Qt::ISODate))
        .arg(numero(recebimento.at(2)))
        .arg(numero(recebimento.at(3)), 0, 'f', 3);
}

// The day's page of each fuel discharged that day against the discharges.
void conferirPaginas(EstacaoDaEstrada& estacao, const QDate& dia, QStringList& d)
{
    const QString data = diaSql(dia);
    // This FROM and WHERE is shared by two queries that continue straight after it with ORDER BY
    // or AND, so the space at its end is needed.
    const QString descargas = QStringLiteral(
        "FROM Descarga D INNER JOIN NotaEntrada N ON N.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND N.No_Entrada = "
        "D.No_Entrada WHERE N.Cd_PessoaUsuaria = %1 AND N.Dt_Entrega = %2 ")
                                  .arg(EstacaoDemo::Empresa)
                                  .arg(data);
    for (const QString& produto : estacao.coluna(
             QStringLiteral("SELECT DISTINCT D.Cd_ProdutoDescarga %1ORDER BY D.Cd_ProdutoDescarga").arg(descargas))) {
        const QString rotulo = QStringLiteral("LMC do produto %1").arg(produto);
        // The order by invoice and tank decides which discharge belongs in which slot: the first
        // row is expected in slot 1, the second in slot 2.
        const auto recebidas = estacao.linhas(
            QStringLiteral("SELECT N.No_Nota, N.Dt_Emissao, D.No_Tanque, D.Qt_UnidadeDescarga %1AND "
                           "D.Cd_ProdutoDescarga = %2 ORDER BY N.No_Nota, D.No_Tanque")
                .arg(descargas, produto));
        // value(0) gives an empty list when the day has no page for the product, where at(0) would
        // fail on an empty result.
        const QList<Variant> pagina = estacao
                                          .linhas(QStringLiteral("SELECT %1, Qt_TotVolumeRec, Qt_VolumeDisp, "
                                                                 "Qt_TotEstAbertura FROM Lmc WHERE Cd_PessoaUsuaria = %2 "
                                                                 "AND Cd_Produto = %3 AND Dt_Lmc = %4")
                                                      .arg(colunasDosSlots())
                                                      .arg(EstacaoDemo::Empresa)
                                                      .arg(produto, data))
                                          .value(0);
        if (pagina.isEmpty()) {
            d << QStringLiteral("%1: sem página em %2 para as descargas").arg(rotulo, dia.toString(Qt::ISODate));
            continue;
        }
        double soma = 0;
        for (int n = 0; n < SlotsDeDescarga; ++n) {
            // Past the last discharge value(n) is an empty list, and the slot is then expected to
            // be blank. This catches receipts left on the page that no discharge explains.
            const QList<Variant> r = recebidas.value(n);
            // Slot n takes columns 4n to 4n + 3, so the third slot (n = 2) reads columns 8 to 11.
            const QString noSlot = descrever(pagina.mid(4 * n, 4));
            const QString esperado = r.isEmpty() ? descrever({Variant(), Variant(), Variant(), Variant()}) : descrever(r);
            if (noSlot != esperado)
                d << QStringLiteral("%1 recebimento %2: %3, a descarga %4").arg(rotulo).arg(n + 1).arg(noSlot, esperado);
            soma += r.isEmpty() ? 0 : numero(r.at(3));
        }
        // The three totals follow the 24 slot columns, at 24, 25 and 26.
        const double recebido = numero(pagina.at(4 * SlotsDeDescarga)), disponivel = numero(pagina.at(4 * SlotsDeDescarga + 1)),
                     abertura = numero(pagina.at(4 * SlotsDeDescarga + 2));
        // The volume available is the opening stock plus what was received: an opening of 3000 and
        // discharges of 5000 need 8000 on the page.
        if (difere(recebido, soma) || difere(disponivel, abertura + soma))
            d << QStringLiteral("%1: recebido %2 e disponível %3, as descargas somam %4 sobre a abertura %5")
                     .arg(rotulo)
                     .arg(recebido)
                     .arg(disponivel)
                     .arg(soma)
                     .arg(abertura);
        // The ledger's purchases of the day, type 10, are a third record of the same volume. They
        // are set against the page's own total, so this difference can appear even when the page
        // agrees with the discharges.
        const double noCardex = numero(estacao.ler(
            QStringLiteral("SELECT SUM(Qt_Unidade) FROM Cardex WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 AND "
                           "No_Tipo = 10 AND Dt_Emissao = %3")
                .arg(EstacaoDemo::Empresa)
                .arg(produto, data)));
        if (difere(noCardex, recebido))
            d << QStringLiteral("%1: recebido %2, o cardex comprou %3").arg(rotulo).arg(recebido).arg(noCardex);
    }
}

}  // namespace

QStringList divergenciasDasCompras(EstacaoDaEstrada& estacao, const QDate& dia, bool livro)
{
    QStringList d;
    // Each charge has its own COALESCE because one NULL would turn the whole sum into NULL. The
    // helpers read these columns as 0 entry, 1 number, 2 supplier, 3 products, 4 total, 5 charges
    // and 6 type. Invoices not yet concluded are left out.
    for (const QList<Variant>& nota : estacao.linhas(
             QStringLiteral("SELECT No_Entrada, No_Nota, Cd_Fornecedor, Vl_TotProd, Vl_Total, COALESCE(Vl_IcmsST, 0) + "
                            "COALESCE(Vl_Frete, 0) + COALESCE(Vl_Seguro, 0) + COALESCE(Vl_OutrasDespesas, 0) + "
                            "COALESCE(Vl_IPI, 0) + COALESCE(Vl_AcrescimoGeral, 0) - COALESCE(Vl_DescontoGeral, 0), "
                            "Cd_TipoNF FROM NotaEntrada WHERE Cd_PessoaUsuaria = %1 AND Dt_Entrega = %2 AND "
                            "COALESCE(Ic_Concluido, 0) <> 0 ORDER BY No_Entrada")
                 .arg(EstacaoDemo::Empresa)
                 .arg(diaSql(dia)))) {
        conferirTotais(estacao, nota, d);
        conferirItens(estacao, nota, dia, d);
    }
    // Balances belong to no single invoice, so they are checked once, even on a day without
    // purchases.
    conferirEstoques(estacao, d);
    // The pages are compared only when the caller asks for the book with livro.
    if (livro)
        conferirPaginas(estacao, dia, d);
    return d;
}

}  // namespace teste
