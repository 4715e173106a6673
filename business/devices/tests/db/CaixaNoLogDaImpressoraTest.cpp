/*
 * Drives cash withdrawals and supplies through two printer drivers against a simulated printer and
 * a database. Each operation is followed through the text sent to the printer, the row written to
 * the document log and, where the printer acts, its totalizer. Codes and replies are injected just
 * before the call they should affect. A last test covers how the driver loads its own printer
 * record.
 */
#include "ImpressoraNoBanco.h"

#include "BOECF.h"
#include "Data.h"
#include "ErroLancado.h"

using namespace teste;

namespace {

using CaixaEVinculados = ImpressoraNoBanco;

// Amounts are in ten-thousandths: 255000 is 25,50, sent to the printer as 2550 cents padded with
// zeros, while the log and the totalizer give back 255000.
TEST_F(CaixaEVinculados, SangriaEmCentavosRegistradaNoLogComOProximoCOO)
{
    auto driver = termica();
    // Both counters are read before the withdrawal, because it advances them and the log row must
    // carry the next values.
    const int32_t coo = driver->No_Cupom();
    const int32_t gnf = driver->No_ContadorGNF();
    relogio.definir(Data::civil(QDate(2024, 3, 1), QTime(11, 30, 15)));
    driver->SangrarCaixa(Currency::deUnidades(255000));
    EXPECT_EQ(argumentosDe("Sangria"), QList<QByteArray>({"0000000002550"}));
    EXPECT_EQ(driver->No_Cupom(), coo + 1);
    const std::vector<DocumentoRegistrado> log = banco.documentos();
    ASSERT_EQ(log.size(), 1u);
    const DocumentoRegistrado& d = log.front();
    EXPECT_EQ(d.No_COO, coo + 1);
    EXPECT_EQ(d.No_ContadorGNF, gnf + 1);
    EXPECT_EQ(d.No_ContadorCDC, 0);
    EXPECT_EQ(d.No_TipoDocumento, ComprovanteNaoFiscalEnum);
    // The log keeps the day and, from its start, its time.
    EXPECT_EQ(d.Dt_Emissao, Data::civil(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(d.Dt_Inicio, Data::civil(QDate(2024, 3, 1), QTime(11, 30, 15)));
    EXPECT_EQ(d.Dt_Fim, Data::civil(QDate(2024, 3, 1), QTime(11, 30, 15)));
    EXPECT_TRUE(d.Ic_Sangria);
    EXPECT_FALSE(d.Ic_Suprimento);
    EXPECT_EQ(d.Vl_Documento, Currency::deUnidades(255000));
    EXPECT_EQ(driver->Vl_Totalizador(No_TotalizadorECFSangria), Currency::deUnidades(255000));
}

TEST_F(CaixaEVinculados, SuprimentoComVirgulaEAFormaDevolvida)
{
    auto driver = mp2x();
    QString forma = QStringLiteral("Dinheiro");
    driver->SuprirCaixa(Currency::deUnidades(255000), forma);
    EXPECT_EQ(argumentosDe("Suprimento").value(0), QByteArray("00000000025,50"));
    // Trimmed, so the check holds the name of the payment form and not any padding around it.
    EXPECT_EQ(argumentosDe("Suprimento").value(1).trimmed(), QByteArray("Dinheiro"));
    const std::vector<DocumentoRegistrado> log = banco.documentos();
    ASSERT_EQ(log.size(), 1u);
    const DocumentoRegistrado& d = log.front();
    EXPECT_FALSE(d.Ic_Sangria);
    EXPECT_TRUE(d.Ic_Suprimento);
    EXPECT_EQ(d.No_ContadorGRG, 0);
    // The end time is compared with the simulator's clock, not with a time set by the test.
    EXPECT_EQ(d.Dt_Fim, sim->relogio());
    EXPECT_EQ(driver->Vl_Totalizador(No_TotalizadorECFSuprimento), Currency::deUnidades(255000));
}

// 1250 is 12,5 cents and goes out as 12; 1350 is 13,5 and goes out as 14. Rounding halves up would
// send 13 for the first. The log keeps the unrounded 1250 and 1350.
TEST_F(CaixaEVinculados, MeioCentavoVaiParaOParEOLogGuardaOValorRecebido)
{
    auto driver = mp2x();
    for (const auto& [unidades, texto] : {std::pair<int64_t, const char*>{1250, "0000000000012"}, {1350, "0000000000014"}}) {
        // The printer does not act, so each withdrawal logs under the same
        // counter: the previous entry goes first.
        banco.executar(QStringLiteral("DELETE FROM LogDocumentoEmitidoECF"));
        sim->injetarCodigo("Sangria", 1);
        driver->SangrarCaixa(Currency::deUnidades(unidades));
        EXPECT_EQ(argumentosDe("Sangria"), QList<QByteArray>({texto}));
        EXPECT_EQ(banco.documentos().back().Vl_Documento, Currency::deUnidades(unidades));
    }
}

TEST_F(CaixaEVinculados, StatusComFalhaDepoisDaSangriaRecusaENaoGravaLog)
{
    auto driver = termica();
    driver->SangrarCaixa(Currency::deInteiro(1));
    // Drops the row of the withdrawal that worked, so the empty log checked at the end speaks for
    // the refused operations.
    banco.executar(QStringLiteral("DELETE FROM LogDocumentoEmitidoECF"));
    sim->injetarResposta("RetornoImpressora", "6,2,0");
    esperarErro([&] { driver->SangrarCaixa(Currency::deInteiro(10)); }, 0x80040660,
                "Erro na execução do comando no ECF");
    sim->injetarCodigo("Suprimento", 1);

    driver->AbrirCupomFiscal("", "", "");
    // Injected after the coupon opens, so that the status reply is there for the supply and not
    // for the opening.
    sim->injetarResposta("RetornoImpressora", "6,2,0");
    QString forma = QStringLiteral("Dinheiro");
    const Erro e = erroDe([&] { driver->SuprirCaixa(Currency::deInteiro(10), forma); });
    // The open coupon adds the second half of the message; the refused withdrawal above, with no
    // coupon open, has only the first.
    EXPECT_EQ(e.descricao(), "Erro na execução do comando no ECF, existe Cupom Fiscal aberto");
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.SuprirCaixa,  -> BOECFBematechTermica.SuprirCaixa");
    EXPECT_TRUE(banco.documentos().empty());
}

// The driver reads its printer record once, by the station's printer and
// the user company, through the system object it was given.
TEST_F(ImpressoraNoBanco, RegistroDaImpressoraLidoUmaVezPelaChaveDoSistema)
{
    banco.executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, Cd_ModeloECF) VALUES (1, 3, 4)"));
    auto driver = termica();
    // Set after the driver exists: the key is taken when the record is first asked for, not at
    // construction.
    sistema.ObVO().No_Ecf = 3;
    EXPECT_EQ(driver->ObBOECF().ObVO().No_Impressora, 3);
    // The row changes behind the driver, so still seeing model 4 proves that the second access
    // uses the record already held.
    banco.executar(QStringLiteral("UPDATE ECF SET Cd_ModeloECF = 7 WHERE No_Impressora = 3"));
    EXPECT_EQ(driver->ObBOECF().ObVO().Cd_ModeloECF, 4) << "read again";
    EXPECT_EQ(driver->ObBOECF().ObBOSistema(), &sistema);
}

}  // namespace
