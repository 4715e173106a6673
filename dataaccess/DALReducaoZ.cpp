/*
 * Finds reductions Z by movement day and works out a day's sale at one tax rate. The four look-ups
 * build their text in two helpers, one taking the greatest day by subquery for a given printer,
 * the other ordering the rows around the record's own day, and all end in consultarUltimaLinha,
 * which fills the record. Day limits are literals of the first or last second, so rows with a time
 * of day are placed on the right day. The sale figure adds up two separate queries.
 */
#include "DALReducaoZ.h"

#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "RateioDoDescontoFinal.h"
#include "Recordset.h"
#include "VendaNaAliquota.h"

using namespace DALModulo;

DALReducaoZ::DALReducaoZ()
    : DAL("DALReducaoZ", "ReducaoZ", {{{"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora"}}})
{
}

// The printer's row of the greatest movement day among those `dias` keeps.
// A period's bounds are whole days: its first day from midnight, its last
// to its last second.
QString DALReducaoZ::sqlDaUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora, const QString& dias) const
{
    const QString daImpressora = QStringLiteral("Cd_PessoaUsuaria = %1 AND No_Impressora = %2")
                                     .arg(IntToSql(Cd_PessoaUsuaria, false), IntToSql(No_Impressora, false));
    // The printer filter is used twice: inside to find its greatest day, outside so that another
    // printer's row of that same day is not returned. Both texts go into one arg call, which fills
    // %1 and %2 together and does not search the inserted text for markers.
    return QStringLiteral("SELECT *\rFROM   ReducaoZ\rWHERE  %1\r"
                          "  AND  Dt_Movimento = (SELECT MAX(Dt_Movimento) FROM ReducaoZ WHERE %1%2)")
        .arg(daImpressora, dias);
}

VOReducaoZ& DALReducaoZ::ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora)
{
    return static_cast<VOReducaoZ&>(
        consultarUltimaLinha("ConsultarUltima", false, sqlDaUltima(Cd_PessoaUsuaria, No_Impressora, {})));
}

VOReducaoZ& DALReducaoZ::ConsultarUltimaNoPeriodo(int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                                                  const QDateTime& Dt_MovimentoInicial,
                                                  const QDateTime& Dt_MovimentoFinal,
                                                  bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    // The text starts with AND because it is appended to the subquery's filter. For 1 to 31 March
    // a row of 31 March at 18:30 still counts, as the upper limit is that day's last second.
    const QString periodo = QStringLiteral(" AND Dt_Movimento BETWEEN %1 AND %2")
                                .arg(DialetoSql::date(Dt_MovimentoInicial), DialetoSql::endOfDay(Dt_MovimentoFinal));
    return static_cast<VOReducaoZ&>(consultarUltimaLinha("ConsultarUltimaNoPeriodo",
                                                         Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                                                         sqlDaUltima(Cd_PessoaUsuaria, No_Impressora, periodo)));
}

// The record's printer's reductions up to its day, the nearest last. The
// day's bound is a literal of the day's first or last second, so a row kept
// with a time of day still counts on its own day.
QString DALReducaoZ::sqlDoRegistroAte(const char* comparacao, const QString& limite, const char* ordem) const
{
    // The company and printer come from the record, which must hold them, and its day, before the
    // call.
    const VOReducaoZ& v = ObVO();
    return QStringLiteral("SELECT *\rFROM   ReducaoZ\r"
                          "WHERE  Cd_PessoaUsuaria = %1\r"
                          "  AND  No_Impressora = %2\r"
                          "  AND  Dt_Movimento %3 %4\r"
                          "ORDER BY Dt_Movimento%5\r")
        .arg(IntToSql(v.Cd_PessoaUsuaria, false), IntToSql(v.No_Impressora, false), QLatin1String(comparacao),
             limite, QLatin1String(ordem));
}

VOReducaoZ& DALReducaoZ::ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    // Rows come in ascending order without a limit, and the last one is the answer. With the
    // record on 10 March, a row of 10 March at 14:00 is within the limit.
    return static_cast<VOReducaoZ&>(
        consultarUltimaLinha("ConsultarUltimo", Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                             sqlDoRegistroAte("<=", DialetoSql::endOfDay(ObVO().Dt_Movimento), "")));
}

// SQL Server's TOP 1 is the LIMIT that ends the query.
VOReducaoZ& DALReducaoZ::ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    // Strictly before the day's first second leaves out the whole day: with the record on 10
    // March, a row of 10 March at 14:00 is excluded and one of 9 March at 23:00 is taken.
    // Descending order with a limit of 1 yields one row, which is therefore also the last.
    return static_cast<VOReducaoZ&>(
        consultarUltimaLinha("ConsultarAnterior", Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                             sqlDoRegistroAte("<", DialetoSql::date(ObVO().Dt_Movimento), " DESC")
                                 + DialetoSql::limit(1)));
}

bool DALReducaoZ::Existe()
{
    return protegido("Existe", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        // Only the presence of a row is tested; nothing is copied into the record.
        return !abrirDaChave(*chave).Eof();
    });
}

Currency DALReducaoZ::ConsultaVendaParaAliquota(const Currency& Pc_Aliquota)
{
    return protegido("ConsultaVendaParaAliquota", [&] {
        const VOReducaoZ& v = ObVO();
        db::Recordset rs = abrir(
            VendaNaAliquota::sql(dialeto(), v.Cd_PessoaUsuaria, v.No_Impressora, v.Dt_Movimento, Pc_Aliquota));
        // This is the sum of the sale lines at the rate, before the final discount is spread over
        // them.
        const Currency linhaALinha = VendaNaAliquota::total(rs);
        db::Recordset itens = abrirDesligada(
            RateioDoDescontoFinal::sql(dialeto(), v.Cd_PessoaUsuaria, v.No_Impressora, v.Dt_Movimento));
        // The share of the final discount that falls on this rate is added as an adjustment,
        // worked out from the second query's items; the rate's total is incomplete without it.
        return linhaALinha + RateioDoDescontoFinal(itens).ajusteDaAliquota(Pc_Aliquota);
    });
}
