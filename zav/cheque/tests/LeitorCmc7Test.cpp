#include "ConsultaNoBanco.h"

#include "Cp1252.h"
#include "Erro.h"
#include "LeitorCmc7.h"
#include "SimuladorLeitorCmc7.h"
#include "VariavelDeAmbiente.h"

#include <QElapsedTimer>

#include <functional>

namespace {

// The settings text the port takes, from the stored line settings.
struct Quadro {
    const char* nome;
    int32_t velocidade, paridade;
    int dados, parada;
    const char* texto;
};

class TextosDoLeitor : public ::testing::TestWithParam<Quadro> {};

TEST_P(TextosDoLeitor, VelocidadeParidadeDadosEParada)
{
    const Quadro& q = GetParam();
    EXPECT_EQ(LeitorCmc7::textoDeConfiguracao(q.velocidade, q.paridade, q.dados, q.parada), QLatin1String(q.texto));
}

INSTANTIATE_TEST_SUITE_P(Casos, TextosDoLeitor,
                         ::testing::Values(Quadro{"Nenhuma", 9600, 0, 8, 1, "9600,n,8,1"},
                                           Quadro{"Impar", 1200, 1, 7, 1, "1200,o,7,1"},
                                           Quadro{"Par", 128000, 2, 8, 2, "128000,e,8,2"},
                                           Quadro{"ParidadeDesconhecida", 9600, 3, 8, 1, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(LeitorCmc7Sozinho, TextoQueAPortaNaoAceitaGuardaOAnterior)
{
    LeitorCmc7 leitor;
    leitor.setSettings(QStringLiteral("4800,e,7,1"));
    EXPECT_THROW(leitor.setSettings(QStringLiteral("4800,x,7,1")), Erro);
    EXPECT_THROW(leitor.setSettings(QStringLiteral("4800,e,7,0")), Erro);
    EXPECT_EQ(leitor.Settings(), QStringLiteral("4800,e,7,1"));
}

// Events run until the condition holds, or a while passed.
template <class F>
void esperarAte(F&& condicao)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!condicao() && tempo.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Events run for that long, so whatever else was to arrive has arrived.
void deixarCorrer(int ms)
{
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The reader alone on serial port 3, open, the simulated reader behind it:
// what it hands over and the faults it reports.
class LeitorNaLinha : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&serial, &LeitorCmc7::Recebido, [this](const QString& texto) { recebido += texto; });
        QObject::connect(&serial, &LeitorCmc7::FalhaDaLinha, [this](const QString& falha) { falhas << falha; });
        serial.setCommPort(3);
        serial.setPortOpen(true);
    }

    SimuladorLeitorCmc7 leitor;
    teste::VariavelDeAmbiente porta{"VEXO_COM3", leitor.dispositivo()};
    LeitorCmc7 serial;
    QString recebido;
    QStringList falhas;
};

const QString linhaDoCheque = QStringLiteral("001023460180045675300123456782");

// What the reader sends, and so what must arrive, byte for byte: the marks,
// the carriage return and a noisy line's bytes are not the reader's to drop
// or translate.
struct Leitura {
    const char* nome;
    std::function<QByteArray(SimuladorLeitorCmc7&)> enviar;
};

class LeiturasNaLinha : public LeitorNaLinha, public ::testing::WithParamInterface<Leitura> {};

TEST_P(LeiturasNaLinha, ChegaComoOLeitorMandou)
{
    const QByteArray enviado = GetParam().enviar(leitor);
    const QString esperado = Cp1252::decodificar(enviado);
    esperarAte([&] { return recebido.size() >= esperado.size(); });
    EXPECT_EQ(recebido, esperado);
    EXPECT_TRUE(falhas.isEmpty());
    EXPECT_TRUE(serial.PortOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeiturasNaLinha,
    ::testing::Values(Leitura{"LinhaInteira",
                              [](SimuladorLeitorCmc7& l) {
                                  l.passar(linhaDoCheque);
                                  return SimuladorLeitorCmc7::emMoldura(linhaDoCheque);
                              }},
                      Leitura{"LinhaEmPedacos",
                              [](SimuladorLeitorCmc7& l) {
                                  l.passar(linhaDoCheque, 7);
                                  return SimuladorLeitorCmc7::emMoldura(linhaDoCheque);
                              }},
                      Leitura{"RuidoAntesEDepois",
                              [](SimuladorLeitorCmc7& l) {
                                  const QByteArray antes = SimuladorLeitorCmc7::ruido(11);
                                  const QByteArray depois = SimuladorLeitorCmc7::ruido(4);
                                  l.enviar(antes);
                                  l.passar(linhaDoCheque, 3);
                                  l.enviar(depois);
                                  return antes + SimuladorLeitorCmc7::emMoldura(linhaDoCheque) + depois;
                              }}),
    [](const auto& info) { return std::string(info.param.nome); });

// A reader taken off the line leaves a port that fails on every look: one
// fault is reported and the port closed, instead of a fault at each turn of
// the event loop.
TEST_F(LeitorNaLinha, LinhaDesligadaAvisaUmaVezEFechaAPorta)
{
    leitor.passar(linhaDoCheque);
    esperarAte([&] { return !recebido.isEmpty(); });
    leitor.desligar();
    esperarAte([&] { return !falhas.isEmpty(); });
    deixarCorrer(200);
    EXPECT_EQ(falhas.size(), 1) << falhas.join(QLatin1Char('|')).left(200).toStdString();
    EXPECT_FALSE(serial.PortOpen());
}

// The screen with the reader on serial port 3, the simulated reader
// behind it.
class LeitorSerial : public ConsultaNoBanco {
protected:
    void SetUp() override
    {
        ConsultaNoBanco::SetUp();
        if (IsSkipped())
            return;
        VOSistema& vo = Vexo::ObBOSistema().ObVO();
        vo.Cd_InterfaceCMC7 = Serial;
        vo.No_PortaCMC7 = No_PortaSerialEnum(3);
        vo.Qt_VelocidadeCMC7 = 9600;
        vo.No_ParidadeCMC7 = No_ParidadeEnum(2);
        vo.No_BitDadosCMC7 = 8;
        vo.No_BitParadaCMC7 = 1;
    }

    // Events run until the field holds that many digits, or a while passed.
    void esperarDigitos(int quantos)
    {
        esperarAte([&] { return tela->valorCmc7().size() >= quantos; });
    }

    SimuladorLeitorCmc7 leitor;
    teste::VariavelDeAmbiente porta{"VEXO_COM3", leitor.dispositivo()};
};

TEST_F(LeitorSerial, PortaAbertaSoEnquantoOCampoTemOFoco)
{
    abrir();
    ASSERT_NE(tela->Serial(), nullptr);
    EXPECT_EQ(tela->Serial()->CommPort(), 3);
    EXPECT_EQ(tela->Serial()->Settings(), QStringLiteral("9600,e,8,1"));
    EXPECT_FALSE(tela->Serial()->PortOpen());

    mascara("Cd_Cmc7").setFocus();
    EXPECT_TRUE(tela->Serial()->PortOpen());
    mascara("Dt_Vencimento").setFocus();
    EXPECT_FALSE(tela->Serial()->PortOpen());
    mascara("Cd_Cmc7").setFocus();
    EXPECT_TRUE(tela->Serial()->PortOpen());
    EXPECT_TRUE(caixas.mostradas().empty());
}

TEST_F(LeitorSerial, LinhaEmPedacosComMarcasChegaSoComOsDigitosEDesmembraAoSair)
{
    abrir();
    mascara("Cd_Cmc7").setFocus();

    leitor.passar(cmc7, 3);
    esperarDigitos(30);
    EXPECT_EQ(tela->valorCmc7(), cmc7);

    texto("Vl_Cheque").setFocus();
    EXPECT_EQ(texto("Cd_Agencia").Text(), QStringLiteral("0234"));
    EXPECT_EQ(texto("Nm_IdDocumento").Text(), QStringLiteral("004567"));
    EXPECT_EQ(registro().Cd_Cmc7(), cmc7);
}

// A noisy line around the reading: the field keeps the line's digits alone.
TEST_F(LeitorSerial, RuidoEFimDeLinhaNaoEntramNoCampo)
{
    abrir();
    mascara("Cd_Cmc7").setFocus();
    // A pseudo-terminal refuses the even parity: a fault of the opening.
    const int antes = registrosNoLog();
    leitor.enviar(SimuladorLeitorCmc7::ruido(9));
    leitor.passar(cmc7, 4);
    leitor.enviar(SimuladorLeitorCmc7::ruido(5));
    esperarDigitos(30);
    deixarCorrer(100);
    EXPECT_EQ(tela->valorCmc7(), cmc7);
    EXPECT_EQ(registrosNoLog(), antes);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The reader taken off the line while the field waits for it: one record
// in the log, no box, and the field still takes a typed line.
TEST_F(LeitorSerial, LeitorDesligadoSoVaiParaOLog)
{
    abrir();
    mascara("Cd_Cmc7").setFocus();
    ASSERT_TRUE(tela->Serial()->PortOpen());
    const int antes = registrosNoLog();
    leitor.desligar();
    esperarAte([&] { return registrosNoLog() > antes; });
    deixarCorrer(200);
    EXPECT_EQ(registrosNoLog(), antes + 1);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(" Leitura entrada Com")));
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_FALSE(tela->Serial()->PortOpen());
    tela->setValorCmc7(cmc7);
    EXPECT_EQ(tela->valorCmc7(), cmc7);
}

TEST_F(LeitorSerial, PortaAusenteEMostradaEOCampoAceitaDigitacao)
{
    teste::VariavelDeAmbiente ausente{"VEXO_COM3", pasta.caminho(QStringLiteral("sem-porta"))};
    abrir();
    caixas.esperar(erro(QStringLiteral("Invalid Port Number")), vbOK);
    mascara("Cd_Cmc7").setFocus();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("ConsultaCheque.Cd_Cmc7_GotFocus")));
    tela->setValorCmc7(cmc7);
    EXPECT_EQ(tela->valorCmc7(), cmc7);
}

