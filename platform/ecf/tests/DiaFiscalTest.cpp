#include "SimuladorDeTeste.h"

#include <QFile>

using teste::SimuladorDeTeste;

namespace {

class DiaFiscal : public SimuladorDeTeste {};

constexpr int DiaEncerrado = 8;
constexpr int ReducaoPendente = 32;

TEST_F(DiaFiscal, LeituraXAbreODiaEContaUmDocumento)
{
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("000000"));
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("010324"));
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
    EXPECT_TRUE(bobina().contains(QStringLiteral("LEITURA X")));
}

TEST_F(DiaFiscal, ReducaoZGravaAMemoriaFiscalZeraODiaEEncerraAData)
{
    abrirCupomComItem("00010,000");
    fecharCupom();
    ASSERT_EQ(sim.Sangria("0000000000500"), 1);
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "18:00:00"), 1);

    EXPECT_EQ(numero(&SimuladorECF::NumeroReducoes, 4), 1);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 3);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("000000"));
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1000);
    const QByteArray parciais = resposta(&SimuladorECF::VerificaTotalizadoresParciais, 424);
    EXPECT_EQ(parciais.mid(0, 14).toLongLong(), 0);
    EXPECT_EQ(parciais.mid(378, 14).toLongLong(), 0);
    const EstadoECF e = sim.estado();
    ASSERT_EQ(e.memoriaFiscal.size(), 1u);
    EXPECT_EQ(e.memoriaFiscal[0].totais.vendaBruta, 1000);
    EXPECT_EQ(e.memoriaFiscal[0].cooInicial, 1);
    EXPECT_EQ(e.memoriaFiscal[0].cooFinal, 3);
    EXPECT_EQ(e.memoriaFiscal[0].movimento, QDate(2024, 3, 1));

    EXPECT_EQ(flags() & DiaEncerrado, DiaEncerrado);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    EXPECT_EQ(sim.ReducaoZ("01/03/24", "18:05:00"), -27);
    relogio.avancar(24LL * 3600 * 1000);
    EXPECT_EQ(sim.AbreCupom(""), 1);
}

TEST_F(DiaFiscal, ReducaoPendenteBloqueiaVendasAteAReducao)
{
    abrirCupomComItem();
    fecharCupom();
    relogio.avancar(24LL * 3600 * 1000);
    EXPECT_EQ(flags() & ReducaoPendente, ReducaoPendente);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    QByteArray dinheiro = "Dinheiro";
    EXPECT_EQ(sim.Suprimento("00000000010,00", dinheiro), -27);
    ASSERT_EQ(sim.ReducaoZ("02/03/24", "08:00:00"), 1);
    // the pending day was the 1st: the 2nd is still free for sales
    EXPECT_EQ(flags() & (ReducaoPendente | DiaEncerrado), 0);
    EXPECT_EQ(sim.AbreCupom(""), 1);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("020324"));
}

TEST_F(DiaFiscal, ReducaoZComCupomAbertoCancelaOCupom)
{
    abrirCupomComItem("00007,000");
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "23:59:00"), 1);
    EXPECT_EQ(flags() & 1, 0);
    EXPECT_EQ(sim.estado().memoriaFiscal.at(0).totais.cancelamentos, 700);
    EXPECT_EQ(sim.ReducaoZ("1/3/2024", "23:59:00"), -2);
}

TEST_F(DiaFiscal, SangriaESuprimentoSomamNosTotalizadoresNaoFiscais)
{
    ASSERT_EQ(sim.Sangria("0000000002550"), 1);
    QByteArray forma;
    ASSERT_EQ(sim.Suprimento("00000000025,50", forma), 1);
    EXPECT_EQ(forma, QByteArray("Dinheiro"));
    EXPECT_EQ(sim.Sangria("25,50"), -2);

    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 2);
    EXPECT_EQ(numero(&SimuladorECF::NumeroOperacoesNaoFiscais, 6), 2);
    const QByteArray parciais = resposta(&SimuladorECF::VerificaTotalizadoresParciais, 424);
    EXPECT_EQ(parciais.mid(378, 14).toLongLong(), 2550);
    EXPECT_EQ(parciais.mid(392, 14).toLongLong(), 2550);
    QByteArray nome = "SANGRIA";
    QByteArray valor(14, ' ');
    ASSERT_EQ(sim.ValorTotalizadorNaoFiscal(nome, valor), 1);
    EXPECT_EQ(valor.toLongLong(), 2550);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("010324"));
    EXPECT_TRUE(bobina().contains(QStringLiteral("SUPRIMENTO")));
}

TEST_F(DiaFiscal, RelatorioGerencialContaGRGEBloqueiaOCupom)
{
    ASSERT_EQ(sim.RelatorioGerencial("LINHA 1"), 1);
    ASSERT_EQ(sim.RelatorioGerencial("LINHA 2"), 1);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    ASSERT_EQ(sim.FechaRelatorioGerencial(), 1);
    EXPECT_EQ(numero(&SimuladorECF::ContadorRelatoriosGerenciaisMFD, 6), 1);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
}

TEST_F(DiaFiscal, HorarioDeVeraoSoForaDoDiaEAdiantaORelogio)
{
    ASSERT_EQ(sim.ProgramaHorarioVerao(), 1);
    EXPECT_EQ(flags() & 4, 4);
    QByteArray data(6, ' '), hora(6, ' ');
    sim.DataHoraImpressora(data, hora);
    EXPECT_EQ(hora, QByteArray("110000"));
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_EQ(sim.ProgramaHorarioVerao(), -27);
    EXPECT_EQ(flags() & 4, 4);
}

