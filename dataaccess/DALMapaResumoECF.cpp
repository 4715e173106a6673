#include "DALMapaResumoECF.h"

#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "VendaNaAliquota.h"

using namespace DALModulo;

namespace {

QString inteiro(int32_t valor)
{
    return IntToSql(valor, false);
}

// Items (alias `item`) joined to their coupon (alias `cupom`).
QString itensDoCupom(const QString& item, const QString& cupom)
{
    return QStringLiteral("FROM   ItemCupomFiscal %1\r"
                          "       INNER JOIN CupomFiscal %2\r"
                          "          ON %1.Cd_PessoaUsuaria = %2.Cd_PessoaUsuaria\r"
                          "         AND %1.No_Impressora = %2.No_Impressora\r"
                          "         AND %1.No_CupomFiscal = %2.No_CupomFiscal\r"
                          "         AND %1.Dt_Emissao = %2.Dt_Emissao\r")
        .arg(item, cupom);
}

// What the printer took off its tax totalizers (a cancelled item, a
// cancelled coupon) went into its cancellations: the map's tax sums leave
// those rows out, as its net sale does.
QString vivo(const QString& alias)
{
    return QStringLiteral("  AND  %1.Ic_Excluido = 0\r").arg(alias);
}

QString somaDosVivos(const QString& coluna)
{
    return QStringLiteral("COALESCE(SUM(CASE WHEN X.Ic_Excluido = 0 THEN X.%1 ELSE 0 END), 0) AS SomaDe%1,\r")
        .arg(coluna);
}

}  // namespace

DALMapaResumoECF::DALMapaResumoECF()
    : DAL("DALMapaResumoECF", "MapaResumoECF",
          {{{"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora", "Qt_ContReducoes"}, UsoExcluir},
           {{"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora"}, UsoConsultar | UsoAlterar}})
{
}

// ---- The map row -----------------------------------------------------------

// The printer's maps up to the record's day, the nearest last.
QString DALMapaResumoECF::sqlDaImpressoraAte(const char* comparacao, const char* ordem) const
{
    const VOMapaResumoECF& v = ObVO();
    return QStringLiteral("SELECT MapaResumoECF.*\rFROM   MapaResumoECF\r"
                          "WHERE  MapaResumoECF.Cd_PessoaUsuaria = %1\r"
                          "  AND  MapaResumoECF.No_Impressora = %2\r"
                          "  AND  MapaResumoECF.Dt_Movimento %3 %4\r"
                          "ORDER BY MapaResumoECF.Dt_Movimento%5\r")
        .arg(inteiro(v.Cd_PessoaUsuaria), inteiro(v.No_Impressora), QLatin1String(comparacao),
             DateSemHoraToSql(v.Dt_Movimento), QLatin1String(ordem));
}

VOMapaResumoECF& DALMapaResumoECF::ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOMapaResumoECF&>(
        consultarUltimaLinha("ConsultarUltimo", Ic_RestaurarDefaulSeNaoEcontrarRegistro, sqlDaImpressoraAte("<=", "")));
}

// SQL Server's TOP 1 is the LIMIT that ends the query.
VOMapaResumoECF& DALMapaResumoECF::ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOMapaResumoECF&>(
        consultarUltimaLinha("ConsultarAnterior", Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                             sqlDaImpressoraAte("<", " DESC") + DialetoSql::limit(1)));
}

// ---- The day's sales from the coupons -----------------------------------------

QString DALMapaResumoECF::doDiaDaImpressora(const QString& alias) const
{
    const VOMapaResumoECF& v = ObVO();
    return QStringLiteral("%1.Cd_PessoaUsuaria = %2\r  AND  %1.No_Impressora = %3\r  AND  %1.Dt_Movimento = %4\r")
        .arg(alias, inteiro(v.Cd_PessoaUsuaria), inteiro(v.No_Impressora), DateSemHoraToSql(v.Dt_Movimento));
}

Currency DALMapaResumoECF::ConsultaVendaParaAliquota(const Currency& Pc_Aliquota)
{
    return protegido("ConsultaVendaParaAliquota", [&] {
        const VOMapaResumoECF& v = ObVO();
        db::Recordset rs = abrir(
            VendaNaAliquota::sql(dialeto(), v.Cd_PessoaUsuaria, v.No_Impressora, v.Dt_Movimento, Pc_Aliquota));
        return VendaNaAliquota::total(rs);
    });
}