TEST_F(LeitorSerial, ParidadeDesconhecidaDeixaOTextoComoEstava)
{
    Vexo::ObBOSistema().ObVO().No_ParidadeCMC7 = No_ParidadeEnum(3);
    abrir();
    EXPECT_EQ(tela->Serial()->Settings(), QStringLiteral("9600,n,8,1"));
}

TEST_F(ConsultaNoBanco, LeitorDeTecladoNuncaTocaAPorta)
{
    Vexo::ObBOSistema().ObVO().Cd_InterfaceCMC7 = Teclado;
    abrir();
    mascara("Cd_Cmc7").setFocus();
    EXPECT_EQ(tela->Serial(), nullptr);
    QTest::keyClicks(&mascara("Cd_Cmc7"), QStringLiteral("00102346"));
    EXPECT_EQ(tela->valorCmc7(), QStringLiteral("00102346"));
}

}  // namespace

namespace {

// Line faults and digits that find no field only reach the log.
TEST_F(LeitorSerial, FalhasDaLinhaEDigitosSemCampoSoNoLog)
{
    abrir();
    ASSERT_NE(tela->Serial(), nullptr);
    emit tela->Serial()->FalhaDaLinha(QStringLiteral("Framing error"));
    EXPECT_EQ(registrosNoLog(), 1);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(" Leitura entrada Com")));
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("ConsultaCheque.MSComm_OnComm")));

    botao("cmdNova").setFocus();
    emit tela->Serial()->Recebido(QStringLiteral("<123>"));

    EXPECT_EQ(registrosNoLog(), 2);
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(tela->valorCmc7(), QString());
}

}  // namespace
