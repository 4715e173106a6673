/*
 * Makes the simulated printer fail on purpose and checks what a caller then sees: return codes,
 * status bytes, buffers, or an exception when the library itself is absent. Some faults serve a
 * single call, such as an injected code or answer, while others last until they are switched off,
 * such as power, port, paper or library. The faults live in the state of the printer's folder, so
 * another simulator on that folder shares them. The tests also cover the call log and the
 * installing of the simulator as the current library.
 */
#include "SimuladorDeTeste.h"

#include "BibliotecaECF.h"
#include "Erro.h"

#include <QFile>

using teste::SimuladorDeTeste;

namespace {

class FalhasDoSimulador : public SimuladorDeTeste {};

// A function by name and the code its next call must return.
struct CodigoInjetado {
    const char* funcao;
    int codigo;
};

class CodigoPorFuncao : public SimuladorDeTeste, public ::testing::WithParamInterface<CodigoInjetado> {};

// Turns the name of a case into the real call. A name without a branch ends up in AbreCupom, so a
// case for another function needs its own branch here.
int chamar(SimuladorECF& sim, const QString& funcao)
{
    QByteArray buffer(14, ' ');
    if (funcao == u"SubTotal")
        return sim.SubTotal(buffer);
    if (funcao == u"LeituraX")
        return sim.LeituraX();
    if (funcao == u"RelatorioTipo60Mestre")
        return sim.RelatorioTipo60Mestre();
    if (funcao == u"DataHoraUltimoDocumentoMFD")
        return sim.DataHoraUltimoDocumentoMFD(buffer);
    return sim.AbreCupom("");
}

TEST_P(CodigoPorFuncao, OCodigoInjetadoVoltaUmaVezSemAImpressoraAgir)
{
    const CodigoInjetado& caso = GetParam();
    const QString funcao = QString::fromLatin1(caso.funcao);
    sim.injetarCodigo(funcao, caso.codigo);
    EXPECT_EQ(chamar(sim, funcao), caso.codigo);
    // No document was counted, so even an injected 0 or -2 came back without the command being
    // carried out; the call after it works and returns 1.
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 0);
    EXPECT_EQ(chamar(sim, funcao), 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, CodigoPorFuncao,
                         ::testing::Values(CodigoInjetado{"AbreCupom", 0}, CodigoInjetado{"AbreCupom", -2},
                                           CodigoInjetado{"LeituraX", -4}, CodigoInjetado{"LeituraX", -5},
                                           CodigoInjetado{"SubTotal", -27}, CodigoInjetado{"SubTotal", -8},
                                           CodigoInjetado{"RelatorioTipo60Mestre", -8},
                                           CodigoInjetado{"DataHoraUltimoDocumentoMFD", -1}));

TEST_F(FalhasDoSimulador, ImpressoraDesligadaNaoResponde)
{
    sim.definirLigada(false);
    EXPECT_EQ(sim.VerificaImpressoraLigada(), -6);
    // Commands answer 0 with the power off; the query for the power itself has its own code, -6.
    EXPECT_EQ(sim.AbreCupom(""), 0);
    EXPECT_EQ(sim.LeituraX(), 0);
    sim.definirLigada(true);
    EXPECT_EQ(sim.VerificaImpressoraLigada(), 1);
}

TEST_F(FalhasDoSimulador, PortaIndisponivelNaoAbreENadaPassa)
{
    // The fixture leaves the port open, so it is closed first to make the opening itself meet the
    // fault. Afterwards the port has to be opened again before a command passes.
    ASSERT_EQ(sim.FechaPortaSerial(), 1);
    sim.definirPortaIndisponivel(true);
    EXPECT_EQ(sim.AbrePortaSerial(), -5);
    EXPECT_FALSE(sim.portaAberta());
    EXPECT_EQ(sim.LeituraX(), -5);
    sim.definirPortaIndisponivel(false);
    EXPECT_EQ(sim.AbrePortaSerial(), 1);
    EXPECT_EQ(sim.LeituraX(), 1);
}

TEST_F(FalhasDoSimulador, BibliotecaAusenteFalhaACadaChamada)
{
    sim.definirBibliotecaAusente(true);
    try {
        sim.LeituraX();
        // Reached if no exception came; FAIL returns from the test at once.
        FAIL() << "a missing library must fail the call";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::ArquivoNaoEncontrado);
    }
    sim.definirBibliotecaAusente(false);
    EXPECT_EQ(sim.LeituraX(), 1);
}

TEST_F(FalhasDoSimulador, PapelAcabandoEContadoEPapelNoFimImpedeImprimir)
{
    sim.definirPapel(EstadoPapelECF::Pouco);
    qint16 ack = 0, s1 = 0, s2 = 0;
    sim.VerificaEstadoImpressora(ack, s1, s2);
    // The first status byte is 64 for paper running low and 128 for its end. Low paper still
    // prints, but at the end both the coupon and the reading are refused.
    EXPECT_EQ(s1, 64);
    ASSERT_EQ(sim.LeituraX(), 1);
    QByteArray linhas;
    sim.MonitoramentoPapel(linhas);
    // The count of lines printed since the paper ran low; it returns to "0" when there is enough
    // paper again.
    EXPECT_GT(linhas.toInt(), 10);

    sim.definirPapel(EstadoPapelECF::Fim);
    sim.VerificaEstadoImpressora(ack, s1, s2);
    EXPECT_EQ(s1, 128);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    EXPECT_EQ(sim.LeituraX(), -27);

    sim.definirPapel(EstadoPapelECF::Suficiente);
    sim.MonitoramentoPapel(linhas);
    EXPECT_EQ(linhas, QByteArray("0"));
    EXPECT_EQ(sim.AbreCupom(""), 1);
}

