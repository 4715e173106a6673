#include "EstoqueDeTeste.h"

#include "BOFecDiario.h"
#include "Data.h"
#include "Enumeracoes.h"

#include <set>

namespace {

// Printers of company 1 (the MP-2000 model, which starts a day's grand
// total where its previous map ended), each mapped on 04/03/2024 up to the
// grand total 1000.00 under counter 6 with one 17 % slot. A printer's day of
// 05/03/2024 is one concluded coupon of 10.00 (two items of 5.00 of the shop
// product at 17 %) up to 1010.00. A printer out of sequence has its type-60
// master of the day with the same figures under counter 9: a map that would
// add up, but for its warning.
class MapasDoFechamentoTest : public EstoqueDeTeste {
protected:
    static QDateTime dia(int d) { return Data::civil(QDate(2024, 3, d)); }
    static QString sql(int d) { return DialetoSql::date(dia(d)); }

    void preparar() override
    {
        EstoqueDeTeste::preparar();
        produto(30, 100, 2, 5);
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1, Dt_InicialContEstoque = %2")
                     .arg(sql(3), sql(1)));
        sistema.ObBOEmpresaUsuaria().Consultar();
        fec.setObBOSistema(&sistema);
        fec.ObVO().Cd_PessoaUsuaria = 1;
        fec.ObVO().Dt_FecDiario = dia(5);
    }

    void impressora(int numero, bool emSequencia = true)
    {
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, Cd_ModeloECF) VALUES (1, %1, %2)")
                     .arg(numero)
                     .arg(static_cast<int>(ModeloECFBematechMP2000FITH)));
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Tp_T01, Al_T01) "
                                "VALUES (1, %1, %2, 6, 0, 1000, %3, 17)")
                     .arg(sql(4))
                     .arg(numero)
                     .arg(static_cast<int>(No_TotalizadorECFIcms)));
        if (!emSequencia)
            executar(QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                                    "Ds_ModeloECF, No_CupomFiscalInicial, No_CupomFiscalFinal, Qt_ContReducoes, "
                                    "No_ReinicioDaOperacao, Vl_GTotalInicial, Vl_GTotalFinal) "
                                    "VALUES (1, %1, %2, '2D', 1, 1, 9, 1, 1000, 1010)")
                         .arg(numero)
                         .arg(sql(5)));
        cupom(numero, 1, 2, 1010);
    }

    // A concluded coupon of `unidades` items of 5.00.
    void cupom(int impressora, int numero, int unidades, int gtotal, int cancelamentos = 0)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_DescontoCF, Vl_Total, "
                                "Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, "
                                "Ic_Excluido) VALUES (1, %1, %2, %3, %3, '10:00:00', %4, %5, 0, %5, 0, 0, %6, %7, 1, 0)")
                     .arg(impressora)
                     .arg(numero)
                     .arg(sql(5))
                     .arg(static_cast<int>(Tp_VendaAcertadaSemEmissaoNF))
                     .arg(5 * unidades)
                     .arg(gtotal)
                     .arg(cancelamentos));
        item(impressora, numero, 1, unidades, false);
    }

    // The shop product at 5.00 and 17 %, as the point of sale stores it;
    // a cancelled one is marked deleted and keeps its tax fields.
    void item(int impressora, int numero, int noItem, int unidades, bool cancelado)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms, No_TribIcms, "
                                "No_SitTributaria, Ic_Excluido) VALUES (1, %1, %2, %3, %4, 30, %5, 5, 17, '0', '000', %6)")
                     .arg(impressora)
                     .arg(numero)
                     .arg(sql(5))
                     .arg(noItem)
                     .arg(unidades)
                     .arg(cancelado ? -1 : 0));
    }

    // The printers with a map of the day.
    std::set<int> mapeadas()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_Impressora FROM MapaResumoECF WHERE Dt_Movimento = %1").arg(sql(5)), &con(),
                db::adOpenStatic, db::adLockReadOnly);
        std::set<int> lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista.insert(rs.valor(QStringLiteral("No_Impressora")).paraLong());
        return lista;
    }

    BOFecDiario fec;
};

TEST_F(MapasDoFechamentoTest, DiaSemCupomNaoCriaNada)
{
    EXPECT_TRUE(fec.IncluirMapaResumoECF());
    EXPECT_TRUE(mapeadas().empty());
}

// The map made from the printer's day carries its figures; a printer that
// already has one keeps it as it was.
TEST_F(MapasDoFechamentoTest, SoAImpressoraSemMapaGanhaOSeu)
{
    impressora(1);
    impressora(2);
    executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes, "
                            "Vl_GTotalInicial, Vl_GTotalFinal) VALUES (1, %1, 1, 99, 1000, 1010)")
                 .arg(sql(5)));
    EXPECT_TRUE(fec.IncluirMapaResumoECF());
    EXPECT_EQ(mapeadas(), (std::set<int>{1, 2}));
    const std::vector<Variant> novo = linha(QStringLiteral(
        "SELECT Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Vl_T01 FROM MapaResumoECF WHERE No_Impressora = 2 "
        "AND Dt_Movimento = %1")
                                                .arg(sql(5)));
    ASSERT_EQ(novo.size(), 4u);
    EXPECT_EQ(novo[0].paraLong(), 7);
    EXPECT_EQ(novo[1].paraCurrency(), Currency::deInteiro(1000));
    EXPECT_EQ(novo[2].paraCurrency(), Currency::deInteiro(1010));
    EXPECT_EQ(novo[3].paraCurrency(), Currency::deInteiro(10));
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContReducoes AS v FROM MapaResumoECF WHERE No_Impressora = 1 AND "
                                 "Dt_Movimento = %1")
                      .arg(sql(5)))
                  .paraLong(),
              99);
}

// A coupon whose second item was cancelled: the printer's grand total went
// up by it and its cancellations hold it, so the rate's sales leave it out
// and the map adds up.
TEST_F(MapasDoFechamentoTest, ItemCanceladoNaoImpedeOMapa)
{
    impressora(1);
    cupom(1, 2, 2, 1025, 5);
    item(1, 2, 2, 1, true);
    EXPECT_TRUE(fec.IncluirMapaResumoECF());
    EXPECT_EQ(mapeadas(), std::set<int>{1});
    const std::vector<Variant> mapa = linha(QStringLiteral(
        "SELECT Vl_GTotalFinal, Vl_Cancelamentos, Vl_T01 FROM MapaResumoECF WHERE Dt_Movimento = %1").arg(sql(5)));
    ASSERT_EQ(mapa.size(), 3u);
    EXPECT_EQ(mapa[0].paraCurrency(), Currency::deInteiro(1025));
    EXPECT_EQ(mapa[1].paraCurrency(), Currency::deInteiro(5));
    EXPECT_EQ(mapa[2].paraCurrency(), Currency::deInteiro(20));
}

// A printer with warnings or a refused map gets none and makes the answer
// False; the printers after it still get theirs, and no error comes out.
TEST_F(MapasDoFechamentoTest, ImpressoraQueFalhaNaoParaAsOutras)
{
    impressora(1, false);
    impressora(2);
    EXPECT_FALSE(fec.IncluirMapaResumoECF());
    EXPECT_EQ(mapeadas(), std::set<int>{2});

    executar(QStringLiteral("DELETE FROM MapaResumoECF WHERE Dt_Movimento = %1").arg(sql(5)));
    impressora(3);
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(sql(5)));
    sistema.ObBOEmpresaUsuaria().Consultar();
    EXPECT_FALSE(fec.IncluirMapaResumoECF());
    EXPECT_TRUE(mapeadas().empty());
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateOpen);
}

}  // namespace
