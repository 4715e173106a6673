#include "ComandosEcfSim.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class ComandosEcfSimTest : public ::testing::Test {
protected:
    ComandosEcfSimTest() : sim(pasta.filePath(QStringLiteral("ecf")), pasta.filePath(QStringLiteral("c")))
    {
        sim.AbrePortaSerial();
    }

    int rodar(const QStringList& argumentos)
    {
        saida.clear();
        return ComandosEcfSim(sim).executar(argumentos, saida);
    }

    QTemporaryDir pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 5, 10), QTime(9, 30))};
    SimuladorECF sim;
    QString saida;
};

TEST_F(ComandosEcfSimTest, EstadoMostraContadoresDiaDocumentoEFalhas)
{
    sim.AbreCupom("");
    sim.VendeItemDepartamento("1", "GASOLINA", "1700", "00005,000", "0002,000", "00,00", "00,00", "1", "LI");
    ASSERT_EQ(rodar({QStringLiteral("papel"), QStringLiteral("pouco")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("estado")}), 0);
    EXPECT_TRUE(saida.contains(QStringLiteral("COO 000001  CCF 000001"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("movimento 10/05/2024")));
    EXPECT_TRUE(saida.contains(QStringLiteral("cupom fiscal aberto: COO 000001, fase 0, 1 itens, subtotal 10,00")));
    EXPECT_TRUE(saida.contains(QStringLiteral("pouco papel")));
    EXPECT_TRUE(saida.contains(QStringLiteral("Falhas       nenhuma")));
}

TEST_F(ComandosEcfSimTest, FalhasPostasPelaFerramentaChegamAImpressora)
{
    ASSERT_EQ(rodar({QStringLiteral("falha"), QStringLiteral("codigo"), QStringLiteral("LeituraX"), QStringLiteral("-27"),
                     QStringLiteral("2")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("falha"), QStringLiteral("resposta"), QStringLiteral("NumeroCupom"),
                     QStringLiteral("12\\0 ")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("desligar")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("estado")}), 0);
    EXPECT_TRUE(saida.contains(QStringLiteral("LeituraX responde -27, -27"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("NumeroCupom devolve \"12\\0 \"")));
    EXPECT_TRUE(saida.contains(QStringLiteral("desligada")));

    EXPECT_EQ(sim.LeituraX(), -27);
    EXPECT_EQ(sim.VerificaImpressoraLigada(), -6);
    ASSERT_EQ(rodar({QStringLiteral("ligar")}), 0);
    QByteArray coo(6, ' ');
    sim.NumeroCupom(coo);
    EXPECT_EQ(coo, QByteArray("12\0   ", 6));
    ASSERT_EQ(rodar({QStringLiteral("limpar")}), 0);
    EXPECT_EQ(sim.LeituraX(), 1);
}

TEST_F(ComandosEcfSimTest, BobinaEJornalMostramAsUltimasLinhas)
{
    sim.LeituraX();
    ASSERT_EQ(rodar({QStringLiteral("bobina"), QStringLiteral("200")}), 0);
    EXPECT_TRUE(saida.contains(QStringLiteral("LEITURA X")));
    ASSERT_EQ(rodar({QStringLiteral("jornal"), QStringLiteral("1")}), 0);
    EXPECT_EQ(saida, QStringLiteral("2024-05-10 09:30:00 LeituraX() -> 1\n"));
}

TEST_F(ComandosEcfSimTest, RelogioFormaEGaveta)
{
    ASSERT_EQ(rodar({QStringLiteral("relogio"), QStringLiteral("-600")}), 0);
    EXPECT_EQ(sim.relogio(), Data::civil(QDate(2024, 5, 10), QTime(9, 20)));
    ASSERT_EQ(rodar({QStringLiteral("forma"), QStringLiteral("VALE"), QStringLiteral("FROTA")}), 0);
    sim.AbreCupom("");
    sim.VendeItemDepartamento("1", "DIESEL", "1700", "00005,000", "0001,000", "00,00", "00,00", "1", "LI");
    sim.IniciaFechamentoCupom("A", "$", "00000000000.00");
    EXPECT_EQ(sim.EfetuaFormaPagamento("VALE FROTA", "500"), 1);
    sim.AcionaGaveta();
    ASSERT_EQ(rodar({QStringLiteral("gaveta"), QStringLiteral("fechar")}), 0);
    qint16 gaveta = 0;
    sim.VerificaEstadoGaveta(gaveta);
    EXPECT_EQ(gaveta, 1);
}

TEST_F(ComandosEcfSimTest, SemComandoMostraOUso)
{
    EXPECT_EQ(rodar({}), ComandosEcfSim::NaoEntendido);
    EXPECT_TRUE(saida.startsWith(QStringLiteral("uso: ecfsim"))) << saida.toStdString();
}

struct LinhaRecusada {
    QStringList argumentos;
    const char* motivo;
};

class LinhaDeComandoRecusada : public ComandosEcfSimTest, public ::testing::WithParamInterface<LinhaRecusada> {};

// A sale behind the printer, so anything the tool wrote would show in the
// state file's bytes.
TEST_P(LinhaDeComandoRecusada, NomeiaOArgumentoMostraOUsoENadaGrava)
{
    sim.AbreCupom("");
    sim.VendeItemDepartamento("1", "GASOLINA", "1700", "00005,000", "0002,000", "00,00", "00,00", "1", "LI");
    const QByteArray antes = teste::conteudo(sim.arquivoEstado());
    ASSERT_FALSE(antes.isEmpty());

    EXPECT_EQ(rodar(GetParam().argumentos), ComandosEcfSim::NaoEntendido);
    EXPECT_TRUE(saida.startsWith(QStringLiteral("ecfsim: erro 5: ") + QString::fromUtf8(GetParam().motivo) + u'\n'))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("\nuso: ecfsim")));
    EXPECT_EQ(teste::conteudo(sim.arquivoEstado()), antes);
    EXPECT_FALSE(QFile::exists(sim.arquivoSegurar()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaDeComandoRecusada,
    ::testing::Values(
        LinhaRecusada{{"voar"}, "COMANDO desconhecido: voar"},
        LinhaRecusada{{"estado", "agora"}, "argumento a mais em estado: agora"},
        LinhaRecusada{{"papel"}, "falta ok|pouco|fim em papel"},
        LinhaRecusada{{"papel", "azul"}, "papel não aceita azul (ok|pouco|fim)"},
        LinhaRecusada{{"porta", "fechada"}, "porta não aceita fechada (ok|indisponivel)"},
        LinhaRecusada{{"gaveta", "abrir"}, "gaveta não aceita abrir (fechar)"},
        LinhaRecusada{{"bobina", "0"}, "N fora do intervalo de 1 a 2147483647: 0"},
        LinhaRecusada{{"jornal", "muitas"}, "N não é um número inteiro: muitas"},
        LinhaRecusada{{"falha"}, "falta codigo|resposta|status|segurar em falha"},
        LinhaRecusada{{"falha", "quebra"}, "falha não aceita quebra (codigo|resposta|status|segurar)"},
        LinhaRecusada{{"falha", "segurar"}, "falta FUNCAO em falha segurar"},
        LinhaRecusada{{"falha", "segurar", "vendeitem"}, "FUNCAO desconhecida: vendeitem (quis dizer VendeItem?)"},
        LinhaRecusada{{"falha", "segurar", "VendeItem", "2"}, "argumento a mais em falha segurar: 2"},
        LinhaRecusada{{"soltar", "agora"}, "argumento a mais em soltar: agora"},
        LinhaRecusada{{"falha", "codigo", "LeituraZ", "-27"}, "FUNCAO desconhecida: LeituraZ"},
        LinhaRecusada{{"falha", "codigo", "leiturax", "-27"}, "FUNCAO desconhecida: leiturax (quis dizer LeituraX?)"},
        LinhaRecusada{{"falha", "codigo", "LeituraX", "x"}, "CODIGO não é um número inteiro: x"},
        LinhaRecusada{{"falha", "codigo", "LeituraX", "40000"}, "CODIGO fora do intervalo de -32768 a 32767: 40000"},
        LinhaRecusada{{"falha", "codigo", "LeituraX", "-27", "0"}, "VEZES fora do intervalo de 1 a 1000: 0"},
        LinhaRecusada{{"falha", "codigo", "LeituraX", "-27", "2", "3"}, "argumento a mais em falha codigo: 3"},
        LinhaRecusada{{"falha", "resposta", "NumeroCupon", "12"}, "FUNCAO desconhecida: NumeroCupon"},
        LinhaRecusada{{"falha", "status", "2"}, "falta ST2 em falha status"},
        LinhaRecusada{{"falha", "status", "256", "0"}, "ST1 fora do intervalo de 0 a 255: 256"},
        LinhaRecusada{{"falha", "status", "0", "-1"}, "ST2 fora do intervalo de 0 a 255: -1"},
        LinhaRecusada{{"relogio", "400000000"}, "SEGUNDOS fora do intervalo de -315360000 a 315360000: 400000000"},
        LinhaRecusada{{"forma"}, "falta NOME em forma"},
        LinhaRecusada{{"forma", "VALE", "COMBUSTIVEL", "FROTA"},
                      "NOME passa de 16 caracteres: VALE COMBUSTIVEL FROTA"}));

// Waits on the real clock for the printer to hold its caller.
bool segurando(const SimuladorECF& sim)
{
    const QDeadlineTimer prazo(10000);
    while (!QFile::exists(sim.arquivoSegurando()) && !prazo.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return QFile::exists(sim.arquivoSegurando());
}

// The call named is done and saved before its caller is held, so another
// program sees the printer as the call left it; the hold lasts until
// "soltar" and is taken once.
TEST_F(ComandosEcfSimTest, SegurarPrendeQuemChamouDepoisDaChamadaAteSoltar)
{
    sim.AbreCupom("");
    ASSERT_EQ(rodar({QStringLiteral("falha"), QStringLiteral("segurar"), QStringLiteral("VendeItemDepartamento")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("estado")}), 0);
    EXPECT_TRUE(saida.contains(QStringLiteral("Falhas       segura após VendeItemDepartamento"))) << saida.toStdString();
    // Another call goes through.
    QByteArray coo(6, ' ');
    EXPECT_EQ(sim.NumeroCupom(coo), 1);

    std::atomic<int> codigo{-1000};
    std::thread programa([&] {
        codigo = sim.VendeItemDepartamento("1", "GASOLINA", "1700", "00005,000", "0002,000", "00,00", "00,00",
                                           "1", "LI");
    });
    const bool preso = segurando(sim);
    EXPECT_EQ(codigo, -1000);
    SimuladorECF outro(sim.pasta(), pasta.filePath(QStringLiteral("c")));
    const EstadoECF visto = outro.estado();
    EXPECT_EQ(visto.cupom.itens.size(), 1u);
    EXPECT_TRUE(teste::conteudo(sim.arquivoJornal()).contains("VendeItemDepartamento("));
    EXPECT_TRUE(preso);
    EXPECT_EQ(ComandosEcfSim(outro).executar({QStringLiteral("soltar")}, saida), 0);
    programa.join();
    EXPECT_EQ(codigo, 1);
    EXPECT_FALSE(QFile::exists(sim.arquivoSegurando()));
    EXPECT_FALSE(QFile::exists(sim.arquivoSegurar()));

    EXPECT_EQ(sim.VendeItemDepartamento("1", "GASOLINA", "1700", "00005,000", "0001,000", "00,00", "00,00", "1", "LI"),
              1);
    EXPECT_FALSE(QFile::exists(sim.arquivoSegurando()));
}

TEST_F(ComandosEcfSimTest, LimparRetiraOSegurar)
{
    ASSERT_EQ(rodar({QStringLiteral("falha"), QStringLiteral("segurar"), QStringLiteral("AbreCupom")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("limpar")}), 0);
    ASSERT_EQ(rodar({QStringLiteral("estado")}), 0);
    EXPECT_TRUE(saida.contains(QStringLiteral("Falhas       nenhuma"))) << saida.toStdString();
    EXPECT_EQ(sim.AbreCupom(""), 1);
    EXPECT_FALSE(QFile::exists(sim.arquivoSegurando()));
}

TEST_F(ComandosEcfSimTest, EstadoIlegivelRecusaComONumeroEOArquivoSemGravar)
{
    teste::substituirConteudo(sim.arquivoEstado(), "{\"coo\": 7");
    for (const QStringList& argumentos :
         {QStringList{QStringLiteral("estado")}, QStringList{QStringLiteral("desligar")}}) {
        EXPECT_EQ(rodar(argumentos), ComandosEcfSim::Recusado);
        EXPECT_TRUE(saida.startsWith(QStringLiteral("ecfsim: erro 321: O arquivo de estado da impressora fiscal ")
                                     + sim.arquivoEstado()))
            << saida.toStdString();
        EXPECT_FALSE(saida.contains(QStringLiteral("uso: ecfsim")));
    }
    EXPECT_EQ(teste::conteudo(sim.arquivoEstado()), QByteArray("{\"coo\": 7"));
}

TEST_F(ComandosEcfSimTest, PastaDaLinhaDeComando)
{
    const QString arquivo = pasta.filePath(QStringLiteral("nota.txt"));
    teste::substituirConteudo(arquivo, "não é pasta");
    EXPECT_EQ(ComandosEcfSim::rodar({QStringLiteral("--pasta"), arquivo, QStringLiteral("estado")}, saida),
              ComandosEcfSim::Recusado);
    EXPECT_EQ(saida, QStringLiteral("ecfsim: erro 76: A pasta da impressora fiscal %1 é um arquivo, não uma pasta\n")
                         .arg(arquivo));
    EXPECT_EQ(teste::conteudo(arquivo), QByteArray("não é pasta"));

    EXPECT_EQ(ComandosEcfSim::rodar({QStringLiteral("--pasta")}, saida), ComandosEcfSim::NaoEntendido);
    EXPECT_TRUE(saida.startsWith(QStringLiteral("ecfsim: erro 5: falta PASTA em --pasta\nuso: ecfsim")));

    ASSERT_EQ(ComandosEcfSim::rodar({QStringLiteral("--pasta"), sim.pasta(), QStringLiteral("desligar")}, saida),
              ComandosEcfSim::Feito);
    EXPECT_EQ(sim.VerificaImpressoraLigada(), -6);
}

}  // namespace