TEST_F(DiaFiscal, AliquotasSeProgramamForaDoDiaEIndicamAsDeIss)
{
    ASSERT_EQ(sim.ProgramaAliquota("0300", 1), 1);
    EXPECT_EQ(resposta(&SimuladorECF::VerificaIndiceAliquotasIss, 48).left(6), QByteArray("06,07,"));
    EXPECT_EQ(sim.ProgramaAliquota("3,00", 0), -2);
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_EQ(sim.ProgramaAliquota("0400", 0), -27);
}

TEST_F(DiaFiscal, LeiturasDaMemoriaFiscalValidamAFaixa)
{
    EXPECT_EQ(sim.LeituraMemoriaFiscalData("01/03/24", "31/03/24"), 1);
    EXPECT_EQ(sim.LeituraMemoriaFiscalData("31/02/24", "31/03/24"), -2);
    EXPECT_EQ(sim.LeituraMemoriaFiscalReducao("0007", "12345"), 1);
    EXPECT_EQ(sim.LeituraMemoriaFiscalDataMFD("01/03/24", "02/03/24", "s"), 1);
    EXPECT_EQ(sim.LeituraMemoriaFiscalDataMFD("01/03/24", "02/03/24", "x"), -2);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 3);
}

// Three days of coupons, each day's reduction Z the last of its COOs:
// the 1st holds 1 to 3, the 2nd 4 and 5, the 3rd 6 to 8. A download by COO
// takes every day the range touches, a day only partly inside included.
TEST_F(DiaFiscal, DownloadPorCooTrazCadaDiaQueAFaixaToca)
{
    const auto dia = [&](int cupons, const QByteArray& data) {
        for (int i = 0; i < cupons; ++i) {
            abrirCupomComItem();
            fecharCupom();
        }
        ASSERT_EQ(sim.ReducaoZ(data, "18:00:00"), 1);
        relogio.avancar(24LL * 3600 * 1000);
    };
    dia(2, "01/03/24");
    dia(1, "02/03/24");
    dia(2, "03/03/24");

    struct Caso {
        const char* inicial;
        const char* final_;
        QStringList dias;
    };
    for (const Caso& c : {Caso{"000002", "000002", {"01/03/2024"}},
                          Caso{"000003", "000004", {"01/03/2024", "02/03/2024"}},
                          Caso{"000004", "000006", {"02/03/2024", "03/03/2024"}},
                          Caso{"000005", "000005", {"02/03/2024"}},
                          Caso{"000001", "000008", {"01/03/2024", "02/03/2024", "03/03/2024"}},
                          Caso{"000009", "000012", {}}}) {
        SCOPED_TRACE(std::string(c.inicial) + " a " + c.final_);
        ASSERT_EQ(sim.DownloadMFD("C:\\mfd.txt", "2", c.inicial, c.final_, "1"), 1);
        QFile arquivo(raizDrive() + QStringLiteral("/mfd.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QStringList linhas =
            QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(linhas.front().startsWith(QStringLiteral("MFD;"))) << linhas.front().toStdString();
        QStringList dias;
        for (const QString& linha : linhas.mid(1))
            dias << linha.section(u';', 2, 2);
        EXPECT_EQ(dias, c.dias);
    }
}

TEST_F(DiaFiscal, IdentidadeDaImpressoraNosBuffersDeLarguraFixa)
{
    QByteArray marca(15, ' '), modelo(20, ' '), tipo(7, ' ');
    ASSERT_EQ(sim.MarcaModeloTipoImpressoraMFD(marca, modelo, tipo), 1);
    EXPECT_EQ(marca, QByteArray("VEXO\0          ", 15));
    EXPECT_EQ(modelo.left(13), QByteArray("SIMULADOR ECF"));
    EXPECT_EQ(tipo, QByteArray("ECF-IF\0", 7));
    QByteArray usuario(20, ' '), softwareBasico(20, ' '), letra(5, ' ');
    ASSERT_EQ(sim.DataHoraGravacaoUsuarioSWBasicoMFAdicional(usuario, softwareBasico, letra), 1);
    EXPECT_EQ(softwareBasico.left(19), QByteArray("01/01/2024 08:00:00"));
    QByteArray curto(19, ' ');
    sim.DataHoraGravacaoUsuarioSWBasicoMFAdicional(curto, curto, letra);
    EXPECT_EQ(curto, QByteArray("01/01/2024 08:00:00"));
    EXPECT_EQ(resposta(&SimuladorECF::VersaoFirmwareMFD, 6), QByteArray("010000"));
    EXPECT_EQ(resposta(&SimuladorECF::CNPJMFD, 20).left(14), QByteArray("00000000000191"));
    EXPECT_EQ(resposta(&SimuladorECF::InscricaoEstadualMFD, 20).left(7), QByteArray("ISENTO\0", 7));
}

// A user programmed as a technician types the codes: the tape's head
// prints them as programmed, the answers give their digits, as the fiscal
// records take them.
TEST_F(DiaFiscal, UsuarioProgramadoNaCabecaDaBobinaENasRespostas)
{
    sim.alterar([](EstadoECF& e) {
        e.cnpj = QStringLiteral("12.345.678/0001-95");
        e.ie = QStringLiteral("110.042.490.114");
    });
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_TRUE(bobina().contains(QStringLiteral("CNPJ 12.345.678/0001-95       IE 110.042.490.114")))
        << bobina().toStdString();
    EXPECT_EQ(resposta(&SimuladorECF::CNPJMFD, 20).left(15), QByteArray("12345678000195\0", 15));
    EXPECT_EQ(resposta(&SimuladorECF::InscricaoEstadualMFD, 20).left(13), QByteArray("110042490114\0", 13));
}

}  // namespace
