/*
 * Checks a month of the station's books with SELECTs and gathers each disagreement as a line of
 * text, so an empty list means agreement. divergenciasDoMes runs the daily check for each date,
 * then the fuel book, the coupons and the accounts, and joins their lines in that order. The fuel
 * book check walks the pump products and hands one shared list to two helpers, which append to it
 * and never stop at the first difference. The queries are bound to the demo company, and the dates
 * given are inclusive at both ends.
 */
#include "ConferenciaDoMes.h"

#include "ConferenciaDasContas.h"
#include "ConferenciaDoDia.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <algorithm>
#include <cmath>

namespace teste {

namespace {

// Half a thousandth, for litres and money alike: it absorbs the noise of doubles, while a
// difference of 0.001 is still reported.
constexpr double Tolerancia = 0.0005;

// One fuel's pages over the month, day by day against their eves.
void conferirPaginasDoMes(EstacaoDaEstrada& estacao, const QString& produto, const QDate& primeiro, const QDate& ultimo,
                          QStringList& d)
{
    // The range starts on the eve of the first day, so that this day too has a page to be compared
    // with. The order by date is what lets neighbouring rows stand for neighbouring days.
    const auto paginas = estacao.linhas(
        QStringLiteral("SELECT Dt_Lmc, No_Pagina, Qt_TotEstAbertura, Qt_TotEstFechamento FROM Lmc WHERE "
                       "Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 AND Dt_Lmc >= %3 AND Dt_Lmc <= %4 ORDER BY Dt_Lmc")
            .arg(EstacaoDemo::Empresa)
            .arg(produto, DialetoSql::date(Data::civil(primeiro.addDays(-1))), DialetoSql::date(Data::civil(ultimo))));
    const QString rotulo = QStringLiteral("LMC do produto %1").arg(produto);
    // Both ends count. For 1 to 31 March the eve is 28 February (in a common year), 31 days before
    // the last, so 32 pages are expected.
    const qsizetype esperadas = primeiro.addDays(-1).daysTo(ultimo) + 1;
    if (paginas.size() != esperadas)
        d << QStringLiteral("%1: %2 páginas de %3 a %4, os dias pedem %5")
                 .arg(rotulo)
                 .arg(paginas.size())
                 .arg(primeiro.addDays(-1).toString(Qt::ISODate), ultimo.toString(Qt::ISODate))
                 .arg(esperadas);
    // Starts at 1 because the first page read serves only as the eve of the second. With no page
    // or a single one nothing is compared here, and the count above is what reports the lack.
    for (qsizetype i = 1; i < paginas.size(); ++i) {
        const QList<Variant>& vespera = paginas.at(i - 1);
        const QList<Variant>& pagina = paginas.at(i);
        const QString dia = pagina.at(0).paraData().date().toString(Qt::ISODate);
        // Catches what the count can miss, such as one day without a page and another with two.
        if (vespera.at(0).paraData().date().addDays(1) != pagina.at(0).paraData().date())
            d << QStringLiteral("%1: a página de %2 segue a de %3")
                     .arg(rotulo, dia, vespera.at(0).paraData().date().toString(Qt::ISODate));
        // The numbering must run on without a gap or a restart: after sheet 41 only 42 is
        // accepted.
        if (pagina.at(1).paraLong() != vespera.at(1).paraLong() + 1)
            d << QStringLiteral("%1: folha %2 em %3 depois da folha %4")
                     .arg(rotulo)
                     .arg(pagina.at(1).paraLong())
                     .arg(dia)
                     .arg(vespera.at(1).paraLong());
        // Column 2 is this page's opening stock and column 3 the eve's closing stock, by the order
        // of the SELECT.
        if (std::abs(pagina.at(2).paraDouble() - vespera.at(3).paraDouble()) > Tolerancia)
            d << QStringLiteral("%1: %2 abre com %3, a véspera fechou com %4")
                     .arg(rotulo, dia)
                     .arg(pagina.at(2).paraDouble())
                     .arg(vespera.at(3).paraDouble());
    }
}

// The largest step between two volumes of the strapping tables of the
// pipe system's tanks, summed over its tanks.
double passoDasTabelas(EstacaoDaEstrada& estacao, int32_t sistema)
{
    // Stays 0 when the system has no tanks, which leaves the caller no allowance at all.
    double passo = 0;
    // One row per tank, without DISTINCT: two tanks that share a table each add its step, since
    // each can be off by that much.
    for (const QString& tabela : estacao.coluna(QStringLiteral("SELECT Tp_MedidaTanque FROM Tanque WHERE "
                                                               "Cd_PessoaUsuaria = %1 AND Cd_SisTubulacao = %2")
                                                    .arg(EstacaoDemo::Empresa)
                                                    .arg(sistema))) {
        // The ascending order makes each difference below a step between neighbouring marks and
        // never negative.
        const QStringList volumes = estacao.coluna(
            QStringLiteral("SELECT Qt_Litros FROM MedidaTanque WHERE Tp_MedidaTanque = %1 ORDER BY Qt_Litros").arg(tabela));
        // Volumes 0, 100, 250 and 380 give steps of 100, 150 and 130, so 150 is kept. A table with
        // fewer than two volumes contributes 0.
        double maior = 0;
        for (qsizetype i = 1; i < volumes.size(); ++i)
            maior = std::max(maior, volumes.at(i).toDouble() - volumes.at(i - 1).toDouble());
        passo += maior;
    }
    return passo;
}

// The closings snap to strapping volumes, so a tank's book may stand below
// or above its measure by less than a step of its table; a larger pending
// difference is a book drifting away from the tanks day after day.
void conferirPendentesDoMes(EstacaoDaEstrada& estacao, const QString& produto, QStringList& d)
{
    // The pending difference sits on the pipe system's own row, without a date, so this reads the
    // balance as it stands when the check runs, whatever month was asked for.
    const auto sistemas = estacao.linhas(QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao WHERE "
                                                        "Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 ORDER BY "
                                                        "Cd_SisTubulacao")
                                             .arg(EstacaoDemo::Empresa)
                                             .arg(produto));
    for (const QList<Variant>& s : sistemas) {
        const auto sistema = static_cast<int32_t>(s.at(0).paraLong());
        // A system with no difference recorded counts as having none pending.
        const double pendente = s.at(1).ehNull() ? 0.0 : s.at(1).paraDouble();
        const double passo = passoDasTabelas(estacao, sistema);
        // The limit itself is already a divergence: with a summed step of 150, a pending 149.9 or
        // -149.9 passes and 150 is reported. The sign does not matter.
        if (std::abs(pendente) >= passo)
            d << QStringLiteral("LMC do produto %1: sistema de tubulação %2 com %3 pendentes, a tabela dos tanques "
                                "anda de %4")
                     .arg(produto)
                     .arg(sistema)
                     .arg(pendente)
                     .arg(passo);
    }
}

}  // namespace

