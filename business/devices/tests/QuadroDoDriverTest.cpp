#include "ImpressoraDeTeste.h"

#include "BibliotecaECF.h"
#include "ConteudoDeArquivo.h"
#include "ErroLancado.h"
#include "PastaSemEscrita.h"
#include "VOSistema.h"

using namespace teste;

namespace {

class QuadroDoDriver : public ImpressoraDeTeste {};

TEST_F(QuadroDoDriver, CriacaoFechaEAbreAPortaELigaORetornoEstendidoSoNaTermica)
{
    sim->limparChamadas();
    auto termica = ImpressoraFiscal::criar(ModeloECFBematechMP3000FITH);
    EXPECT_EQ(funcoes(), QStringList({"FechaPortaSerial", "AbrePortaSerial", "HabilitaDesabilitaRetornoEstendidoMFD"}));
    EXPECT_EQ(argumentosDe("HabilitaDesabilitaRetornoEstendidoMFD").value(0), QByteArray("1"));
    sim->limparChamadas();
    auto mp = ImpressoraFiscal::criar(ModeloECFBematechMP20FI2);
    EXPECT_EQ(funcoes(), QStringList({"FechaPortaSerial", "AbrePortaSerial"}));
    EXPECT_STREQ(termica->nomeDaClasse(), "BOECFBematechTermica");
    EXPECT_STREQ(mp->nomeDaClasse(), "BOECFBematechMP2xFIx");
    for (int32_t modelo : {0, 1, 5, 6, 8})
        EXPECT_EQ(ImpressoraFiscal::criar(modelo), nullptr) << modelo;
}

TEST_F(QuadroDoDriver, CriarComAImpressoraDesligadaOuSemBibliotecaNaoFalhaOPrimeiroComandoSim)
{
    sim->definirLigada(false);
    auto desligada = termica();
    esperarErro([&] { desligada->AbrirGaveta(); }, 0x800405EE,
                "Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao");
    sim->limparFalhas();
    sim->definirBibliotecaAusente(true);
    auto semBiblioteca = mp2x();
    EXPECT_EQ(numeroDoErro([&] { semBiblioteca->AbrirGaveta(); }), ErroNumero::ArquivoNaoEncontrado);
}

// The software printer's own trouble reaches the drivers as a real printer's
// would: a folder it cannot write is a printer that does not answer.
TEST_F(QuadroDoDriver, PastaDaImpressoraSemEscritaChegaComoFalhaDeComunicacao)
{
    auto driver = termica();
    PastaSemEscrita travada(sim->pasta());
    if (!travada.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos não recusa a escrita";
    esperarErro([&] { driver->AbrirGaveta(); }, 0x800405EE,
                "Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao");
}

TEST_F(QuadroDoDriver, EstadoIlegivelDaImpressoraChegaComSeuNumeroEArquivo)
{
    auto driver = mp2x();
    substituirConteudo(sim->arquivoEstado(), "{");
    const Erro e = erroDe([&] { driver->AbrirGaveta(); });
    EXPECT_EQ(e.numero(), ErroNumero::FormatoDeArquivoInvalido);
    EXPECT_TRUE(e.descricao().contains(sim->arquivoEstado())) << e.descricao().toStdString();
    EXPECT_EQ(e.fonte(), " -> BOECFBematechMP2xFIx.AbrirGaveta");
    EXPECT_EQ(conteudo(sim->arquivoEstado()), QByteArray("{"));
}

TEST_F(QuadroDoDriver, DestruirFechaAPorta)
{
    auto driver = mp2x();
    driver.reset();
    EXPECT_EQ(funcoes(), QStringList({"FechaPortaSerial"}));
    EXPECT_FALSE(sim->portaAberta());
}

TEST_F(QuadroDoDriver, PortaIndisponivelChegaComOPrefixoEOMembroDuasVezes)
{
    auto driver = termica();
    sim->definirPortaIndisponivel(true);
    const Erro e = erroDe([&] { driver->AbrirPortaSerial(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405EDu);
    EXPECT_EQ(e.descricao(), "Problemas ao acessar a impressora de cupom fiscal. Erro na abertura da porta de comunicacao");
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.AbrirPortaSerial,  -> BOECFBematechTermica.AbrirPortaSerial, ");

    sim->injetarCodigo("FechaPortaSerial", 0);
    EXPECT_EQ(erroDe([&] { driver->FecharPortaSerial(); }).descricao(),
              "Problemas ao acessar a impressora de cupom fiscal. "
              "Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao");
    sim->injetarCodigo("FechaPortaSerial", -2);
    EXPECT_NO_THROW(driver->FecharPortaSerial());
}

TEST_F(QuadroDoDriver, PortaFechadaRecusaOsComandos)
{
    auto driver = mp2x();
    driver->FecharPortaSerial();
    esperarErro([&] { driver->Vl_SubTotal(); }, 0x800405ED, "Erro na abertura da porta de comunicacao");
    driver->AbrirPortaSerial();
    EXPECT_EQ(driver->Vl_SubTotal(), Currency());
}

struct Degrau {
    int codigo;
    uint32_t numero;
    const char* descricao;
};

class EscadaDeRetorno : public ImpressoraDeTeste, public ::testing::WithParamInterface<Degrau> {};

TEST_P(EscadaDeRetorno, CadaCodigoViraOErroNumeradoComOMembroNaFonte)
{
    auto driver = termica();
    sim->injetarCodigo("AcionaGaveta", GetParam().codigo);
    const Erro e = erroDe([&] { driver->AbrirGaveta(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), GetParam().numero);
    EXPECT_EQ(e.descricao(), QString::fromUtf8(GetParam().descricao));
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.AbrirGaveta,  -> BOECFBematechTermica.AbrirGaveta");
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, EscadaDeRetorno,
    ::testing::Values(Degrau{0, 0x800405EE, "Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"},
                      Degrau{-2, 0x800405F1, "Parametro invalido na funcao"},
                      Degrau{-4, 0x800405EF, "Arquivo ini não encontrado ou parâmetro inválido para o nome da porta."},
                      Degrau{-5, 0x800405ED, "Erro na abertura da porta de comunicacao"},
                      Degrau{-27, 0x800405F0, "Erro no Status da impressora"}));

TEST_F(QuadroDoDriver, CodigosForaDaEscadaContamComoSucesso)
{
    auto driver = mp2x();
    for (int codigo : {1, -1, -3, -6, -8, -24, 7}) {
        sim->injetarCodigo("AcionaGaveta", codigo);
        EXPECT_NO_THROW(driver->AbrirGaveta()) << codigo;
    }
}

TEST_F(QuadroDoDriver, OPrimeiroComandoSaiSemEsperaELeituraXSeguraOProximoPor15Segundos)
{
    auto driver = mp2x();
    driver->AbrirGaveta();
    EXPECT_EQ(esperado(), 0);
    driver->ImprimirLeituraX();
    EXPECT_EQ(esperado(), 0);
    EXPECT_EQ(driver->Qt_Colunas(), 48);
    EXPECT_EQ(esperado(), 0);
    driver->AbrirGaveta();
    EXPECT_EQ(esperado(), 15000);
}

TEST_F(QuadroDoDriver, LeituraXQueFalhouSeguraOProximoComandoDoMesmoJeito)
{
    auto driver = mp2x();
    sim->injetarCodigo("LeituraX", 0);
    EXPECT_EQ(static_cast<uint32_t>(numeroDoErro([&] { driver->ImprimirLeituraX(); })), 0x800405EEu);
    relogio.avancar(4000);
    driver->AbrirGaveta();
    EXPECT_EQ(esperado(), 11000);
}

TEST_F(QuadroDoDriver, RelogioAtrasadoEsperaAteOHorarioGuardado)
{
    auto driver = mp2x();
    driver->ImprimirLeituraX();
    relogio.avancar(-60000);
    driver->AbrirGaveta();
    EXPECT_EQ(esperado(), 75000);
}

TEST_F(QuadroDoDriver, TeveSucessoUltimoComandoLeOST1)
{
    auto driver = termica();
    sim->injetarCodigo("RetornoImpressora", -5);
    EXPECT_FALSE(driver->TeveSucessoUltimoComando());
    sim->injetarResposta("RetornoImpressora", "6,2,0");
    EXPECT_FALSE(driver->TeveSucessoUltimoComando());
    sim->injetarResposta("RetornoImpressora", "6,0,9");
    EXPECT_TRUE(driver->TeveSucessoUltimoComando());
}

TEST_F(QuadroDoDriver, SemObjetoDoSistemaOCaminhoDeErroFalhaComoObjetoNaoDefinido)
{
    auto driver = ImpressoraFiscal::criar(ModeloECFBematechMp25Fi);
    sim->injetarCodigo("AcionaGaveta", -2);
    EXPECT_EQ(numeroDoErro([&] { driver->AbrirGaveta(); }), ErroNumero::ObjetoNaoDefinido);
}

}  // namespace
