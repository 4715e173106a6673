/*
 * Drives BOAutomacaoCBC04 over an in-memory line and checks the frames it writes, how many reads
 * it allows a reply, and how replies become results, errors or signals. A test sets the far end's
 * answer with responder(), calls the driver, then looks at the line's writes and reads, the fake
 * clock's sleeps and the values the signals left in the fixture. Because the line is shared by the
 * calls of a test, bytes left unread by one command can meet the next, and several tests rest on
 * that.
 */
#include "BOAbastecimento.h"
#include "BOAutomacaoCBC04.h"
#include "BOBomba.h"
#include "BOSistema.h"
#include "BOCaixa.h"
#include "Erro.h"
#include "Erros.h"
#include "ErroLancado.h"
#include "LinhaRoteirizada.h"
#include "QuadrosCBC04.h"
#include "RelogioFalso.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;
using Pedacos = QList<QByteArray>;

// hr() gives the signed 32-bit number that Erro::numero() returns, so these compare without a
// cast.
constexpr int32_t E8 = ErroNumero::hr(0x800405E8);
constexpr int32_t EB = ErroNumero::hr(0x800405EB);
constexpr int32_t CheckErrado = ErroNumero::hr(0x80040267);

// A good totaliser reply: 00123456 hundredths, its check value right.
QByteArray encerranteBom()
{
    const QString corpo = QStringLiteral("(000100123456");
    // Sixteen characters in all: the opening parenthesis, twelve digits, two check characters at
    // indexes 13 and 14, and the closing parenthesis.
    return (corpo + QuadrosCBC04::calcularCheck(corpo, 2, 12) + QLatin1Char(')')).toLatin1();
}

// The driver on an in-memory line whose far end answers every write with
// the same pieces, one per read.
class ProtocoloCBC04 : public ::testing::Test {
protected:
    ProtocoloCBC04()
    {
        // The raw pointer is taken before ownership moves to the driver; linha is therefore valid
        // only while driver lives.
        auto l = std::make_unique<LinhaRoteirizada>();
        linha = l.get();
        driver = std::make_unique<BOAutomacaoCBC04>(std::move(l));
        driver->setObBOSistema(&sistema);
        QObject::connect(driver.get(), &AutomacaoDeBombas::MudouAndamento,
                         [this](const QString& t) { andamentos << t; });
        // The record is copied into the vector, so the tests can inspect it after the signal's
        // argument is gone.
        QObject::connect(driver.get(), &AutomacaoDeBombas::ChegouAbastecimento,
                         [this](BOAbastecimento& a) { chegou.push_back(a.ObVO()); });
        QObject::connect(driver.get(), &AutomacaoDeBombas::NaoTemAbastecimento, [this] { ++vazio; });
    }

    void responder(const Pedacos& pedacos)
    {
        // The pieces are captured by value, so the answer outlives the caller's list and is given
        // afresh at every write.
        linha->aoEscrever = [pedacos](const QByteArray&) { return pedacos; };
    }

    // The totaliser of nozzle "05", or the error it fails with.
    std::optional<Erro> lerEncerrante()
    {
        bico.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("05"));
        try {
            driver->LerEncerranteBomba(bico);
            return std::nullopt;
        } catch (const Erro& e) {
            return e;
        }
    }

    RelogioFalso relogio;
    BOSistema sistema;
    BOBomba bico;
    LinhaRoteirizada* linha = nullptr;
    // Declared after sistema, so it is destroyed before the system object it was given.
    std::unique_ptr<BOAutomacaoCBC04> driver;
    QStringList andamentos;
    std::vector<VOAbastecimento> chegou;
    int vazio = 0;
};

