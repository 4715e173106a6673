#include "BOAbastecimento.h"
#include "BOAutomacaoIMS02.h"
#include "BOBomba.h"
#include "BOCaixa.h"
#include "BOSistema.h"
#include "Data.h"
#include "ErroLancado.h"
#include "LinhaRoteirizada.h"
#include "RegistroIMS02DeTeste.h"
#include "RelogioFalso.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;
using Pedacos = QList<QByteArray>;

// The driver on an in-memory line whose far end answers every write with
// the same pieces, one per read.
class ProtocoloIMS02 : public ::testing::Test {
protected:
    ProtocoloIMS02()
    {
        auto l = std::make_unique<LinhaRoteirizada>();
        linha = l.get();
        driver = std::make_unique<BOAutomacaoIMS02>(std::move(l));
        driver->setObBOSistema(&sistema);
        QObject::connect(driver.get(), &AutomacaoDeBombas::MudouAndamento,
                         [this](const QString& t) { andamentos << t; });
        QObject::connect(driver.get(), &AutomacaoDeBombas::ChegouAbastecimento,
                         [this](BOAbastecimento& a) { chegou.push_back(a.ObVO()); });
        QObject::connect(driver.get(), &AutomacaoDeBombas::NaoTemAbastecimento, [this] { ++vazio; });
        QObject::connect(driver.get(), &AutomacaoDeBombas::MudouStatusBomba, [this] { ++mudou; });
    }

    void responder(const Pedacos& pedacos)
    {
        linha->aoEscrever = [pedacos](const QByteArray&) { return pedacos; };
    }

    RelogioFalso relogio{Data::civil(QDate(2026, 3, 7), QTime(9, 5, 59))};
    BOSistema sistema;
    LinhaRoteirizada* linha = nullptr;
    std::unique_ptr<BOAutomacaoIMS02> driver;
    QStringList andamentos;
    std::vector<VOAbastecimento> chegou;
    int vazio = 0;
    int mudou = 0;
};

// The box takes no commands: nothing is written, the port stays closed.
TEST_F(ProtocoloIMS02, ComandosNaoEnviamNadaENaoAbremAPorta)
{
    linha->setFalharAoAbrir(true);
    const QString bico = QStringLiteral("05");
    const Currency valor = Currency::deInteiro(5);
    BOBomba bomba;
    bomba.ObVO().No_UltEncerranteAutomacao = 12.5;
    EXPECT_TRUE(driver->BloquearBico(bico));
    EXPECT_TRUE(driver->PararBico(bico));
    EXPECT_TRUE(driver->LiberarBicoAbastecer(bico));
    EXPECT_TRUE(driver->AutorizarBicoAbastecer(bico));
    EXPECT_TRUE(driver->AutorizarBicoAbastecerComValor(bico, valor));
    EXPECT_TRUE(driver->AlterarPrecoBomba(bico, valor));
    EXPECT_TRUE(driver->LerEncerranteBombas());
    EXPECT_EQ(&driver->LerEncerranteBomba(bomba), &bomba);
    EXPECT_DOUBLE_EQ(bomba.ObVO().No_UltEncerranteAutomacao, 12.5);
    BOCaixa caixa;
    EXPECT_TRUE(driver->VerificarPerdaAbastecimento(caixa));
    EXPECT_EQ(linha->aberturas(), 0);
    EXPECT_TRUE(linha->escritos().isEmpty());
    EXPECT_EQ(andamentos.mid(0, 4), (QStringList{"Bloqueando bico", "", "Bloqueando bico", ""}));
    EXPECT_EQ(driver->De_Andamento(), QString());
}

