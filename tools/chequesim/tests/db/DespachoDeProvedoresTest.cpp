/*
 * Follows the release decision from the settings to the provider and back to the cheque's result
 * text and flags. A test registers the clients, picks the primary and secondary setting, fills in
 * the cheque and scripts the provider's answer; LiberarRecebimentoCheque then does the rest. What
 * was asked is read from the logs of the simulated service or the scripted components, and the
 * outcome from the consultation's value object.
 */
#include "../../../../business/devices/tests/ComponentesDeChequeRoteirizados.h"
#include "../../../../business/tests/db/ChequesDeClientes.h"

#include "BOEmpresaUsuaria.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"
#include "ProvedorConsultaCheque.h"
#include "SimuladorConsultaCheque.h"
#include "VOSistema.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using S = SimuladorConsultaCheque;
using P = ChequesDeClientes::Perfil;

// The release decision choosing, preparing and asking the provider of its
// setting: CheckExpress against the simulated service, the local database
// and Check-Check through their scripted components.
class DespachoDeProvedores : public ChequesDeClientes {
protected:
    // The base goes first, since the settings below are laid over what it prepares.
    void preparar() override
    {
        ChequesDeClientes::preparar();
        // A folder of its own, so that the paths handed to the providers can be recognised as
        // coming from Ds_PathArquivos.
        compartilhada = pasta.caminho(QStringLiteral("compartilhada"));
        QDir().mkpath(compartilhada + QStringLiteral("/CheckExpress/HTML"));
        VOSistema& s = sistema.ObVO();
        s.Ds_PathArquivos = compartilhada;
        s.No_IP = QStringLiteral("127.0.0.1");
        s.No_PortaSocket = static_cast<int16_t>(servico.porta());
        s.Qt_TimeOut = 2;
        s.Ds_Login = QStringLiteral("LOJA1");
        s.Ds_Senha = QStringLiteral("SEGREDO");
        s.No_SerieVolumeC = QStringLiteral("987");
        // The limit for an issuer who is not a registered client; it comes back in the result text
        // as 1.000,00.
        sistema.ObBOEmpresaUsuaria().ObVO().Vl_PadraoLimiteCreditoCliente = dinheiro("1000");
        consulta.setObBOSistema(&sistema);
        QObject::connect(&consulta, &BOConsultaCheque::MostrarMensagemTTL,
                         [this](const QString& texto, const QString&, int16_t) { mensagens << texto; });
        relogio.aoCeder = [this] { relogio.avancar(passoMs); };
    }

    // In these tests 4 stands for the local database, 5 for CheckExpress, 6 for Check-Check and 0
    // for no provider. The order passed to LiberarRecebimentoCheque decides which of the two
    // settings is used.
    void ajustes(int primario, int secundario)
    {
        sistema.ObVO().Tp_ConsultaCredCliente = static_cast<uint8_t>(primario);
        sistema.ObVO().Tp_ConsultaCredCliente2 = static_cast<uint8_t>(secundario);
    }

    // The serial is filled to 30 characters, here 3 and 27 spaces, so the header keeps its 51
    // characters.
    static QByteArray cabecalho() { return QByteArray("CEHI 000LOJA10SEGREDO987") + QByteArray(27, ' '); }
    // The type is 120 for an issuer who is a registered client, 130 for one who is not and 110 for
    // the third party.
    static QByteArray camposFixos(const char* tipo)
    {
        return QByteArray("##H01CE01##H02001.00.02##H03000000##H04000000##H05") + tipo;
    }
    static QByteArray fim() { return "##H21127.0.0.1##H220##H240\r"; }
    // The CMC7 goes in twice. H17 holds the value in cents in 15 digits, so 500 is 50000 with
    // zeros before it, and H18 the due date as day, month, year.
    static QByteArray chequeNoPedido()
    {
        return "##H15" + cmc7.toLatin1() + "##H16" + cmc7.toLatin1() + "##H17000000000050000##H1805032024";
    }

    const P sempre{.sempreConsultar = 1};
    const P sempreTerceiro{.sempreConsultar = 1, .terceiro = 1};
    QString compartilhada;
    qint64 passoMs = 10;
    QStringList mensagens;
    SimuladorConsultaCheque servico;
    IntDtcRoteirizado intdtc;
    CheckCheckRoteirizado checkCheck;
};

struct Pedido {
    const char* nome;
    bool registrado;
    int primario, secundario;
    OrdemObjetoConsultaCheque ordem;
};

class PedidoDoEmitente : public DespachoDeProvedores, public ::testing::WithParamInterface<Pedido> {};