TEST_F(FalhasDoSimulador, RespostaInjetadaEscreveOBufferSemMudarSeuTamanho)
{
    // The seven bytes are written as given, null included, and the other 8 of the 15 keep their
    // blanks. The answer serves one call: the next one gives the real serial number.
    sim.injetarResposta(QStringLiteral("NumeroSerie"), QByteArray("ABC\0DEF", 7));
    const QByteArray serie = resposta(&SimuladorECF::NumeroSerie, 15);
    EXPECT_EQ(serie, QByteArray("ABC\0DEF        ", 15));
    EXPECT_EQ(resposta(&SimuladorECF::NumeroSerie, 15), QByteArray("BE0000SIM000001"));

    sim.injetarResposta(QStringLiteral("SubTotal"), "??");
    EXPECT_EQ(resposta(&SimuladorECF::SubTotal, 14), QByteArray("??            "));

    // Three numbers, one for each output of the call in order; the middle one lands in s1.
    sim.injetarResposta(QStringLiteral("VerificaEstadoImpressora"), "6,200,0");
    qint16 ack = 0, s1 = 0, s2 = 0;
    sim.VerificaEstadoImpressora(ack, s1, s2);
    EXPECT_EQ(s1, 200);

    // The bar separates the contents of the two buffers.
    sim.injetarResposta(QStringLiteral("DataHoraImpressora"), "251209|140509");
    QByteArray data(6, ' '), hora(6, ' ');
    sim.DataHoraImpressora(data, hora);
    EXPECT_EQ(data + hora, QByteArray("251209140509"));
}

TEST_F(FalhasDoSimulador, RespostaCurtaTerminaEmNuloComoABibliotecaEscreve)
{
    sim.alterar([](EstadoECF& e) { e.serie = QStringLiteral("BE1234567890"); });
    // 12 characters, a null and 2 blanks left from the buffer make 15. An injected answer, by
    // contrast, gets no null added.
    EXPECT_EQ(resposta(&SimuladorECF::NumeroSerie, 15), QByteArray("BE1234567890\0  ", 15));
    EXPECT_EQ(resposta(&SimuladorECF::VerificaIndiceAliquotasIss, 48).left(5), QByteArray("06,\0 ", 5));
}

TEST_F(FalhasDoSimulador, StatusInjetadoApareceDepoisDoProximoComandoAceito)
{
    // Injecting leaves the present status alone. The accepted coupon returns 1 and yet carries
    // status 2, and the next accepted command clears it.
    sim.injetarStatus(2, 0);
    EXPECT_EQ(st1(), 0);
    ASSERT_EQ(sim.AbreCupom(""), 1);
    EXPECT_EQ(st1(), 2);
    ASSERT_EQ(sim.CancelaCupom(), 1);
    EXPECT_EQ(st1(), 0);
}

TEST_F(FalhasDoSimulador, FalhasValemParaOutroProcessoELimparDevolveAImpressora)
{
    // A second simulator on the same folder plays the other process: switching it off there stops
    // sim here.
    SimuladorECF ferramenta(pastaImpressora(), raizDrive());
    ferramenta.definirLigada(false);
    EXPECT_EQ(sim.LeituraX(), 0);
    ferramenta.limparFalhas();
    EXPECT_TRUE(sim.estado().falhas.vazia());
    EXPECT_EQ(sim.LeituraX(), 1);
}

TEST_F(FalhasDoSimulador, JornalRegistraArgumentosRespostasECodigos)
{
    // Drops the calls the fixture made while setting up, so the two below are the first in the
    // list.
    sim.limparChamadas();
    sim.EfetuaFormaPagamento("Dinheiro", "1250");
    sim.CancelaItemGenerico("007");
    ASSERT_EQ(sim.chamadas().size(), 2u);
    EXPECT_EQ(sim.chamadas()[0].funcao, QStringLiteral("EfetuaFormaPagamento"));
    EXPECT_EQ(sim.chamadas()[0].argumentos, (QList<QByteArray>{"Dinheiro", "1250"}));
    // Refused because no coupon is open, and logged with its code all the same, in memory and in
    // the file.
    EXPECT_EQ(sim.chamadas()[0].codigo, -27);
    EXPECT_EQ(sim.chamadas()[1].argumentos, QList<QByteArray>{"007"});
    QFile jornal(sim.arquivoJornal());
    ASSERT_TRUE(jornal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jornal.readAll().contains("CancelaItemGenerico(\"007\") -> -27"));
}

TEST_F(FalhasDoSimulador, SemRetornoEstendidoARecusaVoltaUmComStatus)
{
    ASSERT_EQ(sim.HabilitaDesabilitaRetornoEstendidoMFD("0"), 1);
    // With the extended return off, the refusal shows in the status byte alone and the code says
    // 1.
    EXPECT_EQ(sim.CancelaCupom(), 1);
    EXPECT_NE(st1(), 0);
}

TEST_F(FalhasDoSimulador, ABibliotecaInstaladaEAQueOsDriversUsam)
{
    BibliotecaECF* anterior = BibliotecaECF::instalar(&sim);
    EXPECT_EQ(&BibliotecaECF::atual(), &sim);
    // The library that was there before goes back in, because sim ends with the test and must not
    // stay installed.
    BibliotecaECF::instalar(anterior);
    EXPECT_NE(&BibliotecaECF::atual(), &sim);
}

}  // namespace
