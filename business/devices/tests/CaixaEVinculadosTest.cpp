#include "ImpressoraDeTeste.h"

#include "Data.h"
#include "ErroLancado.h"

using namespace teste;

namespace {

class CaixaEVinculados : public ImpressoraDeTeste {
protected:
    // The printer's record already read, as after the first cash document.
    CaixaEVinculados() { registro->ObVO().No_Impressora = 1; }
};

TEST_F(CaixaEVinculados, SangriaEmCentavosRegistradaNoLogComOProximoCOO)
{
    auto driver = termica();
    const int32_t coo = driver->No_Cupom();
    const int32_t gnf = driver->No_ContadorGNF();
    relogio.definir(Data::civil(QDate(2024, 3, 1), QTime(11, 30, 15)));
    driver->SangrarCaixa(Currency::deUnidades(255000));
    EXPECT_EQ(argumentosDe("Sangria"), QList<QByteArray>({"0000000002550"}));
    EXPECT_EQ(driver->No_Cupom(), coo + 1);
    ASSERT_EQ(registro->log.size(), 1u);
    const DocumentoRegistrado& d = registro->log.front();
    EXPECT_EQ(d.No_COO, coo + 1);
    EXPECT_EQ(d.No_ContadorGNF, gnf + 1);
    EXPECT_EQ(d.No_ContadorCDC, 0);
    EXPECT_EQ(d.No_TipoDocumento, ComprovanteNaoFiscalEnum);
    EXPECT_EQ(d.Dt_Emissao, Data::civil(QDate(2024, 3, 1), QTime(11, 30, 15)));
    EXPECT_EQ(d.Dt_Inicio, d.Dt_Emissao);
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
    EXPECT_EQ(argumentosDe("Suprimento").value(1).trimmed(), QByteArray("Dinheiro"));
    ASSERT_EQ(registro->log.size(), 1u);
    const DocumentoRegistrado& d = registro->log.front();
    EXPECT_FALSE(d.Ic_Sangria);
    EXPECT_TRUE(d.Ic_Suprimento);
    EXPECT_EQ(d.No_ContadorGRG, 0);
    EXPECT_EQ(d.Dt_Fim, sim->relogio());
    EXPECT_EQ(driver->Vl_Totalizador(No_TotalizadorECFSuprimento), Currency::deUnidades(255000));
}

TEST_F(CaixaEVinculados, MeioCentavoVaiParaOParEOLogGuardaOValorRecebido)
{
    auto driver = mp2x();
    for (const auto& [unidades, texto] : {std::pair<int64_t, const char*>{1250, "0000000000012"}, {1350, "0000000000014"}}) {
        sim->injetarCodigo("Sangria", 1);
        driver->SangrarCaixa(Currency::deUnidades(unidades));
        EXPECT_EQ(argumentosDe("Sangria"), QList<QByteArray>({texto}));
        EXPECT_EQ(registro->log.back().Vl_Documento, Currency::deUnidades(unidades));
    }
}

TEST_F(CaixaEVinculados, StatusComFalhaDepoisDaSangriaRecusaENaoGravaLog)
{
    auto driver = termica();
    driver->SangrarCaixa(Currency::deInteiro(1));
    registro->log.clear();
    sim->injetarResposta("RetornoImpressora", "6,2,0");
    esperarErro([&] { driver->SangrarCaixa(Currency::deInteiro(10)); }, 0x80040660,
                "Erro na execução do comando no ECF");
    sim->injetarCodigo("Suprimento", 1);

    driver->AbrirCupomFiscal("", "", "");
    sim->injetarResposta("RetornoImpressora", "6,2,0");
    QString forma = QStringLiteral("Dinheiro");
    const Erro e = erroDe([&] { driver->SuprirCaixa(Currency::deInteiro(10), forma); });
    EXPECT_EQ(e.descricao(), "Erro na execução do comando no ECF, existe Cupom Fiscal aberto");
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.SuprirCaixa,  -> BOECFBematechTermica.SuprirCaixa");
    EXPECT_TRUE(registro->log.empty());
}

TEST_F(CaixaEVinculados, FalhaDaDataDoUltimoDocumentoChegaAntesDoCodigoDaSangria)
{
    auto driver = termica();
    sim->injetarCodigo("Sangria", -2);
    sim->injetarCodigo("DataHoraUltimoDocumentoMFD", -5);
    esperarErro([&] { driver->SangrarCaixa(Currency::deInteiro(10)); }, 0x800405ED,
                "Erro na abertura da porta de comunicacao");
}

TEST_F(CaixaEVinculados, TextoDoVinculadoEmPedacosDe576)
{
    auto driver = mp2x();
    for (const auto& [tamanho, pedacos] : {std::pair{0, 1}, {576, 1}, {577, 2}, {32256, 56}}) {
        sim->limparChamadas();
        for (int i = 0; i < pedacos; ++i)
            sim->injetarCodigo("UsaComprovanteNaoFiscalVinculado", 1);
        EXPECT_TRUE(driver->UsarComprovanteNaoFiscalVinculado(QString(tamanho, QLatin1Char('t'))));
        EXPECT_EQ(vezes("UsaComprovanteNaoFiscalVinculado"), pedacos) << tamanho;
    }
    EXPECT_EQ(argumentosDe("UsaComprovanteNaoFiscalVinculado").value(0).size(), 576);
    sim->limparChamadas();
    for (int i = 0; i < 57; ++i)
        sim->injetarCodigo("UsaComprovanteNaoFiscalVinculado", 1);
    EXPECT_EQ(numeroDoErro([&] { driver->UsarComprovanteNaoFiscalVinculado(QString(32257, QLatin1Char('t'))); }),
              ErroNumero::Overflow);
    EXPECT_EQ(vezes("UsaComprovanteNaoFiscalVinculado"), 57);
}

TEST_F(CaixaEVinculados, MembrosBooleanosDoVinculadoNaoLevantamErro)
{
    auto driver = termica();
    EXPECT_FALSE(driver->FecharComprovanteNaoFiscalVinculado());
    for (int codigo : {0, -2, -4, -5, -27}) {
        sim->injetarCodigo("FechaComprovanteNaoFiscalVinculado", codigo);
        EXPECT_FALSE(driver->FecharComprovanteNaoFiscalVinculado()) << codigo;
        sim->injetarCodigo("UsaComprovanteNaoFiscalVinculadoTEF", codigo);
        QString texto;
        EXPECT_FALSE(driver->UsarComprovanteNaoFiscalVinculadoTEF(texto)) << codigo;
    }
    sim->injetarCodigo("FechaComprovanteNaoFiscalVinculado", -1);
    EXPECT_TRUE(driver->FecharComprovanteNaoFiscalVinculado());
}

TEST_F(CaixaEVinculados, TextoTEFCortadoEm618)
{
    auto driver = mp2x();
    QString texto(700, QLatin1Char('v'));
    sim->injetarCodigo("UsaComprovanteNaoFiscalVinculadoTEF", 1);
    EXPECT_TRUE(driver->UsarComprovanteNaoFiscalVinculadoTEF(texto));
    EXPECT_EQ(texto.size(), 618);
    EXPECT_EQ(argumentosDe("UsaComprovanteNaoFiscalVinculadoTEF").value(0).size(), 618);
}

TEST_F(CaixaEVinculados, VinculadoDoUltimoCupomImpressoComAsPausas)
{
    auto driver = termica();
    driver->AbrirCupomFiscal("", "", "");
    driver->VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(10), "ITEM", "FF");
    driver->IniciarFechamentoDeCupom(Currency(), Currency());
    driver->LancarRecebimento("Cartao", Currency::deInteiro(10));
    QString mensagem;
    driver->TerminarFechamentoDeCupom(mensagem);
    esperado();
    sim->limparChamadas();

