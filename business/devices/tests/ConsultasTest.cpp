/*
 * Checks what the driver makes of the printer's raw answers. A test gets a driver from mp2x() or
 * termica(), queues an answer text or a return code in sim under the name of a printer function,
 * then calls the driver's reader and compares the value or the error. A queued entry serves one
 * call, after which sim answers from its own simulated state, so the order of queueing and reading
 * matters. Errors are compared by number and, in several tests, by the source text the driver
 * builds, character by character.
 */
#include "ImpressoraDeTeste.h"

#include "Data.h"
#include "ErroLancado.h"
#include "VOMapaResumoECF.h"

#include <functional>

using namespace teste;

namespace {

// Adds nothing to the base fixture; it gives these queries a suite name of their own.
class Consultas : public ImpressoraDeTeste {};

TEST_F(Consultas, ValoresEmCentavos)
{
    auto driver = mp2x();
    // The text is in centavos and deUnidades counts ten-thousandths, so the driver multiplies by
    // 100: 98765 centavos are R$ 987,65, or 9876500 units.
    sim->injetarResposta("SubTotal", "00000000098765");
    EXPECT_EQ(driver->Vl_SubTotal(), Currency::deUnidades(9876500));
    sim->injetarResposta("GrandeTotal", "000000000000098765");
    EXPECT_EQ(driver->Vl_GTotal(), Currency::deUnidades(9876500));
    // The queued subtotal was used up by the first read, so this one gets the simulator's own
    // zero.
    EXPECT_EQ(driver->Vl_SubTotal(), Currency());
    // Eighteen nines fit in 64 bits as centavos but not once multiplied by 100, so the reader has
    // to report overflow instead of wrapping round.
    sim->injetarResposta("GrandeTotal", "999999999999999999");
    EXPECT_EQ(numeroDoErro([&] { driver->Vl_GTotal(); }), ErroNumero::Overflow);
}

TEST_F(Consultas, RespostaEmBrancoEIncompativelComOMembroNaFonte)
{
    auto driver = termica();
    // A success code with no answer text leaves the driver a blank amount to convert, which must
    // end as a type mismatch and not as zero.
    sim->injetarCodigo("Descontos", 1);
    const Erro e = erroDe([&] { driver->Vl_Descontos(); });
    EXPECT_EQ(e.numero(), ErroNumero::TipoIncompativel);
    // Nothing stands before the first arrow, as the error starts without a source and the driver
    // appends its class and member.
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.Vl_Descontos");
}

TEST_F(Consultas, TotalizadoresParciaisPelaPosicao)
{
    auto driver = mp2x();
    QByteArray parciais;
    // Field n holds n reais (n * 100 centavos), so a value read from the wrong position gives
    // itself away by its amount.
    for (int n = 1; n <= 19; ++n)
        parciais += QByteArray::number(n * 100).rightJustified(14, '0');
    // Eight more fields of 14 digits that none of the cases reads; the nines would show up if an
    // offset fell among them.
    parciais += QByteArray(112, '9');
    // The last three fields start at 378, 392 and 406. The grand total is 18 digits wide, not 14,
    // which makes 266 + 112 + 14 + 14 + 18 = 424.
    parciais += QByteArray("00000000002000") + QByteArray("00000000002100") + QByteArray("000000000000002200");
    ASSERT_EQ(parciais.size(), 424);
    const std::pair<No_TotalizadorECFEnum, int> casos[] = {
        {No_TotalizadorECF01, 1},        {No_TotalizadorECF03, 3},       {No_TotalizadorECF16, 16},
        {No_TotalizadorECFIsencao, 17},  {No_TotalizadorECFNaoInsidencia, 18}, {No_TotalizadorECFSubstituicao, 19},
        {No_TotalizadorECFSangria, 20},  {No_TotalizadorECFSuprimento, 21},   {No_TotalizadorECFGrandeTotal, 22}};
    for (const auto& [totalizador, reais] : casos) {
        // Queued again on each pass, since one read consumes it.
        sim->injetarResposta("VerificaTotalizadoresParciais", parciais);
        EXPECT_EQ(driver->Vl_Totalizador(totalizador), Currency::deInteiro(reais)) << totalizador;
    }
    // Values outside the enumeration are refused as an argument error.
    for (int invalido : {0, 23}) {
        EXPECT_EQ(numeroDoErro([&] { driver->Vl_Totalizador(static_cast<No_TotalizadorECFEnum>(invalido)); }),
                  ErroNumero::ArgumentoInvalido);
    }
}

TEST_F(Consultas, EstadoDoPapelPeloSegundoInteiro)
{
    auto driver = mp2x();
    // The second integer is compared by size, not by bits: 128 and up is no paper, 64 to 127 is
    // little paper, anything lower is enough. 300 has bit 128 clear and still means no paper,
    // while -1 has every bit set and still means enough.
    for (const auto& [st1, estado] :
         {std::pair{"0,200,0", Tp_EstadoPapelFimPapel}, {"0,128,0", Tp_EstadoPapelFimPapel},
          {"0,300,0", Tp_EstadoPapelFimPapel}, {"0,127,0", Tp_EstadoPapelPoucoPapel}, {"0,64,0", Tp_EstadoPapelPoucoPapel},
          {"0,63,0", Tp_EstadoPapelPapelSuficiente}, {"0,0,0", Tp_EstadoPapelPapelSuficiente},
          {"0,-1,0", Tp_EstadoPapelPapelSuficiente}}) {
        sim->injetarResposta("VerificaEstadoImpressora", st1);
        EXPECT_EQ(driver->No_EstadoPapel(), estado) << st1;
    }
    // With a return code of 0 the driver reports enough paper and throws nothing.
    sim->injetarCodigo("VerificaEstadoImpressora", 0);
    EXPECT_EQ(driver->No_EstadoPapel(), Tp_EstadoPapelPapelSuficiente);
}

TEST_F(Consultas, LinhasAposPoucoPapel)
{
    auto termicaDriver = termica();
    // The thermal driver has no line count to give here: it derives 0 from enough paper and 9999
    // from little or no paper.
    for (const auto& [papel, linhas] : {std::pair{EstadoPapelECF::Suficiente, 0}, {EstadoPapelECF::Pouco, 9999},
                                        {EstadoPapelECF::Fim, 9999}}) {
        sim->definirPapel(papel);
        EXPECT_EQ(termicaDriver->Qt_LinhasImpressasAposStatusPoucoPapel(), linhas);
    }
    auto mp = mp2x();
    sim->injetarResposta("MonitoramentoPapel", "");
    sim->alterar([](EstadoECF& e) { e.linhasAposPoucoPapel = 0; });
    EXPECT_EQ(mp->Qt_LinhasImpressasAposStatusPoucoPapel(), 0);
    // The MP2x driver passes on the printer's own count, unlike the thermal one.
    sim->alterar([](EstadoECF& e) { e.linhasAposPoucoPapel = 42; });
    EXPECT_EQ(mp->Qt_LinhasImpressasAposStatusPoucoPapel(), 42);
    // The member notes itself twice on this path, hence the repeated source joined by a comma. The
    // comparison is exact, so the spelling of the member inside the text counts too.
    sim->injetarCodigo("MonitoramentoPapel", -2);
    EXPECT_EQ(erroDe([&] { mp->Qt_LinhasImpressasAposStatusPoucoPapel(); }).fonte(),
              " -> BOECFBematechMP2xFIx.Qt_LinhasimpressasAposStatusPoucoPapel,  -> "
              "BOECFBematechMP2xFIx.Qt_LinhasimpressasAposStatusPoucoPapel");
}

TEST_F(Consultas, IndicesIssMarcamAsFaixasDoMapa)
{
    auto driver = termica();
    VOMapaResumoECF mapa;
    // Two-digit indices, each followed by a comma, then blanks that must be skipped. Rates 01 and
    // 03 become ISS and 02 stays ICMS.
    sim->injetarResposta("VerificaIndiceAliquotasIss", "01,03," + QByteArray(42, ' '));
    driver->VerificarindicesISS(mapa);
    EXPECT_EQ(mapa.Tp_T01, No_TotalizadorECFIss);
    EXPECT_EQ(mapa.Tp_T02, No_TotalizadorECFIcms);
    EXPECT_EQ(mapa.Tp_T03, No_TotalizadorECFIss);

    VOMapaResumoECF outro;
    // Indices are applied as they are read: 04 is already marked when the call throws, so a caller
    // that catches the error holds a partly changed map.
    sim->injetarResposta("VerificaIndiceAliquotasIss", "04,21,");
    const Erro e = erroDe([&] { driver->VerificarindicesISS(outro); });
    EXPECT_TRUE(e.fonte().endsWith(" -> BOECFBematechTermica.VerificarIndicesISS"));
    EXPECT_EQ(outro.Tp_T04, No_TotalizadorECFIss);
}

TEST_F(Consultas, TipoDaImpressora)
{
    auto driver = mp2x();
    sim->injetarResposta("VerificaTipoImpressora", "3");
    EXPECT_EQ(driver->Ds_RetornoImpressora(), Tp_ECFEnum_Imp_Pre_Cut_Aut);
    // A blank type is a mismatch, not a default model.
    sim->injetarResposta("VerificaTipoImpressora", " ");
    EXPECT_EQ(numeroDoErro([&] { driver->Ds_RetornoImpressora(); }), ErroNumero::TipoIncompativel);
}

TEST_F(Consultas, DatasDaImpressora)
{
    auto driver = termica();
    // An all-zero movement date is a valid answer and comes back as the zero date.
    sim->injetarResposta("DataMovimento", "000000");
    EXPECT_TRUE(Data::ehZero(driver->Dt_Movimento()));
    // Dates come as day, month and two-digit year: 251209 is 25 December 2009.
    sim->injetarResposta("DataMovimento", "251209");
    EXPECT_EQ(driver->Dt_Movimento(), Data::civil(QDate(2009, 12, 25), QTime(0, 0)));
    // The bar separates the two output texts of the call, date first and then time as hhmmss.
    sim->injetarResposta("DataHoraImpressora", "251209|140509");
    EXPECT_EQ(driver->Dt_HoraImpressora(), Data::civil(QDate(2009, 12, 25), QTime(14, 5, 9)));
    // Here a zero date is an error, unlike in Dt_Movimento.
    sim->injetarResposta("DataHoraImpressora", "000000|140509");
    EXPECT_EQ(numeroDoErro([&] { driver->Dt_HoraImpressora(); }), ErroNumero::TipoIncompativel);
    // With nothing queued the answer follows the simulator's clock.
    EXPECT_EQ(driver->Dt_HoraImpressora(), sim->relogio());
}

TEST_F(Consultas, NumerosLidosComBrancosNuloEFaixa)
{
    auto driver = mp2x();
    // The NUL in the middle is dropped rather than ending the text, and the blanks at the end are
    // kept: 12 characters plus 2 blanks. The explicit length is joined with '\0' because a plain
    // literal would stop there.
    sim->injetarResposta("NumeroSerie", QByteArray("BE0912", 6) + '\0' + QByteArray("345678"));
    EXPECT_EQ(driver->No_SerieFabricacao(), "BE0912345678" + QString(2, QLatin1Char(' ')));
    // The reader does not hand back the raw counter: 0000 gives 1.
    sim->injetarResposta("NumeroReducoes", "0000");
    EXPECT_EQ(driver->No_ContadorReducoes(), 1);
    sim->injetarResposta("NumeroCaixa", QByteArray("12\0 ", 4));
    EXPECT_EQ(driver->No_CheckOut(), 12);
    // 300 is a well-formed number but too large for the result, so it is an overflow and not a
    // mismatch.
    sim->injetarResposta("NumeroCaixa", "300");
    EXPECT_EQ(numeroDoErro([&] { driver->No_CheckOut(); }), ErroNumero::Overflow);
    sim->injetarCodigo("NumeroCaixa", 1);
    EXPECT_EQ(numeroDoErro([&] { driver->No_CheckOut(); }), ErroNumero::TipoIncompativel);
    // For the coupon number, -8 ends as a mismatch from the blank answer; the document counters of
    // the next test turn the same code into a status error.
    sim->injetarCodigo("NumeroCupom", -8);
    EXPECT_EQ(numeroDoErro([&] { driver->No_Cupom(); }), ErroNumero::TipoIncompativel);
    EXPECT_EQ(driver->No_Filial(), 1);
    EXPECT_EQ(driver->Qt_OperacoesNaoFiscais(), 0);
}

// The printer's counters of documents take -8 as a status error too.
TEST_F(Consultas, ContadoresDeDocumentosComMenosOito)
{
    // Each row pairs the printer function that is made to fail with the driver member expected in
    // the error source.
    const struct {
        const char* funcao;
        const char* membro;
        std::function<int32_t(ImpressoraFiscal&)> ler;
    } casos[] = {
        {"ContadorRelatoriosGerenciaisMFD", "No_ContadorGRG", [](ImpressoraFiscal& d) { return d.No_ContadorGRG(); }},
        {"NumeroOperacoesNaoFiscais", "No_ContadorGNF", [](ImpressoraFiscal& d) { return d.No_ContadorGNF(); }},
        {"ContadorComprovantesCreditoMFD", "No_ContadorCDC", [](ImpressoraFiscal& d) { return d.No_ContadorCDC(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.funcao);
        auto driver = termica();
        sim->injetarCodigo(c.funcao, -8);
        const Erro e = erroDe([&] { c.ler(*driver); });
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405F0u);
        EXPECT_EQ(e.descricao(), QStringLiteral("Erro no Status da impressora"));
        const QString m = QStringLiteral("BOECFBematechTermica.") + QLatin1String(c.membro);
        EXPECT_EQ(e.fonte(), " -> " + m + ",  -> " + m);
    }
}

TEST_F(Consultas, DataDoUltimoDocumentoNaoExecutadaReiniciaAImpressora)
{
    auto driver = termica();
    // Date and time arrive here as one run of digits, ddmmyyhhmmss, with no bar: 01/01/10
    // 08:30:05.
    sim->injetarResposta("DataHoraUltimoDocumentoMFD", "010110083005");
    EXPECT_EQ(driver->Dt_UltimoDocumento(), Data::civil(QDate(2010, 1, 1), QTime(8, 30, 5)));
    // Code -1 raises the execution error and also makes the driver reset the printer once, so
    // reading this date can have a side effect.
    sim->injetarCodigo("DataHoraUltimoDocumentoMFD", -1);
    const Erro e = erroDe([&] { driver->Dt_UltimoDocumento(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405FEu);
    EXPECT_EQ(e.descricao(), "Erro na execução do comando (ECF)");
    EXPECT_EQ(vezes("ResetaImpressora"), 1);
    // Code -2 takes another path and surfaces as a type mismatch.
    sim->injetarCodigo("DataHoraUltimoDocumentoMFD", -2);
    EXPECT_EQ(numeroDoErro([&] { driver->Dt_UltimoDocumento(); }), ErroNumero::TipoIncompativel);
}

TEST_F(Consultas, HorarioDeVeraoPeloBitQuatro)
{
    auto driver = termica();
    // Tests the bit worth 4: 36 is 32 + 4 and 132 is 128 + 4, so both are true. -4 also has that
    // bit set in two's complement, yet a negative answer counts as false.
    for (const auto& [flags, verao] : {std::pair{"0", false}, {"4", true}, {"1", false}, {"36", true}, {"132", true},
                                       {"128", false}, {"64", false}, {"-4", false}}) {
        sim->injetarResposta("FlagsFiscais", flags);
        EXPECT_EQ(driver->Ic_HorarioVerao(), verao) << flags;
    }
}

TEST_F(Consultas, ContadorDeCuponsDaMP2xEZeroSemPerguntarNemEsperar)
{
    auto driver = mp2x();
    // The X reading comes first so that any hold it leaves on the next command would show in
    // esperado(); with the printer off, a query that went out would not pass as a plain 0.
    driver->ImprimirLeituraX();
    sim->definirLigada(false);
    EXPECT_EQ(driver->No_ContadorCupomFiscal(), 0);
    EXPECT_EQ(esperado(), 0);
}

TEST_F(Consultas, NomeDaFormaVaiSemMudanca)
{
    auto driver = mp2x();
    // The trailing blanks must reach the printer, whereas LancarRecebimento trims the name it is
    // given.
    QString forma = QStringLiteral("Dinheiro  ");
    sim->injetarCodigo("ValorFormaPagamento", 1);
    // The amount is the second output text, so the bar leaves the first one empty; 1500 centavos
    // are R$ 15,00.
    sim->injetarResposta("ValorFormaPagamento", "|00000000001500");
    EXPECT_EQ(driver->Vl_FormaPagamento(forma), Currency::deInteiro(15));
    EXPECT_EQ(argumentosDe("ValorFormaPagamento").value(0), QByteArray("Dinheiro  "));
    QString totalizador = QStringLiteral("SANGRIA ");
    EXPECT_EQ(driver->Vl_TotalizadorNaoFiscal(totalizador), Currency());
    // Compares the first eight characters, enough to prove that the blank after SANGRIA was not
    // trimmed.
    EXPECT_EQ(argumentosDe("ValorTotalizadorNaoFiscal").value(0).left(8), QByteArray("SANGRIA "));
}

}  // namespace
