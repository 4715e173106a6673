#include "ComandosFiscaisNoBanco.h"

#include "EstadoECF.h"
#include "ErroLancado.h"

#include <algorithm>

namespace {

const QDate dia(2026, 12, 17);

// The summary map recorded from the printer's figures after the day's
// reduction Z, by the printer model of the settings.
class MapaResumo : public ComandosFiscaisNoBanco {
protected:
    void diaReduzido()
    {
        telaEm(Data::civil(dia, QTime(21, 0)));
        diaDeVendas();
        driver->ImprimirReducaoZ();
    }
    int32_t mapas() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF")).paraLong(); }
    Variant doMapa(const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM MapaResumoECF").arg(QLatin1String(campo)));
    }
    void gravarComModelo(NmModeloECFEnum modelo)
    {
        sistema.ObVO().Cd_ModeloECF = modelo;
        comandos->GravarMapaResumo();
    }
};

// The thermal and MP-2x models take the last reduction's figures; model 1
// puts the station's day, printer and reduction counter over them; any
// other model records nothing.
TEST_F(MapaResumo, PorModeloDaImpressora)
{
    diaReduzido();
    const EstadoECF e = ecf.estado();
    ASSERT_EQ(e.memoriaFiscal.size(), 1u);
    comandos->setNo_ContadorReducoes(77);
    const struct {
        NmModeloECFEnum modelo;
        bool gravado;
        int32_t reducoes;
        QDate movimento;
    } casos[] = {
        {ModeloECFBematechMP2000FITH, true, e.crz, dia},
        {ModeloECFBematechMp25Fi, true, e.crz, dia},
        {ModeloECFBematechMP20FI2, true, e.crz, dia},
        {ModeloECFBematechMP20FI, true, 77, dia},
        {ModeloECFDarumaFS345, false, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.modelo));
        executar(QStringLiteral("DELETE FROM MapaResumoECF"));
        comandos->ObBOMapaResumoECF().ObVO().Default();
        gravarComModelo(c.modelo);
        ASSERT_EQ(mapas(), c.gravado ? 1 : 0);
        if (!c.gravado)
            continue;
        EXPECT_EQ(doMapa("Cd_PessoaUsuaria").paraLong(), 1);
        EXPECT_EQ(doMapa("No_Impressora").paraLong(), 1);
        EXPECT_EQ(doMapa("Qt_ContReducoes").paraLong(), c.reducoes);
        EXPECT_EQ(doMapa("Dt_Movimento").paraData().date(), c.movimento);
        EXPECT_EQ(doMapa("Vl_GTotalFinal").paraCurrency(), Currency::deInteiro(50));
        EXPECT_EQ(doMapa("Qt_ContOperacoes").paraLong(), e.memoriaFiscal.front().cooFinal);
        EXPECT_EQ(doMapa("No_CupomFiscalFinal").paraLong(), e.memoriaFiscal.front().cooFinal);
        EXPECT_EQ(doMapa("No_CupomFiscalInicial").paraLong(), 1) << "the printer's first map";
        EXPECT_EQ(doMapa("Vl_GTotalInicial").paraCurrency(), Currency());
    }
}

// A printer without a reduction Z gives a map without a movement day:
// nothing is stored and nothing raised.
TEST_F(MapaResumo, SemMovimentoNadaGrava)
{
    gravarComModelo(ModeloECFBematechMP2000FITH);
    EXPECT_EQ(mapas(), 0);
}

// A printer that does not answer is asked ten times, 100 ms apart, before
// its error goes up with the member named.
TEST_F(MapaResumo, ImpressoraQueNaoRespondeDezTentativas)
{
    diaReduzido();
    sistema.ObVO().Cd_ModeloECF = ModeloECFBematechMP2000FITH;
    ecf.definirLigada(false);
    const size_t sonos = relogio.sonos().size();
    const Erro erro = teste::erroDe([&] { comandos->GravarMapaResumo(); });
    ecf.definirLigada(true);
    EXPECT_EQ(erro.numero(), ErroNumero::hr(0x800405EE));
    EXPECT_TRUE(erro.fonte().endsWith(QStringLiteral(" -> CupomFiscal.GravarMapaResumo, "))) << erro.fonte().toStdString();
    const std::vector<int> novos(relogio.sonos().begin() + long(sonos), relogio.sonos().end());
    EXPECT_EQ(std::count(novos.begin(), novos.end(), 100), 10);
    EXPECT_EQ(mapas(), 0);
}

}  // namespace
