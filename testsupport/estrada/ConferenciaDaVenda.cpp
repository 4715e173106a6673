/*
 * Checks the printer's state, already in memory, against the station's database and collects one
 * sentence for each disagreement. divergenciasDaVenda runs the open coupon, the cancelled ones,
 * the counters, the closed coupon and the dispensings in turn, and the helpers append to the same
 * list d. The queries only read, so the order of the checks affects just the order of the lines.
 * Amounts are compared as whole cents and quantities as whole thousandths, which keeps
 * floating-point noise out of the comparisons.
 */
#include "ConferenciaDaVenda.h"

#include "EstacaoDaEstrada.h"
#include "VOECF.h"

#include <algorithm>
#include <cmath>

namespace teste {

namespace {

// deOnde is pasted right after FROM, so it may be a table with its WHERE or a bracketed subquery
// with an alias.
int64_t contar(EstacaoDaEstrada& estacao, const QString& deOnde)
{
    return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ") + deOnde).paraLong();
}

// The column's largest value; 0 when there are no rows.
int64_t maior(EstacaoDaEstrada& estacao, const char* coluna)
{
    // Removed rows are included, since the number of a cancelled coupon must not be beyond the
    // printer's counter either. MAX over no rows is NULL, hence the test below.
    const Variant v = estacao.ler(QStringLiteral("SELECT MAX(%1) FROM CupomFiscal WHERE %2")
                                      .arg(QLatin1String(coluna), estacao.cuponsDaEstrada()));
    return v.ehNull() || v.ehEmpty() ? 0 : v.paraLong();
}

// A money value read as the printer keeps it, in cents; 0 when there is none.
int64_t centavos(const Variant& v)
{
    // The division is between integers and drops any fraction of a cent. With a scale of 10000,
    // for example, 12.34 is 123400 units, and dividing by 100 gives 1234.
    return v.ehNull() || v.ehEmpty() ? 0 : v.paraCurrency().unidades() / (Currency::Escala / 100);
}

int64_t itensVivos(EstacaoDaEstrada& estacao, int coo)
{
    return contar(estacao, QStringLiteral("ItemCupomFiscal WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0 AND %2")
                               .arg(coo)
                               .arg(estacao.cuponsDaEstrada()));
}

int64_t itensNaoCancelados(const CupomECF& cupom)
{
    return std::count_if(cupom.itens.begin(), cupom.itens.end(), [](const ItemCupomECF& i) { return !i.cancelado; });
}

// Each live item of the coupon holds the quantity the printer sold, to its
// thousandths; an item missing on either side is the items' count's to tell.
void conferirQuantidades(const CupomECF& cupom, EstacaoDaEstrada& estacao, QStringList& d)
{
    for (const ItemCupomECF& item : cupom.itens) {
        if (item.cancelado)
            continue;
        const Variant q = estacao.ler(QStringLiteral("SELECT Qt_Unidade FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 "
                                                     "AND No_Item = %2 AND Ic_Excluido = 0 AND %3")
                                          .arg(cupom.coo)
                                          .arg(item.numero)
                                          .arg(estacao.cuponsDaEstrada()));
        if (q.ehNull() || q.ehEmpty())
            continue;
        // Rounding is needed because a decimal quantity may have no exact double: 12.345 times
        // 1000 can land just under 12345, and plain truncation would report a false difference of
        // one thousandth.
        if (const qint64 milesimos = std::llround(q.paraDouble() * 1000); milesimos != item.quantidadeMilesimos)
            d << QStringLiteral("item %1 do cupom %2 com %3 milésimos na impressora e %4 no banco")
                     .arg(item.numero)
                     .arg(cupom.coo)
                     .arg(item.quantidadeMilesimos)
                     .arg(milesimos);
    }
}

void conferirAberto(const EstadoECF& e, EstacaoDaEstrada& estacao, QStringList& d)
{
    const QString abertos =
        QStringLiteral("CupomFiscal WHERE Ic_Excluido = 0 AND Ic_CupomConcluido = 0 AND ") + estacao.cuponsDaEstrada();
    // The total is kept apart from the match by number so that both mistakes are caught: a second
    // open row beside the right one, and a single open row with the wrong number.
    const int64_t linhasAbertas = contar(estacao, abertos);
    if (e.cupomAberto()) {
        if (linhasAbertas != 1 || contar(estacao, abertos + QStringLiteral(" AND No_CupomFiscal = %1").arg(e.coo)) != 1)
            d << QStringLiteral("cupom %1 aberto na impressora; %2 abertos no banco").arg(e.coo).arg(linhasAbertas);
        // An item cancelled on the printer is none of the database's live ones.
        const auto naImpressora = std::count_if(e.cupom.itens.begin(), e.cupom.itens.end(),
                                                [](const ItemCupomECF& i) { return !i.cancelado; });
        if (const int64_t itens = itensVivos(estacao, e.coo); itens != naImpressora)
            d << QStringLiteral("cupom %1 com %2 itens na impressora e %3 no banco")
                     .arg(e.coo)
                     .arg(naImpressora)
                     .arg(itens);
        conferirQuantidades(e.cupom, estacao, d);
    } else if (linhasAbertas != 0) {
        d << QStringLiteral("nenhum cupom aberto na impressora; %1 abertos no banco").arg(linhasAbertas);
    }
}

// The coupon the printer closed last is a concluded row of the same total,
// items and grand total, paid in full by its receipts (the change among
// them), and the printer's row keeps that grand total.
void conferirFechado(const EstadoECF& e, EstacaoDaEstrada& estacao, QStringList& d)
{
    // haCupom is tested first, because the fields of e.cupom mean something only when there is a
    // coupon. An open or cancelled coupon is left to the other checks.
    if (!e.haCupom || e.cupom.faseAtual() != FaseCupomECF::Fechado)
        return;
    const int coo = e.cupom.coo;
    const QString linha = QStringLiteral("FROM CupomFiscal WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0 AND %2")
                              .arg(coo)
                              .arg(estacao.cuponsDaEstrada());
    // Exactly one concluded row is required before going on. Without it the reads below would find
    // no value or an ambiguous one, and a single missing row would produce a string of misleading
    // differences.
    if (contar(estacao, QStringLiteral("CupomFiscal WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0 AND "
                                       "Ic_CupomConcluido <> 0 AND %2")
                            .arg(coo)
                            .arg(estacao.cuponsDaEstrada()))
        != 1) {
        d << QStringLiteral("cupom %1 fechado na impressora e não concluído no banco").arg(coo);
        return;
    }
    if (const int64_t total = centavos(estacao.ler(QStringLiteral("SELECT Vl_TotalLiquido ") + linha));
        total != e.cupom.liquido())
        d << QStringLiteral("cupom %1 de %2 centavos na impressora e %3 no banco").arg(coo).arg(e.cupom.liquido()).arg(total);
    if (const int64_t itens = itensVivos(estacao, coo); itens != itensNaoCancelados(e.cupom))
        d << QStringLiteral("cupom %1 fechado com %2 itens na impressora e %3 no banco")
                 .arg(coo)
                 .arg(itensNaoCancelados(e.cupom))
                 .arg(itens);
    conferirQuantidades(e.cupom, estacao, d);
    // A coupon may be paid by several receipts, so they are summed through the link table. With no
    // receipt the SUM is NULL and centavos makes it 0.
    const int64_t recebido = centavos(estacao.ler(
        QStringLiteral("SELECT SUM(R.Vl_Recebimento) FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                       "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1 AND %2")
            .arg(coo)
            .arg(estacao.cuponsDaEstrada(QStringLiteral("C")))));
    // A credit coupon is paid on the printer "A CRÉDITO" and takes no receipt: it is billed later.
    const int64_t tipo = estacao.ler(QStringLiteral("SELECT Tp_Venda ") + linha).paraLong();
    // Types 10 to 19 are the credit sales. A coupon of 5000 cents of type 12 must have received 0,
    // while one of type 20 must have received 5000.
    const int64_t devido = tipo >= 10 && tipo <= 19 ? 0 : e.cupom.liquido();
    if (recebido != devido)
        d << QStringLiteral("cupom %1 de %2 centavos recebeu %3 no banco").arg(coo).arg(e.cupom.liquido()).arg(recebido);
    // e.gt is the printer's present grand total, so it can be compared with the coupon closed last
    // but not with earlier ones.
    if (const int64_t gt = centavos(estacao.ler(QStringLiteral("SELECT Vl_GTotal ") + linha)); gt != e.gt)
        d << QStringLiteral("grande total %1 na impressora e %2 no cupom %3").arg(e.gt).arg(gt).arg(coo);
    // The printer's row keeps the grand total as encoded text. It is put into a VOECF so that
    // Vl_GTotal() yields the amount, the same way the value object reads it.
    VOECF registro;
    // The station's row of this printer: another computer's has a row of its own.
    registro.Ds_GTotalCriptografado =
        estacao.ler(QStringLiteral("SELECT Ds_GTotalCriptografado FROM ECF WHERE No_Impressora = %1").arg(e.caixa))
            .paraString();
    if (const int64_t gt = centavos(Variant(registro.Vl_GTotal())); gt != e.gt)
        d << QStringLiteral("grande total %1 na impressora e %2 no registro da impressora").arg(e.gt).arg(gt);
}

// A dispensing is settled exactly when one live item of a live coupon sold it.
void conferirAbastecimentos(EstacaoDaEstrada& estacao, QStringList& d)
{
    // Dispensing codes sold by live items, one row for each item, so repeats stay visible to the
    // last check. The join takes number, printer and date together, because a coupon number alone
    // need not be unique. The NULL filter matters for the NOT IN below: a single NULL in that list
    // would make the condition never true and the check would find nothing.
    const QString vendidos = QStringLiteral(
        "SELECT I.Cd_Abastecimento FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON C.No_CupomFiscal = "
        "I.No_CupomFiscal AND C.No_Impressora = I.No_Impressora AND C.Dt_Emissao = I.Dt_Emissao WHERE I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 "
        "AND I.Cd_Abastecimento IS NOT NULL AND I.Cd_Abastecimento <> 0");
    if (const int64_t n = contar(estacao, QStringLiteral("Abastecimento WHERE Ic_Baixado <> 0 AND Cd_Abastecimento "
                                                         "NOT IN (%1)")
                                              .arg(vendidos));
        n != 0)
        d << QStringLiteral("%1 abastecimentos baixados sem item vivo").arg(n);
    if (const int64_t n = contar(estacao, QStringLiteral("Abastecimento WHERE Ic_Baixado = 0 AND Cd_Abastecimento "
                                                         "IN (%1)")
                                              .arg(vendidos));
        n != 0)
        d << QStringLiteral("%1 abastecimentos vendidos e não baixados").arg(n);
    // All sales minus distinct codes gives the surplus: the codes 7, 7 and 9 make 3 - 2 = 1. A
    // dispensing sold three times counts as 2.
    if (const int64_t n = contar(estacao, QStringLiteral("(%1) V").arg(vendidos))
                          - contar(estacao, QStringLiteral("(SELECT DISTINCT Cd_Abastecimento FROM (%1) V) D").arg(vendidos));
        n != 0)
        d << QStringLiteral("%1 abastecimentos vendidos em mais de um item").arg(n);
}

}  // namespace

QStringList divergenciasDaVenda(const EstadoECF& e, EstacaoDaEstrada& estacao)
{
    QStringList d;
    conferirAberto(e, estacao, d);
    // This count takes every removed row in the table, without the cuponsDaEstrada condition used
    // for the other coupon counts.
    const int64_t excluidos = contar(estacao, QStringLiteral("CupomFiscal WHERE Ic_Excluido <> 0"));
    // Fewer removed rows than cancellations is accepted, as a coupon can be cancelled on the
    // printer without leaving a removed row. Only a removal the printer does not account for is
    // reported.
    if (excluidos > e.cancelados)
        d << QStringLiteral("%1 cupons excluídos no banco e %2 cancelados na impressora").arg(excluidos).arg(e.cancelados);
    const bool ultimoCancelado = e.haCupom && e.cupom.faseAtual() == FaseCupomECF::Cancelado;
    if (ultimoCancelado
        && contar(estacao, QStringLiteral("CupomFiscal WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0 AND %2")
                               .arg(e.cupom.coo)
                               .arg(estacao.cuponsDaEstrada()))
               != 0)
        d << QStringLiteral("cupom %1 cancelado na impressora e vivo no banco").arg(e.cupom.coo);
    // The printer may be ahead of the database, but the database may not be ahead of the printer,
    // so the test is "greater than" and not "different". The CCF below follows the same rule.
    if (const int64_t coo = maior(estacao, "No_CupomFiscal"); coo > e.coo)
        d << QStringLiteral("cupom %1 no banco além do COO %2 da impressora").arg(coo).arg(e.coo);
    if (const int64_t ccf = maior(estacao, "No_ContadorCupomFiscal"); ccf > e.ccf)
        d << QStringLiteral("CCF %1 no banco além do CCF %2 da impressora").arg(ccf).arg(e.ccf);
    conferirFechado(e, estacao, d);
    conferirAbastecimentos(estacao, d);
    return d;
}

}  // namespace teste
