#include "BOConsultaCheckCheckTCP.h"
#include "BOConsultaCheque.h"
#include "BOConsultaDataChequeDtcDll.h"
#include "BOSistema.h"
#include "ComponentesDeChequeRoteirizados.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "RegistroAplicacao.h"
#include "RelogioFalso.h"
#include "VOConsultaCheque.h"
#include "VOSistema.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

namespace {

const QString cmc7 = QStringLiteral("001023460180045675300123456782");
const QString cpfEmitente = QStringLiteral("12345678909");
const QString cpfTerceiro = QStringLiteral("11144477735");

// An answer of INTDTC: the given characters at their positions (from 1),
// dots elsewhere, as long as the last position given.
QString respostaIntDtc(std::initializer_list<std::pair<int, const char*>> posicoes)
{
    QString texto;
    for (const auto& [posicao, valor] : posicoes) {
        const QString v = QString::fromLatin1(valor);
        if (texto.size() < posicao - 1 + v.size())
            texto = texto.leftJustified(posicao - 1 + v.size(), u'.');
        texto.replace(posicao - 1, v.size(), v);
    }
    return texto;
}

class BaseDeCheques : public ::testing::Test {
protected:
    BaseDeCheques()
    {
        provedor.setObBOSistema(&sistema);
        provedor.Ds_CaminhoIntDtcMdb = QStringLiteral("/compartilhada\\DataCheq\\Dtc.Mdb");
    }

    RelogioFalso relogio;
    BOSistema sistema;
    BOConsultaCheque consulta;
    BOConsultaDataChequeDtcDll provedor;
};

struct RespostaLocal {
    const char* nome;
    QString resposta;
    bool liberado;
    int32_t autorizacao;
    bool furtado;
    bool devolvidos;
    const char* texto;
};

class RespostasDaBaseLocal : public BaseDeCheques, public ::testing::WithParamInterface<RespostaLocal> {};

TEST_P(RespostasDaBaseLocal, PosicoesDaRespostaDecidem)
{
    const RespostaLocal& r = GetParam();
    IntDtcRoteirizado intdtc;
    intdtc.respostas = {r.resposta};
    provedor.Ic_RestricoesCCF = provedor.Ic_ChequeFurtado = true;
    EXPECT_TRUE(provedor.Consultar(sistema, consulta, QStringLiteral("123.456.789-09")));
    EXPECT_EQ(intdtc.diario, QStringList({QStringLiteral("Banco /compartilhada\\DataCheq\\Dtc.Mdb"),
                                          QStringLiteral("VALIDA 12345678909")}));
    EXPECT_EQ(provedor.Ic_Liberado, r.liberado);
    EXPECT_EQ(provedor.No_Autorizacao, r.autorizacao);
    EXPECT_EQ(provedor.Ic_ChequeFurtado, r.furtado);
    EXPECT_TRUE(provedor.Ds_ChequeFurtado.isEmpty());
    EXPECT_EQ(provedor.Ic_RestricoesCCF, r.devolvidos);
    EXPECT_EQ(provedor.Ds_RestricoesCCF, QString::fromLatin1(r.texto));
    EXPECT_EQ(provedor.Ds_RetornoPesquisa(), r.resposta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostasDaBaseLocal,
    ::testing::Values(
        RespostaLocal{"Liberado", respostaIntDtc({{16, "N"}, {17, "000123"}, {42, "S"}, {43, "C"}}), true, 123, false,
                      false, "NADA CONSTA,AUT:123"},
        RespostaLocal{"FurtadoComDevolvidos", respostaIntDtc({{16, "S"}, {42, "S"}, {43, "B"}}), false, 0, true, true,
                      "POSSUI ENTRE 2 E 10 CHs DEVOLVIDOS"},
        RespostaLocal{"UmDevolvido", respostaIntDtc({{16, "S"}, {43, "A"}}), false, 0, false, true,
                      "POSSUI 1 CH DEVOLVIDO"},
        RespostaLocal{"MaisDeDez", respostaIntDtc({{16, "S"}, {43, "C"}}), false, 0, false, true,
                      "POSSUI MAIS QUE 10 CHs DEVOLVIDOS"},
        RespostaLocal{"NenhumDevolvido", respostaIntDtc({{16, "S"}, {43, "N"}}), false, 0, false, false,
                      "NaO POSSUI CHs DEVOLVIDOS"},
        RespostaLocal{"CurtaSemPosicoes", QStringLiteral("S1234"), false, 0, false, false, ""},
        RespostaLocal{"MinusculasNaoContam", respostaIntDtc({{1, "n"}, {16, "n"}, {43, "a"}}), false, 0, false, false,
                      ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BaseDeCheques, RespostaVaziaOuDeFalhaEErroComResultadoZerado)
{
    for (const QString& resposta : {QString(), QStringLiteral("NAO ACHOU O BANCO")}) {
        IntDtcRoteirizado intdtc;
        intdtc.respostas = {resposta};
        provedor.Ic_Liberado = true;
        const Erro e = teste::erroDe([&] { provedor.Consultar(sistema, consulta, cpfEmitente); });
        EXPECT_EQ(e.numero(), ErroNumero::hr(0x80040268));
        EXPECT_EQ(e.descricao(), QStringLiteral("Erro na consulta do cheque Erro retornado IntDtc.dll:") + resposta);
        EXPECT_TRUE(e.fonte().contains(QStringLiteral("BOConsultaDataChequeDtcDll.Ds_RetornoPesquisa")));
        EXPECT_FALSE(provedor.Ic_Liberado);
    }
}

TEST_F(BaseDeCheques, SemOComponenteInstaladoFalhaNoPrimeiroUso)
{
    const Erro e = teste::erroDe([&] { provedor.Consultar(sistema, consulta, cpfEmitente); });
    EXPECT_EQ(e.numero(), 429);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("INTDTC")));
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("não está instalado")));
}