    QString forma = QStringLiteral("Cartao");
    driver->EmitirComprovanteNaoFiscalVinculadoParaUltimoCupom(forma, QStringLiteral("VIA DO CLIENTE"));
    EXPECT_EQ(funcoes(), QStringList({"AbreComprovanteNaoFiscalVinculado", "UsaComprovanteNaoFiscalVinculado",
                                      "FechaComprovanteNaoFiscalVinculado"}));
    EXPECT_EQ(argumentosDe("AbreComprovanteNaoFiscalVinculado").mid(1), QList<QByteArray>({"", ""}));
    EXPECT_EQ(esperado(), 3000);
    EXPECT_TRUE(sim->chamadas().back().codigo == 1);
}

TEST_F(CaixaEVinculados, VinculadoQueNaoAbriuSegueParaEscreverEFechar)
{
    auto driver = mp2x();
    sim->injetarCodigo("AbreComprovanteNaoFiscalVinculado", -27);
    QString forma = QStringLiteral("Cartao");
    EXPECT_FALSE(driver->AbrirComprovanteNaoFiscalVinculadoUltimoCupom(forma));
    sim->injetarCodigo("AbreComprovanteNaoFiscalVinculado", -27);
    sim->injetarCodigo("UsaComprovanteNaoFiscalVinculado", 1);
    driver->EmitirComprovanteNaoFiscalVinculadoParaUltimoCupom(forma, QStringLiteral("x"));
    EXPECT_EQ(vezes("FechaComprovanteNaoFiscalVinculado"), 1);
}

TEST_F(CaixaEVinculados, GavetaAbertaSoNoEstadoZero)
{
    auto driver = mp2x();
    driver->AbrirGaveta();
    EXPECT_EQ(vezes("AcionaGaveta"), 1);
    for (const auto& [estado, aberta] : {std::pair{"0", true}, {"1", false}, {"7", false}}) {
        sim->injetarResposta("VerificaEstadoGaveta", estado);
        EXPECT_EQ(driver->GavetaEstaAberta(), aberta) << estado;
    }
    sim->injetarResposta("VerificaEstadoGaveta", "1");
    EXPECT_EQ(driver->No_EstadoGaveta(), Tp_EstadoGavetaFechada);
    sim->injetarResposta("VerificaEstadoGaveta", "256");
    EXPECT_EQ(numeroDoErro([&] { driver->No_EstadoGaveta(); }), ErroNumero::Overflow);
}

}  // namespace