// The same cheque of 500 through either setting. An unregistered issuer changes three things: the
// type, the telephone added in H19 and H20, and the limit in the result text.
TEST_P(PedidoDoEmitente, CheckExpressDoAjusteEscolhido)
{
    const Pedido& p = GetParam();
    if (p.registrado)
        clienteDeCheque(10, cpf, sempre);
    ajustes(p.primario, p.secundario);
    preencher(consulta.ObVO(), "500", 0, false);
    servico.roteirizar(S::texto(S::liberado(QStringLiteral("4711"), {}, {}, {})));

    EXPECT_TRUE(consulta.LiberarRecebimentoCheque(sistema, p.ordem));
    ASSERT_EQ(servico.pedidos().size(), 1);
    const QByteArray pedido = p.registrado
                                  ? cabecalho() + camposFixos("120") + "##H06F##H0712345678909" + chequeNoPedido() + fim()
                                  : cabecalho() + camposFixos("130") + "##H06F##H0712345678909" + chequeNoPedido()
                                        + "##H1911##H2032221234" + fim();
    EXPECT_EQ(servico.pedidos().first(), pedido);
    // The provider gets this path with backslashes, although the folder was made with forward
    // slashes, so the comparison is of text and not of folders.
    EXPECT_EQ(consulta.ObProvedorConsulta().Ds_CaminhoIntDtcMdb, compartilhada + QStringLiteral("\\CheckExpress\\HTML"));
    const QString limite = p.registrado ? QStringLiteral("S/LIMITE.") : QStringLiteral("LIM.DISP.(1.000,00 FORA O CH).");
    EXPECT_EQ(consulta.ObVO().Nm_ResConsulta0(), QStringLiteral("NADA CONSTA, AUT.:4711.") + limite);
    EXPECT_TRUE(consulta.ObVO().Fl_ReceberCheque);
    EXPECT_TRUE(consulta.ObVO().Fl_Consultado);
}

INSTANTIATE_TEST_SUITE_P(Casos, PedidoDoEmitente,
                         ::testing::Values(Pedido{"ExpressPeloPrimario", true, 5, 0, ObjetoPrimario},
                                           Pedido{"PlusPeloSecundario", false, 0, 5, ObjetoSecundario}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The answers are used in the order they were scripted: the first for the issuer, the second for
// the third party. The issuer's own answer is a release, yet both texts end in NÃO AUTORIZADO,
// because one refusal refuses the cheque.
TEST_F(DespachoDeProvedores, ChequeDeTerceiroConsultaOsDoisNoMesmoProvedor)
{
    clienteDeCheque(10, cnpj, P{.sempreConsultar = 1});
    clienteDeCheque(20, outroCpf, sempreTerceiro);
    ajustes(5, 0);
    preencher(consulta.ObVO(), "500", 0, true);
    servico.roteirizar(S::texto(S::liberado(QStringLiteral("1"), {}, {}, {})));
    servico.roteirizar(S::texto(S::restricoes("N", "S", "X")));

    EXPECT_FALSE(consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario));
    ASSERT_EQ(servico.pedidos().size(), 2);
    EXPECT_EQ(servico.pedidos()[0],
              cabecalho() + camposFixos("120") + "##H06J##H0711222333000181" + chequeNoPedido() + fim());
    EXPECT_EQ(servico.pedidos()[1], cabecalho() + camposFixos("110") + "##H06F##H0711144477735" + fim());
    EXPECT_EQ(consulta.ObVO().Nm_ResConsulta0(), QStringLiteral("NADA CONSTA, AUT.:1.(NÃO AUTORIZADO)"));
    EXPECT_EQ(consulta.ObVO().Nm_ResConsulta1, QStringLiteral("RESTRICOES OBJETIVASX. (NÃO AUTORIZADO)"));
    EXPECT_FALSE(consulta.ObVO().Fl_ReceberCheque);
}

// The error passes through the decision to the caller, and each method on the way adds its name to
// the source. Neither flag may be set, or an unanswered cheque would count as consulted.
TEST_F(DespachoDeProvedores, ServicoQueNaoRespondeDeixaOChequeNaoRecebivel)
{
    clienteDeCheque(10, cpf, sempre);
    ajustes(5, 0);
    sistema.ObVO().Qt_TimeOut = 1;
    passoMs = 500;
    preencher(consulta.ObVO(), "500", 0, false);
    servico.roteirizar(S::silencio());

    const Erro e = teste::erroDe([&] { consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x800405F5));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOConsultaCheque.ConsultarCheque -> "
                                                  "BOConsultaCheque.LiberarRecebimentoCheque")))
        << e.fonte().toStdString();
    EXPECT_FALSE(consulta.ObVO().Fl_ReceberCheque);
    EXPECT_FALSE(consulta.ObVO().Fl_Consultado);
}