db::Recordset DALMapaResumoECF::Rs_SomaVendasCFAgrupadosPorECF()
{
    return protegido("Rs_SomaVendasCFAgrupadosPorECF", [&] {
        const DialetoSql& d = dialeto();
        const VOMapaResumoECF& v = ObVO();
        // The exempt goods of every coupon of the company's day, 0 for a
        // coupon without any: the reset to 0 and the update of the coupons
        // that have such items in one statement, never seen apart.
        executar(QStringLiteral("UPDATE CupomFiscal\r"
                                "SET    Vl_Isentas = COALESCE((\r"
                                "       SELECT SUM(%1)\r"
                                "       FROM   ItemCupomFiscal I\r"
                                "              INNER JOIN Produto P\r"
                                "                 ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                "                AND P.Cd_Produto = I.Cd_Produto\r"
                                "       WHERE  I.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria\r"
                                "         AND  I.No_Impressora = CupomFiscal.No_Impressora\r"
                                "         AND  I.No_CupomFiscal = CupomFiscal.No_CupomFiscal\r"
                                "         AND  I.Dt_Emissao = CupomFiscal.Dt_Emissao\r"
                                "         AND  I.No_SitTributaria = '040'\r"
                                "         AND  P.No_Tipo = %2\r"
                                "       %5), 0)\r"
                                "WHERE  Cd_PessoaUsuaria = %3\r"
                                "  AND  Dt_Movimento = %4\r")
                     .arg(d.roundToEven(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"), 2),
                          inteiro(TipoProdutos), inteiro(v.Cd_PessoaUsuaria), DateSemHoraToSql(v.Dt_Movimento),
                          vivo(QStringLiteral("I"))));

        return abrirDesligada(
            QStringLiteral("SELECT X.No_Impressora,\r"
                           "       COALESCE(MIN(X.No_CupomFiscal), 0) AS MinimoDeNo_CupomFiscal,\r"
                           "       COALESCE(MAX(X.No_CupomFiscal), 0) AS MaximoDeNo_CupomFiscal,\r"
                           "       COALESCE(MIN(X.Vl_GTotal), 0) AS MinimoDeVl_GTotal,\r"
                           "       COALESCE(MAX(X.Vl_GTotal), 0) AS MaximoDeVl_GTotal,\r"
                           "       COALESCE(MAX(X.Vl_Cancelamentos), 0) AS MaximoDeVl_Cancelamentos,\r"
                           "       %7"
                           "       %8"
                           "       COALESCE(SUM(X.Vl_DescontoCF), 0) AS SomaDeVl_DescontoCF,\r"
                           "       %9"
                           "       %10"
                           "       COALESCE(SUM(X.Vl_DesAcr), 0) AS SomaDeVl_DesAcr,\r"
                           "       (SELECT SUM(B.Vl_DesAcr) FROM CupomFiscal B\r"
                           "        WHERE  %1  AND  B.Vl_DesAcr > 0) AS Vl_Descontos,\r"
                           "       (SELECT SUM(C.Vl_DesAcr) * -1 FROM CupomFiscal C\r"
                           "        WHERE  %2  AND  C.Vl_DesAcr < 0) AS Vl_Acrescimos,\r"
                           "       %3 AS Vl_DescontoFinalCupom\r"
                           "FROM   CupomFiscal X\r"
                           "WHERE  %4"
                           "GROUP BY X.No_Impressora\r")
                .arg(doDiaDaImpressora(QStringLiteral("B")), doDiaDaImpressora(QStringLiteral("C")),
                     QStringLiteral("(SELECT %1\r        %2        WHERE  %3%4%5)")
                         .arg(d.roundToEven(QStringLiteral("SUM(D.Qt_Unidade * D.Vl_AltFinalCupom)"), 2),
                              itensDoCupom(QStringLiteral("D"), QStringLiteral("E")),
                              doDiaDaImpressora(QStringLiteral("E")), vivo(QStringLiteral("D")),
                              vivo(QStringLiteral("E"))),
                     doDiaDaImpressora(QStringLiteral("X")))
                .arg(somaDosVivos(QStringLiteral("Vl_Isentas")), somaDosVivos(QStringLiteral("Vl_SubTrib")),
                     somaDosVivos(QStringLiteral("Vl_TotSer")), somaDosVivos(QStringLiteral("Vl_NaoTributadoICMS"))));
    });
}

RateioDoDescontoFinal DALMapaResumoECF::RateioDoDescontoFinalDoDia()
{
    return protegido("RateioDoDescontoFinalDoDia", [&] {
        const VOMapaResumoECF& v = ObVO();
        db::Recordset rs = abrirDesligada(
            RateioDoDescontoFinal::sql(dialeto(), v.Cd_PessoaUsuaria, v.No_Impressora, v.Dt_Movimento));
        return RateioDoDescontoFinal(rs);
    });
}

db::Recordset DALMapaResumoECF::rsCupomFiscais()
{
    return abrirDesligada("rsCupomFiscais", QStringLiteral("SELECT *\rFROM   CupomFiscal X\rWHERE  %1"
                                                           "ORDER BY X.No_CupomFiscal\r")
                                                .arg(doDiaDaImpressora(QStringLiteral("X"))));
}

db::Recordset DALMapaResumoECF::rsCupomFiscaisDataMovimentoEProximoDia()
{
    const VOMapaResumoECF& v = ObVO();
    return abrirDesligada("rsCupomFiscaisDataMovimentoEProximoDia",
                          QStringLiteral("SELECT *\rFROM   CupomFiscal\r"
                                         "WHERE  Cd_PessoaUsuaria = %1\r  AND  No_Impressora = %2\r"
                                         "  AND  Dt_Emissao >= %3\r"
                                         "ORDER BY No_CupomFiscal\r")
                              .arg(inteiro(v.Cd_PessoaUsuaria), inteiro(v.No_Impressora),
                                   DateSemHoraToSql(v.Dt_Movimento)));
}

// The factor is money over money, which SQL Server answered as money: four
// decimals, whatever each engine's division gives.
db::Recordset DALMapaResumoECF::rsCupomFiscaisComDescontoFinalCupom()
{
    return protegido("rsCupomFiscaisComDescontoFinalCupom", [&] {
        const DialetoSql& d = dialeto();
        return abrirDesligada(
            QStringLiteral("SELECT X.Cd_PessoaUsuaria, X.No_Impressora, X.No_CupomFiscal, X.Dt_Emissao,\r"
                           "       X.Vl_DescontoCF, X.Vl_TotalLiquido,\r"
                           "       %1 AS Vl_FatorDescontoFinalCupom\r"
                           "FROM   CupomFiscal X\r"
                           "WHERE  %2  AND  X.Vl_DescontoCF > 0\r")
                .arg(d.round(QStringLiteral("1.0 * X.Vl_DescontoCF / (X.Vl_TotalLiquido + X.Vl_DescontoCF)"), 4),
                     doDiaDaImpressora(QStringLiteral("X"))));
    });
}

// The product goes into a money column: SQL Server kept four decimals of it,
// so the statement rounds it there for an engine that would keep them all.
bool DALMapaResumoECF::RatearDescontoFinalCupom(int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                                                int32_t No_CupomFiscal, const QDateTime& Dt_Emissao,
                                                double Vl_FatorDescontoFinalCupom)
{
    return protegido("RatearDescontoFinalCupom", [&] {
        const DialetoSql& d = dialeto();
        executar(QStringLiteral("UPDATE ItemCupomFiscal\r"
                                "SET    Vl_AltFinalCupom = %1\r"
                                "WHERE  Cd_PessoaUsuaria = %2\r  AND  No_Impressora = %3\r"
                                "  AND  No_CupomFiscal = %4\r  AND  Dt_Emissao = %5\r")
                     .arg(d.round(QStringLiteral("Vl_UnitVenda * ") + DoubleToSql(Vl_FatorDescontoFinalCupom, 12), 4),
                          inteiro(Cd_PessoaUsuaria), inteiro(No_Impressora), inteiro(No_CupomFiscal),
                          DateSemHoraToSql(Dt_Emissao)));
        return true;
    });
}

bool DALMapaResumoECF::ZerarDescontoFinalCupomNulo(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Emissao)
{
    return protegido("ZerarDescontoFinalCupomNulo", [&] {
        executar(QStringLiteral("UPDATE ItemCupomFiscal\r"
                                "SET    Vl_AltFinalCupom = 0\r"
                                "WHERE  Cd_PessoaUsuaria = %1\r  AND  Vl_AltFinalCupom IS NULL\r"
                                "  AND  Dt_Emissao BETWEEN %2 AND %3\r")
                     .arg(inteiro(Cd_PessoaUsuaria), DateSemHoraToSql(Dt_Emissao.addDays(-1)),
                          DateSemHoraToSql(Dt_Emissao.addDays(1))));
        return true;
    });
}

void DALMapaResumoECF::MoverCupomExcluidoParaODia(int32_t No_CupomFiscal, const QDateTime& Dt_Emissao)
{
    protegido("MoverCupomExcluidoParaODia", [&] {
        const VOMapaResumoECF& v = ObVO();
        executar(QStringLiteral("UPDATE CupomFiscal\r"
                                "SET    Dt_Movimento = %1, Qt_ContReducoes = %2\r"
                                "WHERE  Cd_PessoaUsuaria = %3\r  AND  No_Impressora = %4\r"
                                "  AND  No_CupomFiscal = %5\r  AND  Dt_Emissao = %6\r  AND  Ic_Excluido <> 0\r")
                     .arg(DateSemHoraToSql(v.Dt_Movimento), inteiro(v.Qt_ContReducoes), inteiro(v.Cd_PessoaUsuaria),
                          inteiro(v.No_Impressora), inteiro(No_CupomFiscal), DateSemHoraToSql(Dt_Emissao)));
    });
}
