/*
 * Runs DALMapaResumoECF against a seeded database, first on the map rows themselves and then on
 * the sales queries of one printer's movement day. The tests put a key into the record that
 * dal.ObVO() hands out, call a dal method and check the same record, a recordset or a raw SELECT.
 * Because that record is shared between setup, call and check, it is cleared between steps, so a
 * value found afterwards must come from the database. The sales tests work from coupons and items
 * with hand-picked amounts. Those that look at discounted sales must first spread each coupon's
 * final discount over its items.
 */
#include "CuponsDeTeste.h"

#include "DALMapaResumoECF.h"

namespace {

using teste::data;
using teste::dia;
using teste::diaHora;
using teste::erroDe;
using teste::reais;

// ---- The map row ------------------------------------------------------------

class DALMapaResumoECFTest : public teste::CuponsNoBanco<DALMapaResumoECF> {
protected:
    // Printer 1 has gaps between days 5, 10 and 12, which the latest-map and previous-map searches
    // need. Printer 2 shares day 10, so a query that forgot the printer could bring back counter 7
    // instead of 41.
    void dados() override
    {
        mapa(1, 5, 40, "100.00");
        mapa(1, 10, 41, "200.00");
        mapa(1, 12, 42, "300.00");
        mapa(2, 10, 7, "900.00");
    }

    // Inserts the row directly rather than through Incluir, so the read tests do not depend on the
    // write path. The counter differs in each seeded row and so tells which map a search found.
    void mapa(int impressora, int d, int reducoes, const char* gtFinal)
    {
        inserir(QStringLiteral("MapaResumoECF"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"No_Impressora", QString::number(impressora)},
                                                  {"Dt_Movimento", dia(d)},
                                                  {"Qt_ContReducoes", QString::number(reducoes)},
                                                  {"Vl_GTotalFinal", QLatin1String(gtFinal)}});
    }

    // Clears the record held by dal and fills in only the key. The reference returned is that same
    // record, so a caller can chain one more field onto it. Leave reducoes at 0 for lookups by
    // printer and day; Excluir needs the real counter.
    VOMapaResumoECF& chave(int impressora, int d, int reducoes = 0)
    {
        VOMapaResumoECF& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = static_cast<uint8_t>(impressora);
        vo.Dt_Movimento = data(d);
        vo.Qt_ContReducoes = reducoes;
        return vo;
    }
};

TEST_F(DALMapaResumoECFTest, IncluiConsultaAlteraEExclui)
{
    // vo stays an alias of the record inside dal. The later chave calls wipe it and Consultar
    // refills it, which is why the checks below can go on reading vo.
    VOMapaResumoECF& vo = chave(1, 20, 43);
    vo.Vl_T01 = reais("12.34");
    vo.Al_T01 = reais("17.00");
    vo.Tp_T02 = No_TotalizadorECFIss;
    vo.Vl_Acrescimos = reais("1.50");
    dal.Incluir();

    // The counter is left at 0 here, so the 43 expected below can only have been read from the
    // row.
    chave(1, 20);
    EXPECT_TRUE(dal.Existe());
    dal.Consultar(false);
    EXPECT_EQ(vo.Qt_ContReducoes, 43);
    EXPECT_EQ(vo.Vl_T01, reais("12.34"));
    EXPECT_EQ(vo.Tp_T02, No_TotalizadorECFIss);
    EXPECT_EQ(vo.Vl_Acrescimos, reais("1.50"));
    // Stored as Null (a date before 1900), read without error.
    EXPECT_TRUE(Data::ehZero(vo.Dt_EmissaoReducaoZ));

    vo.Vl_GTotalFinal = reais("555.55");
    dal.Alterar(false);
    // Wipes the 555.55 still in memory; without this the check would pass even if Alterar wrote
    // nothing.
    chave(1, 20);
    EXPECT_EQ(dal.Consultar(false).Vl_GTotalFinal, reais("555.55"));

    // Deleting takes the full key, counter included, unlike the lookup by printer and day that
    // follows.
    chave(1, 20, 43);
    dal.Excluir();
    chave(1, 20);
    EXPECT_FALSE(dal.Existe());
    // Deleting a map that is not there is no error.
    chave(1, 20, 43);
    dal.Excluir();
}