// The Check-Check provider with its scripted client, on a cheque whose
// consultation products are on record (so no customer is read).
class CheckCheck : public ::testing::Test {
protected:
    CheckCheck()
    {
        QDir().mkpath(pasta.caminho(QStringLiteral("CheckExpress/HTML")));
        VOSistema& s = sistema.ObVO();
        s.Ds_PathArquivos = pasta.caminho();
        s.Nm_ProvedorCheck1 = QStringLiteral("servidor.check");
        s.No_PortaSocket = 7000;
        s.Ds_Login = QStringLiteral("LOJA");
        s.Ds_Senha = QStringLiteral("SENHA");
        s.No_SerieConsultaCheque1 = QStringLiteral("S1");
        consulta.setObBOSistema(&sistema);
        VOConsultaCheque& vo = consulta.ObVO();
        vo.setCd_Cmc7(cmc7);
        vo.Vl_Cheque = Currency::deUnidades(12345600);
        vo.Cd_Tipo0 = Tp_PessoaFisica;
        vo.setCd_CgcCpf0(cpfEmitente);
        vo.No_DDD0 = 11;
        vo.No_Telefone0 = 32221234;
        vo.No_TipoConsulta0 = TipoConsultaCheque::CheckMaster;
        vo.Tp_Operacao = Tp_OperacaoChequeTerceiro;
        vo.Cd_Tipo1 = Tp_PessoaJuridica;
        vo.setCd_CgcCpf1(cpfTerceiro);
        cliente.resposta = QStringLiteral("NC1....ab%cd#e, alem do fim");
        cliente.fim = 14;
    }

    std::unique_ptr<BOConsultaCheckCheckTCP> criar()
    {
        auto p = std::make_unique<BOConsultaCheckCheckTCP>();
        p->setObBOSistema(&sistema);
        return p;
    }

    // The authorisation the service's answer earns: the first six characters
    // of the digest of the CMC7 and the document, upper-cased, each byte in
    // lower-case hex, a byte under 16 as "0" and its digit in upper case.
    static QString autorizacao(const QString& documento)
    {
        const QByteArray d =
            QCryptographicHash::hash((cmc7 + documento).toUpper().toLatin1(), QCryptographicHash::Md5);
        QString texto;
        for (unsigned char b : d)
            texto += b < 16 ? QStringLiteral("0") + QString::number(b, 16).toUpper() : QString::number(b, 16);
        return texto.left(6);
    }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio;
    CheckCheckRoteirizado cliente;
    BOSistema sistema;
    BOConsultaCheque consulta;
};

struct Pedido {
    const char* nome;
    bool doEmitente;
    TipoConsultaCheque produto;
    const char* pedido;
};

class PedidosCheckCheck : public CheckCheck, public ::testing::WithParamInterface<Pedido> {};

