/*
 * Runs the commands that print readings, close or open the day, reset the printer and program it,
 * on both driver models over the simulated printer. The tests look at three things: the journal of
 * library calls in order, their arguments, and the milliseconds slept on the fake clock.
 * esperado() empties its count at each call, so where it is called decides which command a wait is
 * charged to. Injected codes and answers stand for the printer's failures.
 */
#include "ImpressoraDeTeste.h"

#include "Data.h"
#include "ErroLancado.h"

using namespace teste;

namespace {

class Leituras : public ImpressoraDeTeste {};

TEST_F(Leituras, LeituraXDaTermicaSoVoltaDepoisDos15SegundosEConfereOStatus)
{
    auto driver = termica();
    driver->ImprimirLeituraX();
    EXPECT_EQ(esperado(), 15000);
    // The printer's status is asked for after the reading itself.
    EXPECT_EQ(funcoes(), QStringList({"LeituraX", "RetornoImpressora"}));

    sim->injetarCodigo("LeituraX", 1);
    // The command returns 1, yet the status answer still turns it into an error. The 15 seconds
    // are slept in this case too.
    sim->injetarResposta("RetornoImpressora", "6,2,0");
    esperarErro([&] { driver->ImprimirLeituraX(); }, 0x80040660, "Erro ");
    EXPECT_EQ(esperado(), 15000);
}

TEST_F(Leituras, LeituraXDaMP2xVoltaLogo)
{
    auto driver = mp2x();
    driver->ImprimirLeituraX();
    // No wait and no status call here; the wait falls on a later command, as the needle impact
    // test shows with 15000.
    EXPECT_EQ(esperado(), 0);
    EXPECT_EQ(funcoes(), QStringList({"LeituraX"}));
}

TEST_F(Leituras, ReducaoZComODiaEAHoraDoComputadorFechaODiaEContaAReducao)
{
    auto driver = termica();
    // Some activity first, so that the printer has an open movement day to close.
    driver->AbrirGaveta();
    driver->ImprimirLeituraX();
    EXPECT_EQ(driver->Dt_Movimento(), Data::civil(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(driver->No_ContadorReducoes(), 1);
    const int32_t coo = driver->No_Cupom();

    relogio.definir(Data::civil(QDate(2024, 3, 1), QTime(14, 5, 9)));
    driver->ImprimirReducaoZ();
    // The arguments come from the clock as it was moved just above, with a two-digit year, not
    // from the 10:00 the test started at.
    EXPECT_EQ(argumentosDe("ReducaoZ"), QList<QByteArray>({"01/03/24", "14:05:09"}));
    EXPECT_EQ(driver->No_ContadorReducoes(), 2);
    // The reduction uses up a coupon number of its own and leaves no movement day open.
    EXPECT_EQ(driver->No_Cupom(), coo + 1);
    EXPECT_TRUE(Data::ehZero(driver->Dt_Movimento()));
}

TEST_F(Leituras, MemoriaFiscalPorContadoresEmQuatroDigitos)
{
    auto driver = mp2x();
    sim->injetarCodigo("LeituraMemoriaFiscalReducao", 1);
    driver->ImprimirLeituraMemoriaFiscalPorContador(7, 12345);
    // Four digits are a minimum width: 7 is padded to "0007", 12345 is passed whole.
    EXPECT_EQ(argumentosDe("LeituraMemoriaFiscalReducao"), QList<QByteArray>({"0007", "12345"}));
}

TEST_F(Leituras, MemoriaFiscalPorDataNaMP2xRecusaASimplificadaSemEsperar)
{
    auto driver = mp2x();
    // Printed first so that a wait could be pending; the refusal below must come without sleeping
    // and without calling the printer.
    driver->ImprimirLeituraX();
    QString tipo = QStringLiteral("s");
    const Erro e = erroDe([&] { driver->ImprimirLeituraMemoriaFiscalPorData(relogio.agora(), relogio.agora(), tipo); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040601u);
    EXPECT_EQ(e.descricao(), "Função não suportada pelo modelo de ECF utilizado");
    EXPECT_EQ(e.fonte(),
              "BOECFBematechMP2xFIx.ImprimirLeituraMemoriaFiscalPorData -> "
              "BOECFBematechMP2xFIx.ImprimirLeituraMemoriaFiscalPorData, ");
    EXPECT_EQ(esperado(), 0);
    EXPECT_EQ(vezes("LeituraMemoriaFiscalData"), 0);

    tipo = QStringLiteral("C");
    sim->injetarCodigo("LeituraMemoriaFiscalData", 1);
    driver->ImprimirLeituraMemoriaFiscalPorData(Data::civil(QDate(2009, 3, 1), QTime()),
                                                Data::civil(QDate(2009, 3, 31), QTime()), tipo);
    EXPECT_EQ(argumentosDe("LeituraMemoriaFiscalData"), QList<QByteArray>({"01/03/09", "31/03/09"}));
    // This model leaves the caller's letter as it was, whereas the thermal one rewrites it in
    // lower case.
    EXPECT_EQ(tipo, "C");
    EXPECT_EQ(esperado(), 0);

    // Code 0 is reported as a communication error.
    sim->injetarCodigo("LeituraMemoriaFiscalData", 0);
    esperarErro([&] { driver->ImprimirLeituraMemoriaFiscalPorData(relogio.agora(), relogio.agora(), tipo); },
                0x800405EE, "Erro na comunicacao");
}

TEST_F(Leituras, MemoriaFiscalPorDataNaTermicaPassaOTipoEmMinusculas)
{
    auto driver = termica();
    QString tipo = QStringLiteral("C");
    sim->injetarCodigo("LeituraMemoriaFiscalDataMFD", 1);
    driver->ImprimirLeituraMemoriaFiscalPorData(Data::civil(QDate(2009, 3, 1), QTime()),
                                                Data::civil(QDate(2009, 3, 2), QTime()), tipo);
    // The type is passed by reference and comes back changed.
    EXPECT_EQ(tipo, "c");
    EXPECT_EQ(argumentosDe("LeituraMemoriaFiscalDataMFD"), QList<QByteArray>({"01/03/09", "02/03/09", "c"}));
    // The reading holds the next command two seconds.
    driver->AbrirGaveta();
    EXPECT_EQ(esperado(), 2000);
    // A letter other than c or s is refused. The source ends with the inner member followed by the
    // public one that called it.
    tipo = QStringLiteral("x");
    const Erro e = erroDe([&] { driver->ImprimirLeituraMemoriaFiscalPorData(relogio.agora(), relogio.agora(), tipo); });
    EXPECT_EQ(e.descricao(), "Parametro inválido, informe 'c' ou 's' para o parametro Ds_Tipo");
    EXPECT_TRUE(e.fonte().endsWith("ImprimirLeituraMemoriaFiscalMFDPorData -> BOECFBematechTermica."
                                   "ImprimirLeituraMemoriaFiscalPorData"));
}

TEST_F(Leituras, ImpressoraLigadaOuErro)
{
    auto driver = termica();
    // The negative codes -2 and -27 count as switched on, just like 1.
    for (int codigo : {1, -2, -27}) {
        sim->injetarCodigo("VerificaImpressoraLigada", codigo);
        EXPECT_TRUE(driver->VerificarSeEstaLigada());
    }
    // A printer that is off raises an error; the method does not return false for it.
    sim->definirLigada(false);
    esperarErro([&] { driver->VerificarSeEstaLigada(); }, 0x800405FF, "Impressora desligada ou cabo desconectado");
}

TEST_F(Leituras, ResetDaTermicaCancelaCupomAbertoSemValorEADaMP2xNao)
{
    auto driver = termica();
    driver->AbrirCupomFiscal("", "", "");
    const int32_t aberto = driver->No_Cupom();
    sim->limparChamadas();
    driver->ResetarImpressora();
    // The driver finds out whether a coupon is open, then its subtotal and its number, and cancels
    // it before the reset. The number has to be read before the cancellation to be the one handed
    // to the caller.
    EXPECT_EQ(funcoes(), QStringList({"FlagsFiscais", "SubTotal", "NumeroCupom", "CancelaCupom", "ResetaImpressora"}));
    EXPECT_FALSE(driver->CupomFiscalEstaAberto());
    // The caller learns, once, which coupon went.
    EXPECT_EQ(driver->tomarCupomCanceladoNoReinicio(), aberto);
    EXPECT_EQ(driver->tomarCupomCanceladoNoReinicio(), 0);
    // With no coupon open, a reset leaves nothing to tell.
    driver->ResetarImpressora();
    EXPECT_EQ(driver->tomarCupomCanceladoNoReinicio(), 0);

    auto mp = mp2x();
    mp->AbrirCupomFiscal("", "", "");
    sim->limparChamadas();
    // On this model the reset is sent alone even with a coupon open, so no cancelled coupon is
    // reported.
    mp->ResetarImpressora();
    EXPECT_EQ(funcoes(), QStringList({"ResetaImpressora"}));
    EXPECT_EQ(mp->tomarCupomCanceladoNoReinicio(), 0);
}

TEST_F(Leituras, AberturaDoDiaNaTermicaDesligaCancelamentoEm2HorasEVendaEmUmaLinha)
{
    auto driver = termica();
    EXPECT_TRUE(driver->AbrirDia());
    // The two reports come first, because a failure in them must stop the opening before any
    // setting is changed. Both settings are then switched off with "0".
    EXPECT_EQ(funcoes(), QStringList({"RelatorioTipo60Mestre", "RelatorioTipo60Analitico",
                                      "VerificaCancelamentoCupom2HorasMFD", "AtivaDesativaCancelamentoCupom2HorasMFD",
                                      "ProgramaArredondamento", "AtivaDesativaVendaUmaLinhaMFD"}));
    EXPECT_EQ(argumentosDe("AtivaDesativaCancelamentoCupom2HorasMFD"), QList<QByteArray>({"0"}));
    EXPECT_EQ(argumentosDe("AtivaDesativaVendaUmaLinhaMFD"), QList<QByteArray>({"0"}));

    sim->limparChamadas();
    // On the second opening the two-hour setting is already off and is not sent again, while the
    // one-line setting is sent each time.
    driver->AbrirDia();
    EXPECT_EQ(vezes("AtivaDesativaCancelamentoCupom2HorasMFD"), 0);
    EXPECT_EQ(vezes("AtivaDesativaVendaUmaLinhaMFD"), 1);
}

TEST_F(Leituras, AberturaDoDiaNaMP2xSoProgramaOArredondamento)
{
    auto driver = mp2x();
    EXPECT_TRUE(driver->AbrirDia());
    EXPECT_EQ(funcoes(), QStringList({"RelatorioTipo60Mestre", "RelatorioTipo60Analitico", "ProgramaArredondamento"}));
}

TEST_F(Leituras, FalhaDoRelatorioTipo60InterrompeAAberturaDoDia)
{
    struct Caso {
        const char* funcao;
        int codigo;
        uint32_t numero;
        const char* membro;
        const char* gerador;
    };
    // The codes map to errors as -24 to 0x800405F0, 0 to 0x800405EE and -2 to 0x800405F1. The last
    // two columns are the names expected in the error's source.
    const Caso casos[] = {
        {"RelatorioTipo60Mestre", -24, 0x800405F0, "RelatorioTipo60Mestre", "GeraRegistro60Mestre"},
        {"RelatorioTipo60Mestre", 0, 0x800405EE, "RelatorioTipo60Mestre", "GeraRegistro60Mestre"},
        {"RelatorioTipo60Analitico", -2, 0x800405F1, "RelatorioTipo60Analitico", "GeraRegistro60Analitico"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.funcao);
        // A new driver for each row also clears the journal, so the count at the end belongs to
        // this row.
        auto driver = mp2x();
        sim->injetarCodigo(c.funcao, c.codigo);
        const Erro e = erroDe([&] { driver->AbrirDia(); });
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), c.numero);
        const QString m = QStringLiteral("BOECFBematechMP2xFIx.") + c.membro;
        // The member appears twice, then the generator that called it. The analytic one adds the
        // printer's serial number, which is empty here.
        QString esperada = " -> " + m + ",  -> " + m + " -> BOECFBematechMP2xFIx." + c.gerador;
        if (QLatin1String(c.gerador) == QLatin1String("GeraRegistro60Analitico"))
            esperada += QStringLiteral(" Nº Série ECF:()");
        EXPECT_EQ(e.fonte(), esperada + " -> BOECFBematechMP2xFIx.AbrirDia");
        // Rounding is programmed after the reports, so no call to it proves that the opening
        // stopped.
        EXPECT_EQ(vezes("ProgramaArredondamento"), 0);
    }
    // The thermal driver takes -1 and -8 from this report as success.
    for (int codigo : {1, -1, -8}) {
        auto driver = termica();
        sim->injetarCodigo("RelatorioTipo60Mestre", codigo);
        EXPECT_TRUE(driver->RelatorioTipo60Mestre());
    }
}

TEST_F(Leituras, ProgramacaoDaAliquotaEmCentesimosAoPar)
{
    auto driver = mp2x();
    struct Caso {
        int64_t unidades;
        Ic_TipoAliquotaEnum tipo;
        const char* texto;
        const char* vinculo;
    };
    // The rate is in ten-thousandths and goes out in hundredths, a half going to the even
    // neighbour: 181250 is 1812.5 and gives "1812", 181350 is 1813.5 and gives "1814". 700 is
    // padded to "0700", and 10000 keeps its five digits. The second argument is "0" for ICMS and
    // "1" for ISS.
    for (const Caso& c : {Caso{175000, Ic_TipoAliquotaICMS, "1750", "0"}, Caso{70000, Ic_TipoAliquotaISS, "0700", "1"},
                          Caso{181250, Ic_TipoAliquotaICMS, "1812", "0"}, Caso{181350, Ic_TipoAliquotaICMS, "1814", "0"},
                          Caso{1000000, Ic_TipoAliquotaICMS, "10000", "0"}}) {
        sim->injetarCodigo("ProgramaAliquota", 1);
        driver->ProgramarAliquota(Currency::deUnidades(c.unidades), c.tipo);
        EXPECT_EQ(argumentosDe("ProgramaAliquota"), QList<QByteArray>({c.texto, c.vinculo}));
    }
}

TEST_F(Leituras, ImpactoDasAgulhasSoNaMP2x)
{
    auto termicaDriver = termica();
    termicaDriver->ImprimirLeituraX();
    // Discards the 15 seconds the thermal reading has just slept, so the zero below speaks for the
    // impact command alone.
    esperado();
    termicaDriver->DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoForte);
    EXPECT_EQ(esperado(), 0);
    EXPECT_EQ(vezes("ForcaImpactoAgulhas"), 0);

    auto mp = mp2x();
    mp->ImprimirLeituraX();
    mp->DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoForte);
    // The reading returned at once, so the 15 seconds are slept before the next command, which is
    // this one.
    EXPECT_EQ(esperado(), 15000);
    EXPECT_EQ(argumentosDe("ForcaImpactoAgulhas"), QList<QByteArray>({"3"}));
}

TEST_F(Leituras, HorarioDeVeraoAlternaACadaChamada)
{
    auto driver = termica();
    const bool antes = driver->Ic_HorarioVerao();
    driver->EntradaSaidaHorarioVerao();
    EXPECT_NE(driver->Ic_HorarioVerao(), antes);
    driver->EntradaSaidaHorarioVerao();
    EXPECT_EQ(driver->Ic_HorarioVerao(), antes);
    // One library call per switch; the reads of the flag in between send none of these.
    EXPECT_EQ(vezes("ProgramaHorarioVerao"), 2);
}

}  // namespace