// Each case ends within its bounded reads.
TEST_F(ProtocoloCBC04, ComandoDeBicoAceitaCincoCaracteresEmolduradosEmAteTresLeituras)
{
    struct Caso {
        Pedacos pedacos;
        bool aceito;
        int leituras;
    };
    // A closing parenthesis ends the reading, so a whole reply of the wrong length fails after one
    // read, while silence or unframed text uses up all three.
    const Caso casos[] = {
        {{"(M05)"}, true, 1},
        {{"", "", "(M05)"}, true, 3},
        {{"(M", "05)"}, true, 2},           // split over two reads, assembled
        {{}, false, 3},                     // silence
        {{"lixo"}, false, 3},               // garbage with no closing parenthesis
        {{"(M05xx)"}, false, 1},            // a whole reply of the wrong length
        {{"", "", "", "(M05)"}, false, 3},  // too late
    };
    for (const Caso& c : casos) {
        responder(c.pedacos);
        // The line counts reads over its whole life, so a row is judged by the difference.
        const int antes = linha->leituras();
        EXPECT_EQ(driver->AutorizarBicoAbastecer(QStringLiteral("05")), c.aceito) << c.pedacos.join('|').data();
        EXPECT_EQ(linha->leituras() - antes, c.leituras) << c.pedacos.join('|').data();
    }
    // One opening serves all the rows.
    EXPECT_EQ(linha->aberturas(), 1);
    // The last two characters are the low byte of the sum of the codes from "&" to "A", in
    // hexadecimal: 26+4D+30+35+41 is 119, so "19".
    EXPECT_EQ(linha->escritos().last(), QByteArray("(&M05A19)"));
    EXPECT_EQ(driver->De_Andamento(), QString());
}

TEST_F(ProtocoloCBC04, CadaComandoComSuaLetra)
{
    // These commands look at the frame and the length of the reply, not at its content.
    responder({"(xxx)"});
    EXPECT_TRUE(driver->LiberarBicoAbastecer(QStringLiteral("05")));
    EXPECT_TRUE(driver->BloquearBico(QStringLiteral("05")));
    EXPECT_TRUE(driver->PararBico(QStringLiteral("05")));
    // Only the letter and the check differ: with "L" the sum is 124 and the check "24".
    EXPECT_EQ(linha->escritos(), (Pedacos{"(&M05L24)", "(&M05B1A)", "(&M05S2B)"}));
}

TEST_F(ProtocoloCBC04, PresetSoComOEcoDoEndereco)
{
    struct Caso {
        Pedacos pedacos;
        bool aceito;
    };
    // Stricter than the other commands: the reply must begin with "(P" and repeat the address
    // asked for, though it may come in two pieces.
    const Caso casos[] = {{{"(P05)"}, true}, {{"(P06)"}, false}, {{"x(P05)"}, false}, {{"(P", "05)"}, true}};
    for (const Caso& c : casos) {
        responder(c.pedacos);
        EXPECT_EQ(driver->AutorizarBicoAbastecerComValor(QStringLiteral("05"), Currency::deInteiro(50)), c.aceito)
            << c.pedacos.join('|').data();
    }
    // 50 goes as six digits of cents, "005000". The sum from "&" on is 200 in hexadecimal, so the
    // check is "00".
    EXPECT_EQ(linha->escritos().first(), QByteArray("(&P0500500000)"));
}

TEST_F(ProtocoloCBC04, PrecoPausaUmSegundoEMeioSempreEAnunciaOsTextos)
{
    responder({"(U05)"});
    EXPECT_TRUE(driver->AlterarPrecoBomba(QStringLiteral("05"), Currency::deUnidades(24990)));
    // 24990 units are 2.499, sent in thousandths as "002499"; the sum is 218 in hexadecimal, so
    // the check is "18".
    EXPECT_EQ(linha->escritos().last(), QByteArray("(&U0500249918)"));
    EXPECT_EQ(relogio.sonos(), std::vector<int>{1500});
    EXPECT_EQ(andamentos, (QStringList{"Alterando preço de bomba", "Interpretando Chegada de abastecimento", ""}));

    responder({});
    EXPECT_FALSE(driver->AlterarPrecoBomba(QStringLiteral("05"), Currency::deUnidades(24990)));
    // The list keeps the first call's 1500. With no answer there are three sleeps of 500, one for
    // each read, and the closing 1500 comes on failure too.
    EXPECT_EQ(relogio.sonos(), (std::vector<int>{1500, 500, 500, 500, 1500}));
}

