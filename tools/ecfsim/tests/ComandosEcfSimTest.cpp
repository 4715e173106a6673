#include "ComandosEcfSim.h"
#include "Data.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST_F(ComandosEcfSimTest, ComandoDesconhecidoMostraOUso)
{
    for (const QStringList& argumentos : {QStringList{}, QStringList{QStringLiteral("voar")},
                                          QStringList{QStringLiteral("papel"), QStringLiteral("azul")},
                                          QStringList{QStringLiteral("falha"), QStringLiteral("codigo"),
                                                      QStringLiteral("LeituraX"), QStringLiteral("x")}}) {
        EXPECT_EQ(rodar(argumentos), 2);
        EXPECT_TRUE(saida.startsWith(QStringLiteral("uso: ecfsim")));
    }
}

}  // namespace