TEST_P(PedidosCheckCheck, ProdutoECamposDoPedido)
{
    const Pedido& p = GetParam();
    VOConsultaCheque& vo = consulta.ObVO();
    (p.doEmitente ? vo.No_TipoConsulta0 : vo.No_TipoConsulta1) = p.produto;
    auto provedor = criar();
    provedor->Consultar(sistema, consulta, p.doEmitente ? cpfEmitente : cpfTerceiro);
    EXPECT_TRUE(cliente.diario.contains(QString::fromUtf8(p.pedido).arg(cmc7))) << cliente.diario.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PedidosCheckCheck,
    ::testing::Values(
        Pedido{"EmitenteComProdutoDoRegistro", true, TipoConsultaCheque::CheckMaster,
               "CreateRequest 57: 12345678909|F|1234,56|%1|11||32221234|"},
        Pedido{"EmitenteCadastro", true, TipoConsultaCheque::CheckCadastro,
               "CreateRequest 5: 12345678909|F|11||||32221234|||"},
        Pedido{"TerceiroSemProdutoCheckCheck", false, TipoConsultaCheque::AntesCriacaoAtributoTipoConsultaCheque,
               "CreateRequest 55: 11144477735|J|1234,56|0||0|"},
        Pedido{"TerceiroMasterLite", false, TipoConsultaCheque::CheckMasterLite,
               "CreateRequest 86: 11144477735|J|1234,56|0||0|"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct Codigo {
    const char* nome;
    const char* resposta;
    bool liberado;
    bool restricoes;
    const char* texto;   // "%1": the authorisation
};

class CodigosCheckCheck : public CheckCheck, public ::testing::WithParamInterface<Codigo> {};

TEST_P(CodigosCheckCheck, CodigoDaRespostaDecide)
{
    const Codigo& c = GetParam();
    cliente.resposta = QString::fromLatin1(c.resposta);
    auto provedor = criar();
    QList<std::pair<QString, int16_t>> mensagens;
    QObject::connect(provedor.get(), &ProvedorConsultaCheque::MostrarMensagemTTL,
                     [&](const QString& texto, const QString&, int16_t segundos) { mensagens.append({texto, segundos}); });
    provedor->Consultar(sistema, consulta, cpfEmitente);
    EXPECT_EQ(provedor->Ic_Liberado, c.liberado);
    EXPECT_EQ(provedor->Ic_RestricoesCCF, c.restricoes);
    EXPECT_EQ(provedor->Ds_RestricoesCCF, QString::fromUtf8(c.texto).arg(autorizacao(cpfEmitente)));
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0], std::make_pair(QStringLiteral("Conexão realizada com sucesso"), int16_t(5)));
    EXPECT_EQ(mensagens[1], std::make_pair(QStringLiteral("Transação realizada com sucesso"), int16_t(2)));
    EXPECT_EQ(cliente.diario.last(), QStringLiteral("Disconnect"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodigosCheckCheck,
    ::testing::Values(Codigo{"NC0", "NC0....", false, true, "CONSTAM RESTRIÇÕES"},
                      Codigo{"NC1", "NC1....", true, false, "NADA CONSTA AUTORIZAÇÃO:%1"},
                      Codigo{"NC2", "NC2....", true, false,
                             "ATENÇÃO - CONSTAM INFORMAÇÕES COMPLEMENTARES NÃO RESTRITIVAS, AUTORIZAÇÃO:%1"},
                      Codigo{"MinusculaEErro", "nc1....", false, true, "Erro"},
                      Codigo{"Desconhecido", "", false, true, "Erro"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CheckCheck, ConfiguracoesDoServidorEProxy)
{
    RegistroAplicacao::SaveSetting(QStringLiteral("CheckCheck"), QStringLiteral("Configuracao"),
                                   QStringLiteral("EmailCliente"), QStringLiteral("loja@posto"));
    RegistroAplicacao::SaveSetting(QStringLiteral("CheckCheck"), QStringLiteral("Configuracao"),
                                   QStringLiteral("Historico"), QStringLiteral("3"));
    RegistroAplicacao::SaveSetting(QStringLiteral("CheckCheck"), QStringLiteral("Configuracao"),
                                   QStringLiteral("Proxy"), QStringLiteral("proxy.local"));
    RegistroAplicacao::SaveSetting(QStringLiteral("CheckCheck"), QStringLiteral("Configuracao"),
                                   QStringLiteral("PortaProxy"), QStringLiteral("3128"));
    criar()->Consultar(sistema, consulta, cpfEmitente);
    const QStringList esperado{QStringLiteral("ProvedorTCPIP=SERVIDOR.CHECK"), QStringLiteral("PortaTCPIP=7000"),
                               QStringLiteral("CodigoCliente=LOJA"),          QStringLiteral("SenhaCliente=SENHA"),
                               QStringLiteral("SerialCliente=S1"),            QStringLiteral("EmailCliente=loja@posto"),
                               QStringLiteral("Historico=3"),                 QStringLiteral("Detalhe="),
                               QStringLiteral("ProxyConfig proxy.local 3128  "),
                               QStringLiteral("NivelRetornoEstado=1"),        QStringLiteral("Criptografia=1"),
                               QStringLiteral("Connect")};
    const qsizetype inicio = cliente.diario.indexOf(esperado.first());
    ASSERT_GE(inicio, 0);
    EXPECT_EQ(cliente.diario.mid(inicio, esperado.size()), esperado);

    RegistroAplicacao::SaveSetting(QStringLiteral("CheckCheck"), QStringLiteral("Configuracao"),
                                   QStringLiteral("PortaProxy"), QStringLiteral("0"));
    cliente.diario.clear();
    criar()->Consultar(sistema, consulta, cpfEmitente);
    EXPECT_TRUE(cliente.diario.filter(QStringLiteral("ProxyConfig")).isEmpty());
}

TEST_F(CheckCheck, DetalheViraPaginaComNomeDeDigitos)
{
    consulta.ObVO().setCd_CgcCpf0(QStringLiteral("123.456.789-09"));
    criar()->Consultar(sistema, consulta, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("CheckExpress/HTML/12345678909-") + cmc7 + ".htm")),
              QByteArray("ab<BR>cd") + QByteArray(82, '-') + "e");
    cliente.fim = 7;
    criar()->Consultar(sistema, consulta, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("CheckExpress/HTML/12345678909-") + cmc7 + ".htm")),
              QByteArray());
}

TEST_F(CheckCheck, CadastroNaoLeOCodigoMasGravaAPagina)
{
    consulta.ObVO().No_TipoConsulta0 = TipoConsultaCheque::CheckCadastro;
    auto provedor = criar();
    provedor->Consultar(sistema, consulta, cpfEmitente);
    EXPECT_FALSE(provedor->Ic_Liberado);
    EXPECT_TRUE(provedor->Ds_RestricoesCCF.isEmpty());
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("CheckExpress/HTML/12345678909-") + cmc7 + ".htm")),
              QByteArray("ab<BR>cd") + QByteArray(82, '-') + "e");
}