// A nozzle's request is cleared on a true answer: any framed five
// characters the box sends after the price frame give one, and nothing the
// line held before it.
TEST_F(ProtocoloCBC04, PrecoComQualquerRespostaDeCincoDepoisDoQuadro)
{
    struct Caso {
        const char* nome;
        QByteArray velho;  // already waiting in the receive buffer
        Pedacos pedacos;
        bool aceito;
    };
    // The rows with an old reply and a silent box show the buffer being emptied first: those bytes
    // would have been accepted as a confirmation.
    const Caso casos[] = {
        {"eco do preco", {}, {"(U05)"}, true},
        {"outra confirmacao da caixa", {}, {"(ABC)"}, true},
        {"confirmacao partida", {}, {"(A", "BC)"}, true},
        {"confirmacao na terceira leitura", {}, {"", "", "(ABC)"}, true},
        {"curta demais", {}, {"(AB)"}, false},
        {"longa demais", {}, {"(ABCD)"}, false},
        {"sem moldura", {}, {"xABCx"}, false},
        {"lixo", {}, {"\x01#@!"}, false},
        {"silencio", {}, {}, false},
        {"tarde demais", {}, {"", "", "", "(ABC)"}, false},
        {"resposta velha, caixa calada", "(ABC)", {}, false},
        {"eco velho, caixa calada", "(U05)", {}, false},
        {"resposta velha antes da confirmacao", "(M05)", {"(ABC)"}, true},
    };
    for (const Caso& c : casos) {
        responder(c.pedacos);
        // Must come before the command, to be the bytes the line already holds when the price
        // frame is written.
        linha->injetar(c.velho);
        EXPECT_EQ(driver->AlterarPrecoBomba(QStringLiteral("05"), Currency::deUnidades(24990)), c.aceito) << c.nome;
        EXPECT_EQ(linha->escritos().last(), QByteArray("(&U0500249918)")) << c.nome;
    }
}

// Whatever the line held before a command is not taken for its answer.
TEST_F(ProtocoloCBC04, RespostaVelhaNaoPassaPelaDoComando)
{
    struct Caso {
        const char* nome;
        QByteArray velho;
        std::function<bool()> comando;
    };
    const QString bico = QStringLiteral("05");
    // Each old reply is one its command would accept if it arrived after the frame.
    const Caso casos[] = {
        {"autorizar", "(M05)", [&] { return driver->AutorizarBicoAbastecer(bico); }},
        {"bloquear", "(M05)", [&] { return driver->BloquearBico(bico); }},
        {"preset", "(P05)", [&] { return driver->AutorizarBicoAbastecerComValor(bico, Currency::deInteiro(50)); }},
        {"preco", "(U05)", [&] { return driver->AlterarPrecoBomba(bico, Currency::deInteiro(5)); }},
    };
    for (const Caso& c : casos) {
        // With the far end silent, a true result could come only from the old bytes.
        responder({});
        linha->injetar(c.velho);
        EXPECT_FALSE(c.comando()) << c.nome;
    }
}

TEST_F(ProtocoloCBC04, PrecoSemEnderecoOuNaoPositivoRecusadoAntesDaPorta)
{
    // Address and price are both unusable here, and the message is about the address, so that is
    // checked first.
    const Erro semEndereco = erroDe([&] { driver->AlterarPrecoBomba({}, Currency()); });
    EXPECT_EQ(semEndereco.numero(), ErroNumero::Validacao);
    EXPECT_EQ(semEndereco.descricao(),
              QStringLiteral("Para alterar o preço de venda é obrigatório informar o endereço lógico"));
    EXPECT_EQ(semEndereco.fonte(),
              QStringLiteral("BOAutomacaoCBC04.AlterarPrecoBomba -> BOAutomacaoCBC04.AlterarPrecoBomba"));
    const Erro semPreco = erroDe([&] { driver->AlterarPrecoBomba(QStringLiteral("05"), -Currency::deInteiro(1)); });
    EXPECT_EQ(semPreco.descricao(),
              QStringLiteral("Para alterar o preço de venda é obrigatório informar valor maior que zero"));
    // Both refusals come before the port is opened, so the line sees neither an opening nor a
    // write.
    EXPECT_EQ(linha->aberturas(), 0);
    EXPECT_TRUE(linha->escritos().isEmpty());
}

TEST_F(ProtocoloCBC04, RelogioComDiaHoraEMinutoSemCheck)
{
    relogio.definir(Data::civil(QDate(2026, 3, 7), QTime(9, 5, 30)));
    responder({});
    driver->AcertarRelogio();
    // Day 07, hour 09, minute 05; the 30 seconds are dropped.
    EXPECT_EQ(linha->escritos(), Pedacos{"(&H070905)"});
    // The reply is waited for in three reads, but its absence raises no error.
    EXPECT_EQ(linha->leituras(), 3);
}