// The primary setting 0 creates no provider, and the secondary 5 does not stand in for it: the
// service gets no request. The local database is asked instead, with an empty path because nothing
// prepared it.
TEST_F(DespachoDeProvedores, AjusteQueNaoCriaPerguntaAoProvedorQueJaTinha)
{
    clienteDeCheque(10, cpf, sempre);
    ajustes(0, 5);
    preencher(consulta.ObVO(), "500", 0, false);
    // The N is character 16 of the answer, after the S and its 14 dots, and the digits after it
    // are the authorisation: 000042 is shown as 42.
    intdtc.respostas = {QStringLiteral("S").leftJustified(15, u'.') + QStringLiteral("N000042")};

    EXPECT_TRUE(consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario));
    EXPECT_TRUE(servico.pedidos().isEmpty());
    EXPECT_EQ(intdtc.diario, QStringList({QStringLiteral("Banco "), QStringLiteral("VALIDA 12345678909")}));
    EXPECT_EQ(consulta.ObVO().Nm_ResConsulta0(), QStringLiteral("NADA CONSTA,AUT:42.S/LIMITE."));
}

// The primary 5 is passed over when the secondary is asked for. Setting 4 also hands the database
// its path, built from Ds_PathArquivos.
TEST_F(DespachoDeProvedores, BaseLocalPeloSecundarioRecebeOCaminhoDoBanco)
{
    clienteDeCheque(10, cpf, sempre);
    ajustes(5, 4);
    preencher(consulta.ObVO(), "500", 0, false);
    // Here the letter that decides is character 43, after the S and 41 dots; B gives the text for
    // 2 to 10 returned cheques and no release.
    intdtc.respostas = {QStringLiteral("S").leftJustified(42, u'.') + QStringLiteral("B")};

    EXPECT_FALSE(consulta.LiberarRecebimentoCheque(sistema, ObjetoSecundario));
    EXPECT_EQ(intdtc.diario.value(0), QStringLiteral("Banco ") + compartilhada + QStringLiteral("\\DataCheq\\Dtc.Mdb"));
    EXPECT_EQ(consulta.ObVO().Nm_ResConsulta0(), QStringLiteral("POSSUI ENTRE 2 E 10 CHS DEVOLVIDOS.(NÃO AUTORIZADO)"));
}

// Unlike the case with 0 and 5, two zeros leave even the local database unasked, although the
// client's profile demands a consultation. The cheque is released on local data alone.
TEST_F(DespachoDeProvedores, SemAjusteNenhumProvedorEChamado)
{
    clienteDeCheque(10, cpf, sempre);
    ajustes(0, 0);
    preencher(consulta.ObVO(), "500", 0, false);

    EXPECT_TRUE(consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario));
    EXPECT_TRUE(servico.pedidos().isEmpty());
    EXPECT_TRUE(intdtc.diario.isEmpty());
    EXPECT_EQ(consulta.ObVO().Nm_ResConsulta0(), QStringLiteral("CONSULTA LOCAL.S/LIMITE."));
}

// Registration picks the product: 55 for a client, with the CMC7 field left empty, and 56 for
// others, with the CMC7 filled in.
struct ProdutoCheckCheck {
    const char* nome;
    bool registrado;
    const char* pedido;   // "%1": the CMC7 line
};

class CheckCheckPeloDespacho : public DespachoDeProvedores, public ::testing::WithParamInterface<ProdutoCheckCheck> {};

TEST_P(CheckCheckPeloDespacho, ProdutoPeloClienteEMensagensRepassadas)
{
    const ProdutoCheckCheck& p = GetParam();
    if (p.registrado)
        clienteDeCheque(10, cpf, sempre);
    ajustes(6, 0);
    preencher(consulta.ObVO(), "500", 0, false);
    checkCheck.resposta = QStringLiteral("NC1....");

    EXPECT_TRUE(consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario));
    // The log holds other entries too, so the request is looked for among them. For a pattern
    // without %1, arg returns the text unchanged.
    EXPECT_TRUE(checkCheck.diario.contains(QString::fromLatin1(p.pedido).arg(cmc7)))
        << checkCheck.diario.join(u'\n').toStdString();
    // Both messages must arrive through the consultation's own signal, once each and in this
    // order.
    EXPECT_EQ(mensagens, QStringList({QStringLiteral("Conexão realizada com sucesso"),
                                      QStringLiteral("Transação realizada com sucesso")}));
    EXPECT_TRUE(consulta.ObVO().Nm_ResConsulta0().startsWith(QStringLiteral("NADA CONSTA AUTORIZAÇÃO:")));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CheckCheckPeloDespacho,
    ::testing::Values(ProdutoCheckCheck{"ClienteCheckCheck", true, "CreateRequest 55: 12345678909|F|500|11||32221234|"},
                      ProdutoCheckCheck{"NaoClienteCheckPlus", false,
                                        "CreateRequest 56: 12345678909|F|500|%1|11||32221234|"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