TEST_F(CheckCheck, Erro4020AoConectarEIgnorado)
{
    cliente.conectarFalha4020 = true;
    auto provedor = criar();
    EXPECT_TRUE(provedor->Consultar(sistema, consulta, cpfEmitente));
    EXPECT_TRUE(provedor->Ic_Liberado);
}

struct FalhaCheckCheck {
    const char* nome;
    std::function<void(CheckCheckRoteirizado&)> preparar;
    const char* descricao;
};

class FalhasCheckCheck : public CheckCheck, public ::testing::WithParamInterface<FalhaCheckCheck> {};

TEST_P(FalhasCheckCheck, FalhaSemPaginaESemDesconectar)
{
    const FalhaCheckCheck& f = GetParam();
    f.preparar(cliente);
    auto provedor = criar();
    cliente.diario.clear();
    provedor->Ic_Liberado = true;
    const Erro e = teste::erroDe([&] { provedor->Consultar(sistema, consulta, cpfEmitente); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QString::fromUtf8(f.descricao));
    EXPECT_FALSE(cliente.diario.contains(QStringLiteral("Disconnect")));
    EXPECT_TRUE(QDir(pasta.caminho(QStringLiteral("CheckExpress/HTML"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhasCheckCheck,
    ::testing::Values(FalhaCheckCheck{"ConexaoRecusada", [](CheckCheckRoteirizado& c) { c.conectar = 0; },
                                      "Falha na conexão Check-Check"},
                      FalhaCheckCheck{"TransacaoRecusada", [](CheckCheckRoteirizado& c) { c.transacao = 0; },
                                      "Falha na transação Check-Check"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CheckCheck, SemServidorNaoCria)
{
    cliente.semServidor = true;
    const Erro e = teste::erroDe([&] { criar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro na criação do Objeto Servidor da consulta Check-Check"));
}

TEST(CheckCheckNaoInstalado, CriaEFalhaNoPrimeiroUso)
{
    RelogioFalso relogio;
    BOSistema sistema;
    BOConsultaCheque consulta;
    consulta.setObBOSistema(&sistema);
    consulta.ObVO().setCd_CgcCpf0(cpfEmitente);
    consulta.ObVO().No_TipoConsulta0 = TipoConsultaCheque::CheckCheck;
    BOConsultaCheckCheckTCP provedor;
    provedor.setObBOSistema(&sistema);
    const Erro e = teste::erroDe([&] { provedor.Consultar(sistema, consulta, cpfEmitente); });
    EXPECT_EQ(e.numero(), 429);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("Check-Check")));
}

}  // namespace