TEST_F(ProtocoloCBC04, EncerranteLidoNoRegistroDoBico)
{
    responder({encerranteBom().left(9), encerranteBom().mid(9)});  // split, assembled
    EXPECT_FALSE(lerEncerrante());
    // 123456 hundredths are 1234.56.
    EXPECT_DOUBLE_EQ(bico.ObVO().No_UltEncerranteAutomacao, 1234.56);
    EXPECT_EQ(bico.ObVO().Hr_UltimaConferenciaEncerrante, relogio.agoraEmSegundos());
    EXPECT_EQ(linha->escritos(), Pedacos{"(&T05L2B)"});
    EXPECT_EQ(relogio.vezesQueCedeu(), 2);  // a yield before each read
}

TEST_F(ProtocoloCBC04, EncerranteQueFalhaTerminaNasLeiturasComOErroDaResposta)
{
    QByteArray checkErrado = encerranteBom();
    // Index 13 is the first check character; swapping it for another digit keeps the length right
    // and makes only the check wrong.
    checkErrado[13] = checkErrado[13] == '0' ? '1' : '0';
    struct Caso {
        const char* nome;
        Pedacos pedacos;
        int32_t erro;
        int leituras;
    };
    // Ten reads is the limit. A framed reply ends the reading at once, whether it is an error
    // code, has a wrong check or has a wrong length; silence, unframed text and wrong length share
    // the same error.
    const Caso casos[] = {
        {"silencio", {}, E8, 10},
        {"lixo", {"garbage"}, E8, 10},
        {"T?t cedo", {"(T?t)"}, EB, 1},
        {"T?t na decima", {"", "", "", "", "", "", "", "", "", "(T?t)"}, EB, 10},
        {"T?b", {"(T?b)"}, ErroNumero::hr(0x800405E9), 1},
        {"T?m", {"(T?m)"}, ErroNumero::hr(0x800405EA), 1},
        {"T?r", {"(T?r)"}, ErroNumero::hr(0x800405EC), 1},
        {"check errado", {checkErrado}, CheckErrado, 1},
        {"tamanho errado", {"(0001234)"}, E8, 1},
    };
    for (const Caso& c : casos) {
        // A marker value: a failed reading must leave the record's totaliser as it was.
        bico.ObVO().No_UltEncerranteAutomacao = 7.0;
        responder(c.pedacos);
        const int antes = linha->leituras();
        const std::optional<Erro> erro = lerEncerrante();
        ASSERT_TRUE(erro) << c.nome;
        EXPECT_EQ(erro->numero(), c.erro) << c.nome;
        EXPECT_EQ(erro->descricao(), Erros::RetornaDescricaoErro(c.erro)) << c.nome;
        EXPECT_EQ(erro->fonte(),
                  QStringLiteral(" -> BOAutomacaoCBC04.LerEncerranteBomba,  -> BOAutomacaoCBC04.LerEncerranteBomba"))
            << c.nome;
        EXPECT_EQ(linha->leituras() - antes, c.leituras) << c.nome;
        EXPECT_DOUBLE_EQ(bico.ObVO().No_UltEncerranteAutomacao, 7.0) << c.nome;
    }
}

// The box's answer to "(&I)" is never read: it stays in front of the next
// reply until a request that empties the buffer.
TEST_F(ProtocoloCBC04, BytesSoltosDepoisDoPonteiro)
{
    // The answer depends on the request, so that the reply to the pointer command differs from the
    // one the next request expects.
    linha->aoEscrever = [](const QByteArray& pedido) {
        if (pedido == "(&I)")
            return Pedacos{"(I)"};
        if (pedido == "(&A)")
            return Pedacos{"(0)"};
        return Pedacos{encerranteBom()};
    };
    driver->IncrementarPonteiroAbastecimento();
    EXPECT_EQ(linha->leituras(), 0);
    const std::optional<Erro> erro = lerEncerrante();
    ASSERT_TRUE(erro);
    // The totaliser request does not empty the buffer, so the waiting "(I)" spoils its reply.
    EXPECT_EQ(erro->numero(), E8);

    driver->IncrementarPonteiroAbastecimento();
    // This request does empty the buffer. The box's "(0)" is reported as no refuelling, and the
    // totaliser read after it succeeds.
    driver->LerAbastecimento();
    EXPECT_EQ(vazio, 1);
    EXPECT_FALSE(lerEncerrante());
}