QStringList divergenciasDoLivroDoMes(EstacaoDaEstrada& estacao, const QDate& primeiro, const QDate& ultimo)
{
    QStringList d;
    // Only the products flagged as sold at the pump keep a fuel book, so the others are not asked
    // for pages.
    for (const QString& produto : estacao.coluna(QStringLiteral("SELECT Cd_Produto FROM Produto WHERE "
                                                                "Cd_PessoaUsuaria = %1 AND Fl_VendBomba <> 0 ORDER BY "
                                                                "Cd_Produto")
                                                     .arg(EstacaoDemo::Empresa)))
    {
        conferirPaginasDoMes(estacao, produto, primeiro, ultimo, d);
        conferirPendentesDoMes(estacao, produto, d);
    }
    return d;
}

QStringList divergenciasDosCuponsDoMes(EstacaoDaEstrada& estacao, const QDate& primeiro, const QDate& ultimo)
{
    QStringList d;
    // Builds a half-open range, so a row stamped with a time on the last day still falls inside.
    // For March it gives a column >= 1 March and < 1 April.
    const auto noMes = [&](const char* coluna) {
        return QStringLiteral("%1 >= %2 AND %1 < %3")
            .arg(QLatin1String(coluna), DialetoSql::date(Data::civil(primeiro)),
                 DialetoSql::date(Data::civil(ultimo.addDays(1))));
    };
    // Correlated with the outer coupon C through its whole key: company, printer, number and issue
    // date. The number alone would not do, as the join also needs the printer and date to tell
    // coupons apart. It yields NULL for a coupon without receipts.
    const QString recebido = QStringLiteral(
        "(SELECT SUM(R.Vl_Recebimento) FROM Recebimento R INNER JOIN RecebimentoCupom RC ON RC.Cd_PessoaUsuaria = "
        "R.Cd_PessoaUsuaria AND RC.No_Recebimento = R.No_Recebimento WHERE RC.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria "
        "AND RC.No_Impressora = C.No_Impressora AND RC.No_CupomFiscal = C.No_CupomFiscal AND RC.Dt_Emissao = "
        "C.Dt_Emissao)");
    for (const QList<Variant>& c : estacao.linhas(
             QStringLiteral("SELECT C.No_CupomFiscal, C.Tp_Venda, C.Cd_Cliente, C.Vl_TotalLiquido, %1 FROM CupomFiscal C "
                            "WHERE C.Cd_PessoaUsuaria = %2 AND C.Ic_Excluido = 0 AND C.Ic_CupomConcluido <> 0 AND "
                            "%3 ORDER BY C.No_Impressora, C.No_CupomFiscal")
                 .arg(recebido)
                 .arg(EstacaoDemo::Empresa)
                 .arg(noMes("C.Dt_Emissao")))) {
        const QString cupom = QStringLiteral("cupom %1").arg(c.at(0).paraLong());
        // NULL from the sum means no receipt, hence nothing paid; a paid coupon with a positive
        // total is then reported below.
        const double pago = c.at(4).ehNull() ? 0.0 : c.at(4).paraDouble();
        const qint64 tipo = c.at(1).paraLong();
        // Sale types 10 to 19 are treated as credit: they need a customer and must have no
        // receipts. Any other type must be paid in full, so 50.00 met by 30.00 and 20.00 passes,
        // while 49.99 is reported.
        if (tipo >= 10 && tipo <= 19) {
            if (c.at(2).ehNull() || c.at(2).paraLong() == 0)
                d << cupom + QStringLiteral(" a crédito sem cliente");
            if (pago != 0.0)
                d << cupom + QStringLiteral(" a crédito recebeu %1").arg(pago);
        } else if (std::abs(pago - c.at(3).paraDouble()) > Tolerancia) {
            d << cupom + QStringLiteral(" de %1 recebeu %2").arg(c.at(3).paraDouble()).arg(pago);
        }
    }
    // One operation with status '0' is enough, so a receipt that also has operations in another
    // status still passes. The month is taken from the receipt's entry date, not from a coupon's.
    for (const QList<Variant>& r : estacao.linhas(
             QStringLiteral("SELECT R.No_Recebimento FROM Recebimento R INNER JOIN TipoRecebimento Y ON "
                            "Y.Cd_TipoRecebimento = R.Cd_TipoRecebimento WHERE R.Cd_PessoaUsuaria = %1 AND "
                            "Y.Fl_eTefCRT <> 0 AND %2 AND NOT EXISTS (SELECT 1 FROM TEF T WHERE "
                            "T.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria AND T.No_Identificacao = R.No_Recebimento AND "
                            "T.Ds_Status = '0') ORDER BY R.No_Recebimento")
                 .arg(EstacaoDemo::Empresa)
                 .arg(noMes("R.Dt_Lancamento"))))
        d << QStringLiteral("recebimento %1 no cartão sem operação confirmada").arg(r.at(0).paraLong());
    return d;
}

QStringList divergenciasDoMes(const EstadoECF& impressora, EstacaoDaEstrada& estacao, const QDate& primeiro,
                              const QDate& ultimo)
{
    QStringList d;
    // Only the last date is asked to be the company's last closed day; the earlier ones have
    // closed days after them. The closing and the fuel book are checked on every date.
    for (QDate dia = primeiro; dia <= ultimo; dia = dia.addDays(1))
        for (const QString& linha : divergenciasDoDia(impressora, estacao, dia, {true, true, dia == ultimo}))
            d << dia.toString(Qt::ISODate) + QStringLiteral(": ") + linha;
    d += divergenciasDoLivroDoMes(estacao, primeiro, ultimo);
    d += divergenciasDosCuponsDoMes(estacao, primeiro, ultimo);
    // Takes no dates, unlike the two checks before it.
    d += divergenciasDasContas(estacao);
    return d;
}

}  // namespace teste