TEST_F(ProtocoloIMS02, PedidosDaCaixa)
{
    responder({"(0)"});
    driver->LerAbastecimento();
    driver->LerAbastecimento(123);
    driver->LerAbastecimento(9999);
    EXPECT_EQ(andamentos.mid(0, 2), (QStringList{"Lendo abastecimento", ""}));
    const int leituras = linha->leituras();
    driver->IncrementarPonteiroAbastecimento();
    EXPECT_EQ(linha->leituras(), leituras);  // its answer is never read
    driver->AcertarRelogio();
    EXPECT_EQ(linha->escritos(), (Pedacos{"(&A)", "(&LR012315)", "(&LR9999A2)", "(&I)", "(&H070905)"}));
    EXPECT_EQ(vazio, 3);
    // Only the numbered request yields before reading.
    EXPECT_EQ(relogio.vezesQueCedeu(), 2);
    EXPECT_EQ(linha->aberturas(), 1);
}

// Each case ends within its bounded reads and hands nothing over.
TEST_F(ProtocoloIMS02, LeituraDeAbastecimentoSemResposta)
{
    const QByteArray registro = teste::RegistroIMS02.toLatin1();
    struct Caso {
        const char* nome;
        Pedacos pedacos;
        int leituras;
    };
    const Caso casos[] = {
        {"silencio", {}, 5},
        {"lixo", {"%$#@"}, 5},
        {"33 caracteres", {registro.left(32) + ")"}, 1},
        {"35 caracteres", {"(" + registro}, 1},
        {"partida demais", {registro.left(10), "", "", "", "", registro.mid(10)}, 5},
    };
    for (const Caso& c : casos) {
        responder(c.pedacos);
        const int antes = linha->leituras();
        EXPECT_NO_THROW(driver->LerAbastecimento()) << c.nome;
        EXPECT_EQ(linha->leituras() - antes, c.leituras) << c.nome;
    }
    EXPECT_TRUE(chegou.empty());
    EXPECT_EQ(vazio, 0);
    EXPECT_EQ(relogio.sonos().size(), 5u + 5u + 0u + 0u + 5u);
}

TEST_F(ProtocoloIMS02, RegistroComCheckErradoEntregueVazio)
{
    QString trocado = teste::RegistroIMS02;
    trocado.replace(31, 2, QStringLiteral("68"));
    responder({trocado.left(20).toLatin1(), trocado.mid(20).toLatin1()});
    driver->LerAbastecimento(5);
    EXPECT_EQ(linha->escritos(), Pedacos{"(&LR000505)"});
    ASSERT_EQ(chegou.size(), 1u);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QString());
    EXPECT_EQ(chegou[0].Cd_PessoaUsuaria, 0);
    EXPECT_EQ(chegou[0].Qt_LitrosAutomacao, 0.0);
    EXPECT_EQ(chegou[0].Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoPorNumero);
}

TEST_F(ProtocoloIMS02, StatusQueNaoChegaInteiroNaoTocaNasBombas)
{
    for (const Pedacos& pedacos : {Pedacos{}, Pedacos{"lixo"}, Pedacos{"(1302000)"}, Pedacos{"(1302", "", "", "", "", "00)"}})
    {
        responder(pedacos);
        EXPECT_NO_THROW(driver->ConsultarStatusBombas());
    }
    EXPECT_EQ(mudou, 0);
    EXPECT_EQ(linha->escritos(), (Pedacos{"(&S)", "(&S)", "(&S)", "(&S)"}));
}

TEST_F(ProtocoloIMS02, PortaQueNaoAbreSaiPelaCadeiaDoMembro)
{
    linha->setFalharAoAbrir(true);
    const Erro erro = erroDe([&] { driver->ConsultarStatusBombas(); });
    EXPECT_TRUE(erro.fonte().endsWith(QStringLiteral(" -> BOAutomacaoIMS02.ConsultarStatusBombas")));
    const Erro naLeitura = erroDe([&] { driver->LerAbastecimento(); });
    EXPECT_EQ(naLeitura.fonte(),
              QStringLiteral("LinhaRoteirizada.abrir -> BOAutomacaoIMS02.LerAbastecimento StringRetorno() , "));
}

}  // namespace
