#include "ImpressoraDeTeste.h"

#include "Data.h"
#include "ErroLancado.h"

using namespace teste;

namespace {

using CaixaEVinculados = ImpressoraDeTeste;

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