TEST_F(DALMapaResumoECFTest, ExcluirSemContadorDeReducoesRecusaERestaura)
{
    // A map for printer 1 on day 10 does exist, with counter 41. The 0 must be refused as a key
    // not informed, not treated as a match on the rest of the key.
    chave(1, 10, 0).Vl_GTotalFinal = reais("1.00");
    const Erro e = erroDe([&] { dal.Excluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    // The method's name appears twice in the source text, joined by a comma, and the comparison is
    // exact.
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALMapaResumoECF.Excluir,  -> DALMapaResumoECF.Excluir"));
    // chave had set the company to 1, so a 0 shows that the failed call put the record back to its
    // defaults.
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 0);
    EXPECT_EQ(contar(QStringLiteral("MapaResumoECF")), 4);
}

TEST_F(DALMapaResumoECFTest, ExisteIgnoraOContadorEConsultarFaltandoSegueAFlag)
{
    // The comma operator runs chave for its effect on the record before Existe looks at it. The
    // outer parentheses keep the macro from taking the comma as an argument separator. The stored
    // counter is 41, so 999 matches no row and must play no part.
    EXPECT_TRUE((chave(1, 10, 999), dal.Existe()));
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        // Day 11 lies between the maps of days 10 and 12, so nothing is found. The 7.00 is a
        // marker: it survives when restaurar is false and becomes zero when it is true.
        chave(1, 11).Vl_GTotalFinal = reais("7.00");
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(MapaResumoECF)"));
        EXPECT_EQ(dal.ObVO().Vl_GTotalFinal, restaurar ? Currency() : reais("7.00"));
    }
    // A save goes on to Incluir with the record intact.
    chave(1, 11).Vl_GTotalFinal = reais("7.00");
    // The true passed here does not clear the record on a missing row, as it does in Consultar.
    EXPECT_EQ(teste::numeroDoErro([&] { dal.Alterar(true); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(dal.ObVO().Vl_GTotalFinal, reais("7.00"));
}

TEST_F(DALMapaResumoECFTest, UltimoEAnteriorDaImpressora)
{
    struct Caso {
        int d;
        bool anterior;
        int esperado;  // reduction counter of the map found, 0 for none
    };
    // Without anterior the search takes the newest map up to and including the day: day 11 finds
    // day 10, counter 41. With anterior the day itself is left out: day 10 finds day 5, counter
    // 40. Days 4 and 5 cover the two ways of having nothing early enough.
    const Caso casos[] = {
        {10, false, 41}, {11, false, 41}, {30, false, 42}, {4, false, 0},
        {10, true, 40},  {12, true, 41},  {5, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("dia %1 anterior %2").arg(c.d).arg(c.anterior).toStdString());
        // The 9.00 makes the clearing of the record visible in the cases that find no map.
        chave(1, c.d).Vl_GTotalFinal = reais("9.00");
        const auto consultar = [&] { c.anterior ? dal.ConsultarAnterior(true) : dal.ConsultarUltimo(true); };
        if (c.esperado == 0) {
            EXPECT_EQ(teste::numeroDoErro(consultar), ErroNumero::RegistroNaoEncontrado);
            EXPECT_EQ(dal.ObVO().Vl_GTotalFinal, Currency());
            continue;
        }
        consultar();
        EXPECT_EQ(dal.ObVO().Qt_ContReducoes, c.esperado);
        // Guards against picking up printer 2's map of day 10.
        EXPECT_EQ(dal.ObVO().No_Impressora, 1);
    }
}

// ---- The day's sales ---------------------------------------------------------

// Day 10/03/2009 of company 1: printer 1 with a coupon carrying a final
// discount and an exempt item cancelled, one with a surcharge and a service,
// a deleted coupon (only its discount and grand total counted), a coupon of
// the next movement day and one moved at 23:59:59 (not the day, as SQL
// Server compared it); printer 2 with an exempt sale of its own.
class VendasDoDiaTest : public teste::CuponsNoBanco<DALMapaResumoECF> {
protected:
    void dados() override
    {
        produto(10, "GASOLINA", TipoProdutos, true);
        produto(20, "AGUA", TipoProdutos);
        produto(30, "LAVAGEM", TipoServicos);

        // The final discount of 3.00 on a net total of 27.00 gives the factor 3 / (27 + 3) = 0.1,
        // so an item priced 2.50 carries a share of 0.25 per unit.
        cupom(1, 101, dia(10),
              {{"Vl_GTotal", "1000.00"}, {"Vl_Cancelamentos", "5.00"}, {"Vl_DesAcr", "2.00"}, {"Vl_SubTrib", "30.00"},
               {"Vl_DescontoCF", "3.00"}, {"Vl_TotalLiquido", "27.00"}});
        item(1, 101, dia(10), 1, 10, "10", "2.50", tributo("25", "6", "060"));
        item(1, 101, dia(10), 2, 20, "2", "2.50", tributo("0", "2", "040"));
        // Same product, price and taxation as the item before it, so the cancellation mark alone
        // keeps it out of the totals.
        item(1, 101, dia(10), 3, 20, "1", "2.50", tributo("0", "2", "040") + cancelado());

        // The negative Vl_DesAcr is a surcharge, reported as 1.5 in Vl_Acrescimos. The 99.00 in
        // Vl_Isentas is a wrong value on purpose: the totals test expects it to be replaced by 0.
        cupom(1, 102, dia(10),
              {{"Vl_GTotal", "1030.00"}, {"Vl_Cancelamentos", "5.00"}, {"Vl_DesAcr", "-1.50"}, {"Vl_TotSer", "10.00"},
               {"Vl_TotalLiquido", "20.00"}, {"Vl_Isentas", "99.00"}, {"Vl_NaoTributadoICMS", "6.45"}});
        item(1, 102, dia(10), 1, 20, "3", "3.3333", tributo("17", "0", "000"));
        // The service has the same situation code as the exempt goods. It must stay out of the
        // exempt total yet count in the sale at rate 0.
        item(1, 102, dia(10), 2, 30, "1", "10.00", tributo("0", "0", "040"));

        cupom(1, 103, dia(10),
              {{"Vl_GTotal", "1050.00"}, {"Vl_DesAcr", "0.50"}, {"Vl_SubTrib", "10.00"}, {"Vl_TotSer", "4.00"},
               {"Vl_NaoTributadoICMS", "2.00"}, {"Ic_Excluido", "1"}});
        item(1, 103, dia(10), 1, 10, "4", "2.50", tributo("25", "6", "060"));

        cupom(1, 104, dia(11), {{"Vl_GTotal", "1100.00"}, {"Vl_DesAcr", "9.00"}});
        item(1, 104, dia(11), 1, 20, "5", "1.00", tributo("0", "2", "040"));
        // The last argument moves the coupon to the final second of day 10. Its 2000.00 would
        // become the highest grand total if the day's query took it in.
        cupom(1, 105, dia(10), {{"Vl_GTotal", "2000.00"}}, diaHora(10, "23:59:59"));

        cupom(2, 201, dia(10), {{"Vl_GTotal", "500.00"}});
        item(2, 201, dia(10), 1, 20, "1", "4.00", tributo("0", "2", "040"));

        // Points the record at company 1, printer 1, day 10. A test for another printer changes
        // only No_Impressora.
        VOMapaResumoECF& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.Dt_Movimento = data(10);
    }

    // The two codes bring their own quotes, so that "060" stays text and keeps its leading zero;
    // the rate goes in as a number.
    static teste::Colunas tributo(const char* aliquota, const char* tribIcms, const char* situacao)
    {
        return {{"Tx_Icms", QLatin1String(aliquota)},
                {"No_TribIcms", QStringLiteral("'%1'").arg(QLatin1String(tribIcms))},
                {"No_SitTributaria", QStringLiteral("'%1'").arg(QLatin1String(situacao))}};
    }
    static teste::Colunas cancelado() { return {{"Ic_Excluido", "1"}}; }

    // The summary-map business object's spread: the factor worked out in
    // double precision from each coupon's discount and net total.
    void ratearDescontos()
    {
        db::Recordset rs = dal.rsCupomFiscaisComDescontoFinalCupom();
        for (; !rs.Eof(); rs.MoveNext()) {
            const double desconto = rs.valor(QStringLiteral("Vl_DescontoCF")).paraDouble();
            const double liquido = rs.valor(QStringLiteral("Vl_TotalLiquido")).paraDouble();
            // The net total already has the discount taken off, so adding it back gives the base
            // the factor is measured against.
            dal.RatearDescontoFinalCupom(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong(),
                                         rs.valor(QStringLiteral("No_Impressora")).paraLong(),
                                         rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(),
                                         rs.valor(QStringLiteral("Dt_Emissao")).paraData(),
                                         desconto / (liquido + desconto));
        }
        // Items of coupons without a final discount still hold Null, and a Null share drops an
        // item from the sale by rate. Zeroing them is what lets coupon 102's 10.00 at 17 percent
        // be counted.
        dal.ZerarDescontoFinalCupomNulo(1, data(10));
    }

    // Returns the raw Variant because the tests tell a Null from a stored 0. Printer and coupon
    // number are enough to find one row in this fixture.
    Variant isentas(int impressora, int numero)
    {
        return ler(QStringLiteral("SELECT Vl_Isentas FROM CupomFiscal WHERE No_Impressora = %1 "
                                  "AND No_CupomFiscal = %2")
                       .arg(impressora)
                       .arg(numero),
                   QStringLiteral("Vl_Isentas"));
    }
};

TEST_F(VendasDoDiaTest, TotaisDoDiaDaImpressora)
{
    ratearDescontos();
    db::Recordset rs = dal.Rs_SomaVendasCFAgrupadosPorECF();
    ASSERT_EQ(rs.RecordCount(), 1);
    // Worked out by hand from the fixture.
    const std::pair<const char*, const char*> esperados[] = {
        {"No_Impressora", "1"},
        {"MinimoDeNo_CupomFiscal", "101"},
        {"MaximoDeNo_CupomFiscal", "103"},
        {"MinimoDeVl_GTotal", "1000"},
        {"MaximoDeVl_GTotal", "1050"},
        {"MaximoDeVl_Cancelamentos", "5"},
        {"SomaDeVl_Isentas", "5"},          // 2 x 2.50, not the cancelled 1 x 2.50
        {"SomaDeVl_SubTrib", "30"},         // not the deleted coupon's 10.00
        {"SomaDeVl_DescontoCF", "3"},
        {"SomaDeVl_TotSer", "10"},          // not the deleted coupon's 4.00
        {"SomaDeVl_NaoTributadoICMS", "6.45"},  // not the deleted coupon's 2.00
        {"SomaDeVl_DesAcr", "1"},           // 2.00 - 1.50 + 0.50 (deleted coupon)
        {"Vl_Descontos", "2.5"},
        {"Vl_Acrescimos", "1.5"},
        {"Vl_DescontoFinalCupom", "3"},     // (10 + 2) x 0.25, not the cancelled item's
    };
    // Counts and coupon numbers are compared as Currency too, so one loop serves the whole table.
    // The field name is also checked, since callers find the columns by these names.
    for (const auto& [coluna, valor] : esperados) {
        SCOPED_TRACE(coluna);
        ASSERT_FALSE(rs.valor(QLatin1String(coluna)).ehNull());
        EXPECT_EQ(rs.valor(QLatin1String(coluna)).paraCurrency(), reais(valor));
        EXPECT_EQ(rs.Fields(QLatin1String(coluna)).Name(), QLatin1String(coluna));
    }
    // The final discount's shares by the items' taxation: the substitution
    // goods' 10 x 0.25, the exempt goods' 2 x 0.25, not the cancelled one's.
    const RateioDoDescontoFinal rateio = dal.RateioDoDescontoFinalDoDia();
    // The two shares, 2.5 and 0.5, add up to the 3 in Vl_DescontoFinalCupom.
    EXPECT_EQ(rateio.daSubstituicao(), reais("2.5"));
    EXPECT_EQ(rateio.dasIsentas(), reais("0.5"));
    // Every printer's coupons of the day were rewritten; a coupon without
    // exempt goods (the service does not count) holds 0.
    EXPECT_EQ(isentas(1, 101).paraCurrency(), reais("5.00"));
    EXPECT_EQ(isentas(1, 102).paraCurrency(), Currency());
    EXPECT_EQ(isentas(2, 201).paraCurrency(), reais("4.00"));
    // Another movement day is left alone.
    EXPECT_TRUE(isentas(1, 104).ehNull());
}

TEST_F(VendasDoDiaTest, VendaPorAliquota)
{
    // Before the spread every share is Null: nothing is counted.
    EXPECT_EQ(dal.ConsultaVendaParaAliquota(reais("25")), Currency());
    ratearDescontos();
    // An item counts as quantity times price less its share per unit. A rate that no item has
    // gives zero, not an error.
    const std::pair<const char*, const char*> casos[] = {
        {"25", "22.50"},  // 10 x (2.50 - 0.25), not the deleted coupon's 4 x 2.50
        {"17", "10.00"},  // 3 x 3.3333 = 9.9999, rounded per item
        {"0", "14.50"},   // 2 x 2.25 + 1 x 10.00, not the cancelled 1 x 2.25
        {"12", "0"},
    };
    for (const auto& [aliquota, venda] : casos) {
        SCOPED_TRACE(aliquota);
        EXPECT_EQ(dal.ConsultaVendaParaAliquota(reais(aliquota)), reais(venda));
    }
}

TEST_F(VendasDoDiaTest, ImpressoraSemCuponsNoDia)
{
    // With no coupons the grouped query has no row at all, while the sale by rate still answers
    // zero.
    dal.ObVO().No_Impressora = 3;
    EXPECT_TRUE(dal.Rs_SomaVendasCFAgrupadosPorECF().Eof());
    EXPECT_EQ(dal.ConsultaVendaParaAliquota(reais("25")), Currency());
    EXPECT_EQ(dal.rsCupomFiscais().RecordCount(), 0);
}

TEST_F(VendasDoDiaTest, SemAcrescimoOsAcrescimosSaoNulos)
{
    // Printer 2's coupon has no Vl_DesAcr, so both sums are Null rather than 0, and a reader of
    // these columns must allow for that. The exempt total comes out right although no discount was
    // spread.
    dal.ObVO().No_Impressora = 2;
    db::Recordset rs = dal.Rs_SomaVendasCFAgrupadosPorECF();
    ASSERT_FALSE(rs.Eof());
    EXPECT_TRUE(rs.valor(QStringLiteral("Vl_Acrescimos")).ehNull());
    EXPECT_TRUE(rs.valor(QStringLiteral("Vl_Descontos")).ehNull());
    EXPECT_EQ(rs.valor(QStringLiteral("SomaDeVl_Isentas")).paraCurrency(), reais("4.00"));
}

TEST_F(VendasDoDiaTest, CuponsDoDiaEDosDiasSeguintes)
{
    // Keeps the order of the rows, so the comparisons below also check that coupons come by
    // ascending number.
    const auto numeros = [](db::Recordset rs) {
        QList<int> n;
        for (; !rs.Eof(); rs.MoveNext())
            n << rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
        return n;
    };
    cupom(1, 99, dia(2, 4));  // weeks later, a lower number
    EXPECT_EQ(numeros(dal.rsCupomFiscais()), (QList<int>{101, 102, 103}));
    // Coupon 99 is from April and still comes back, so the range has no end at the next day. It
    // comes first because the order is by number, not date.
    EXPECT_EQ(numeros(dal.rsCupomFiscaisDataMovimentoEProximoDia()), (QList<int>{99, 101, 102, 103, 104, 105}));
    db::Recordset desconto = dal.rsCupomFiscaisComDescontoFinalCupom();
    ASSERT_EQ(desconto.RecordCount(), 1);
    EXPECT_EQ(desconto.valor(QStringLiteral("Vl_FatorDescontoFinalCupom")).paraCurrency(), reais("0.1"));
}

TEST_F(VendasDoDiaTest, RateioGuardaQuatroCasasNaColunaDeDinheiro)
{
    // 2.50 / 3 is 0.83333..., kept as 0.8333. The quantity of 10 does not enter, as the column
    // holds the share of one unit.
    dal.RatearDescontoFinalCupom(1, 1, 101, data(10), 1.0 / 3.0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_AltFinalCupom FROM ItemCupomFiscal WHERE No_CupomFiscal = 101 "
                                 "AND No_Item = 1"),
                  QStringLiteral("Vl_AltFinalCupom"))
                  .paraCurrency(),
              reais("0.8333"));
}

// The window of the clearing runs from the day before to the day after,
// both included, by issue date.
TEST_F(VendasDoDiaTest, ZerarDescontoNuloNaJanelaDeTresDias)
{
    // Days 8 and 12 fall just outside the window and day 9 on its first day. The fixture's coupon
    // 104 already covers day 11, the last one.
    for (const int d : {8, 9, 12}) {
        cupom(1, 300 + d, dia(d));
        item(1, 300 + d, dia(d), 1, 20, "1", "1.00");
    }
    // A share that is already filled in, inside the window, must survive: only Nulls are turned
    // into 0.
    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Vl_AltFinalCupom = 0.5 WHERE No_CupomFiscal = 102 "
                            "AND No_Item = 1"));
    dal.ZerarDescontoFinalCupomNulo(1, data(10));
    const auto parte = [&](int numero, int noItem) {
        return ler(QStringLiteral("SELECT Vl_AltFinalCupom FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 "
                                  "AND No_Item = %2")
                       .arg(numero)
                       .arg(noItem),
                   QStringLiteral("Vl_AltFinalCupom"));
    };
    EXPECT_TRUE(parte(308, 1).ehNull());
    EXPECT_EQ(parte(309, 1).paraCurrency(), Currency());
    EXPECT_EQ(parte(101, 1).paraCurrency(), Currency());
    EXPECT_EQ(parte(104, 1).paraCurrency(), Currency());
    EXPECT_TRUE(parte(312, 1).ehNull());
    EXPECT_EQ(parte(102, 1).paraCurrency(), reais("0.5"));
}

}  // namespace