// A nozzle row's address is never one character (its record pads it), so
// the short address reaches only the commands.
TEST_F(ProtocoloCBC04, EnderecoDeUmCaractereFalhaSemEscrever)
{
    // The failure arises while the check value is being calculated, before the frame can be
    // written, as the source chain shows.
    const Erro erro = erroDe([&] { driver->AutorizarBicoAbastecer(QStringLiteral("5")); });
    EXPECT_EQ(erro.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_TRUE(erro.fonte().endsWith(QStringLiteral(
        "BOAutomacaoCBC04.CalcularCheck -> BOAutomacaoCBC04.CalcularCheck -> BOAutomacaoCBC04.AutorizarBicoAbastecer")))
        << erro.fonte().toStdString();
    // Wrapping them as functions without a result lets commands of different return types share
    // one list.
    for (const auto& comando : std::initializer_list<std::function<void()>>{
             [&] { driver->PararBico(QStringLiteral("5")); },
             [&] { driver->AutorizarBicoAbastecerComValor(QStringLiteral("5"), Currency::deInteiro(1)); },
             [&] { driver->AlterarPrecoBomba(QStringLiteral("5"), Currency::deInteiro(1)); }})
        EXPECT_EQ(erroDe(comando).numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_TRUE(linha->escritos().isEmpty());
}

TEST_F(ProtocoloCBC04, LeituraDeAbastecimentoSemResposta)
{
    struct Caso {
        const char* nome;
        Pedacos pedacos;
        int leituras;
    };
    // Five reads is the limit here. In the last row the closing piece would be the sixth, so it is
    // never reached.
    const Caso casos[] = {
        {"silencio", {}, 5},
        {"lixo", {"%$#@"}, 5},
        {"curta", {"(0123)"}, 1},
        {"partida demais", {"(0025", "", "", "", "", "0000041759993A)"}, 5},
    };
    for (const Caso& c : casos) {
        responder(c.pedacos);
        const int antes = linha->leituras();
        EXPECT_NO_THROW(driver->LerAbastecimento()) << c.nome;
        EXPECT_EQ(linha->leituras() - antes, c.leituras) << c.nome;
    }
    EXPECT_TRUE(chegou.empty());
    // Neither signal is raised: silence is not the same as the box answering that it has no
    // refuelling.
    EXPECT_EQ(vazio, 0);
}

TEST_F(ProtocoloCBC04, RegistroComCheckErradoEntregueVazio)
{
    // The record comes in two pieces and is whole in length, but its check value is wrong.
    responder({"(00250000041759993A007805161345000234000234", "5678009C)"});
    driver->LerAbastecimento(7);
    // Record 7 goes as "0007"; the sum is 18B in hexadecimal, so the check is "8B".
    EXPECT_EQ(linha->escritos(), Pedacos{"(&LR00078B)"});
    EXPECT_EQ(relogio.vezesQueCedeu(), 1);
    // The signal still comes, with address, user and total empty; only the mark that the record
    // was asked for by number is filled in.
    ASSERT_EQ(chegou.size(), 1u);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QString());
    EXPECT_EQ(chegou[0].Cd_PessoaUsuaria, 0);
    EXPECT_EQ(chegou[0].Vl_Total, Currency());
    EXPECT_EQ(chegou[0].Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoPorNumero);
}

TEST_F(ProtocoloCBC04, PortaQueNaoAbreSaiPelaCadeiaDoMembro)
{
    linha->setFalharAoAbrir(true);
    const Erro erro = erroDe([&] { driver->ConsultarStatusBombas(); });
    EXPECT_EQ(erro.numero(), 8002);
    EXPECT_TRUE(erro.fonte().endsWith(QStringLiteral(" -> BOAutomacaoCBC04.ConsultarStatusBombas")));
    // This member puts its own text in the source instead of the chain the others use.
    const Erro naLeitura = erroDe([&] { driver->LerAbastecimento(); });
    EXPECT_EQ(naLeitura.fonte(),
              QStringLiteral("LinhaRoteirizada.abrir -> BOAutomacaoCBC04.LerAbastecimento StringRetorno() , "));
    BOCaixa caixa;
    // Here the port's failure is not passed on: the caller just gets false.
    EXPECT_FALSE(driver->VerificarPerdaAbastecimento(caixa));
}

}  // namespace
