/*
 * Runs the CheckExpress and Serasa providers against a simulated service on a local socket and
 * pins the bytes they send, the verdict they draw from a reply, the pages they save and the errors
 * they raise. Each test gets a fresh fixture with the service, the settings, a filled cheque and a
 * fake clock. It scripts the answer first, since an exchange returns only with a reply or an
 * error, then compares the service's log of requests and the provider's fields. Time passes in
 * steps of the fake clock, so a deadline costs yields and not real seconds.
 */
#include "BOConsultaCheckExpressTCP.h"
#include "BOConsultaCheque.h"
#include "BOConsultaSerasaTCP.h"
#include "BOSistema.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "SimuladorConsultaCheque.h"
#include "SocketConsultaCheque.h"
#include "VOConsultaCheque.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using S = SimuladorConsultaCheque;

// The expected Serasa bytes repeat parts of these 30 digits in fields of their own: digits 1-3 are
// 001, 4-7 are 0234, 12-17 are the cheque number 004567 and 22-29 are 12345678.
const QString cmc7 = QStringLiteral("001023460180045675300123456782");
const QString cpfEmitente = QStringLiteral("12345678909");
const QString cpfTerceiro = QStringLiteral("11144477735");

// The CheckExpress and Serasa providers against the simulated service, on
// the fake clock, which each yield of a wait moves on by passoMs.
class ServicoDeCheque : public ::testing::Test {
protected:
    // Leaves settings and a cheque that both providers can send as they are. A test changes single
    // values afterwards, before its exchange, as sistema and consulta are handed over at each
    // Consultar.
    ServicoDeCheque()
    {
        QDir().mkpath(pasta.caminho(QStringLiteral("CheckExpress/HTML")));
        QDir().mkpath(pasta.caminho(QStringLiteral("Serasa/HTML")));
        VOSistema& s = sistema.ObVO();
        s.Ds_PathArquivos = pasta.caminho();
        s.No_IP = QStringLiteral("127.0.0.1");
        // The setting is a signed 16-bit number, so a port above 32767 is stored as a negative
        // one: 40000 becomes -25536, and only its 16 bits read as unsigned give the port back.
        s.No_PortaSocket = static_cast<int16_t>(servico.porta());
        // Counted in seconds of the fake clock, not of real time.
        s.Qt_TimeOut = 2;
        s.Ds_Login = QStringLiteral("LOJA1");
        s.Ds_Senha = QStringLiteral("SEGREDO");
        s.No_SerieVolumeC = QStringLiteral("-1234567");
        s.No_SerieConsultaCheque1 = QStringLiteral("AB12");
        consulta.setObBOSistema(&sistema);
        VOConsultaCheque& vo = consulta.ObVO();
        vo.setCd_Cmc7(cmc7);
        // Currency units are ten-thousandths: 12345600 is 1234.56, sent as 123456 cents.
        vo.Vl_Cheque = Currency::deUnidades(12345600);
        vo.Dt_Vencimento = Data::civil(QDate(2024, 3, 5));
        vo.Cd_Tipo0 = Tp_PessoaFisica;
        vo.setCd_CgcCpf0(cpfEmitente);
        vo.No_DDD0 = 11;
        vo.No_Telefone0 = 32221234;
        vo.Tp_Operacao = Tp_OperacaoChequeTerceiro;
        vo.Cd_Tipo1 = Tp_PessoaFisica;
        vo.setCd_CgcCpf1(cpfTerceiro);
        serasa.setObBOSistema(&sistema);
        checkExpress.setObBOSistema(&sistema);
        // passoMs is read through this at each yield, so a test can still change the step after
        // construction. Without the advance the clock would stand still and a wait for a silent
        // service would not reach its deadline.
        relogio.aoCeder = [this] { relogio.avancar(passoMs); };
    }

    // One Serasa exchange about the issuer.
    void consultarSerasa() { serasa.Consultar(sistema, consulta, cpfEmitente); }
    // One CheckExpress exchange about the third party (a Bacen request).
    void consultarCheckExpress() { checkExpress.Consultar(sistema, consulta, cpfTerceiro); }

    QByteArray pagina(const QString& pastaDoServico, const QString& nome) const
    {
        return teste::conteudo(pasta.caminho(pastaDoServico + QLatin1Char('/') + nome));
    }

    // Declared first, so destroyed last: the clock outlives the service and the providers below
    // it. It starts on the cheque's own due date.
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(10, 0))};
    qint64 passoMs = 10;
    teste::PastaDeProgramaTemporaria pasta;
    SimuladorConsultaCheque servico;
    BOSistema sistema;
    BOConsultaCheque consulta;
    BOConsultaSerasaTCP serasa;
    BOConsultaCheckExpressTCP checkExpress;
};

// Pins the whole Serasa request, so that a shift of one byte anywhere fails even where the
// parameterised cases below look at a single field.
TEST_F(ServicoDeCheque, PedidoSerasaByteAByte)
{
    servico.roteirizar(S::texto(S::liberado(QStringLiteral("1"), {}, {}, {})));
    consultarSerasa();
    ASSERT_EQ(servico.pedidos().size(), 1);
    // Login and password are filled with zeros on the left to 8 characters, and the serial AB12
    // with spaces on the right to 6. The cheque number goes out twice as 004567 followed by 7, and
    // the CMC7 twice as well. The value takes 15 digits in cents, the date is day, month, year,
    // and the X is byte 301.
    const QByteArray esperado = "RE01RX21VERSAO-02.00" "000LOJA1" "0SEGREDO" "12345678909" "AB12  " "1"
                                + QByteArray(34, ' ') + "##H06" "F" "000012345678909" "CH2" "001" "0234"
                                "000000012345678" "0045677" "0045677" + cmc7.toLatin1() + cmc7.toLatin1()
                                + "000000000123456" "05032024" "0011" "32221234" "000000000" + QByteArray(48, ' ')
                                + "X";
    EXPECT_EQ(servico.pedidos().first(), esperado);
    EXPECT_EQ(esperado.size(), 301);
}

// One change to the settings or the cheque, and the bytes expected at one place of the request.
// The total size is checked too, because a field of the wrong width would move everything after
// it.
struct CampoSerasa {
    const char* nome;
    std::function<void(VOSistema&, VOConsultaCheque&)> mudar;
    int posicao;   // from 1, as the request's layout counts
    const char* esperado;
    int tamanho;
};

class CamposDoPedidoSerasa : public ServicoDeCheque, public ::testing::WithParamInterface<CampoSerasa> {};

// The change is made before the exchange and lasts for one case only, as each case builds its own
// fixture. value(0) gives an empty request when none arrived, so the case then fails on the size
// instead of reading past the list.
TEST_P(CamposDoPedidoSerasa, CadaCampoNoSeuLugar)
{
    const CampoSerasa& c = GetParam();
    c.mudar(sistema.ObVO(), consulta.ObVO());
    servico.roteirizar(S::texto(S::liberado(QStringLiteral("1"), {}, {}, {})));
    consultarSerasa();
    const QByteArray pedido = servico.pedidos().value(0);
    EXPECT_EQ(pedido.size(), c.tamanho);
    EXPECT_EQ(pedido.mid(c.posicao - 1, qstrlen(c.esperado)), QByteArray(c.esperado));
    EXPECT_TRUE(pedido.endsWith('X'));
}

// Positions written as a sum add the 11 digits of the CPF that stands before them: 124 + 11 is
// byte 135. A CNPJ has 14 digits, which lengthens the request from 301 to 304 and moves ##H06 from
// byte 89 to 92.
INSTANTIATE_TEST_SUITE_P(
    Casos, CamposDoPedidoSerasa,
    ::testing::Values(
        CampoSerasa{"LoginCurtoComZeros", [](VOSistema& s, VOConsultaCheque&) { s.Ds_Login = QStringLiteral("ab"); },
                    21, "000000ab", 301},
        CampoSerasa{"LoginLongoCortado",
                    [](VOSistema& s, VOConsultaCheque&) { s.Ds_Login = QStringLiteral("ABCDEFGHIJ"); }, 21,
                    "ABCDEFGH0SEGREDO", 301},
        CampoSerasa{"CnpjDesloca",
                    [](VOSistema&, VOConsultaCheque& v) {
                        // The punctuation of the CNPJ below does not reach the request: 14 bare
                        // digits are expected, with the padded serial right after them.
                        v.Cd_Tipo0 = Tp_PessoaJuridica;
                        v.setCd_CgcCpf0(QStringLiteral("11.222.333/0001-81"));
                    },
                    37, "11222333000181AB12  1", 304},
        CampoSerasa{"CnpjH06", [](VOSistema&, VOConsultaCheque& v) { v.setCd_CgcCpf0(QStringLiteral("11222333000181")); },
                    92, "##H06F", 304},
        CampoSerasa{"PessoaIndefinidaJ", [](VOSistema&, VOConsultaCheque& v) { v.Cd_Tipo0 = Tp_PessoaNaoDefinida; },
                    89, "##H06J", 301},
        CampoSerasa{"NumeroComDigitoDuasVezes",
                    [](VOSistema&, VOConsultaCheque& v) {
                        // With the CMC7 emptied, the number comes from the document field: 987 is
                        // filled up to 000987, followed by 7, and sent twice.
                        v.setCd_Cmc7(QString());
                        v.setNm_IdDocumento(QStringLiteral("987"));
                    },
                    124 + 11, "00098770009877", 301},
        CampoSerasa{"ValorEmCentavos", [](VOSistema&, VOConsultaCheque& v) { v.Vl_Cheque = Currency::deUnidades(23456000); },
                    198 + 11, "000000000234560", 301},
        CampoSerasa{"Vencimento",
                    [](VOSistema&, VOConsultaCheque& v) { v.Dt_Vencimento = Data::civil(QDate(2009, 3, 25)); },
                    213 + 11, "25032009", 301},
        CampoSerasa{"TelefoneDeNoveDigitos", [](VOSistema&, VOConsultaCheque& v) { v.No_Telefone0 = 987654321; },
                    225 + 11, "98765432000000000", 301}),
    [](const auto& info) { return std::string(info.param.nome); });

// The header is 51 characters long: 5 of CEHI and its space, 8 of login, 8 of password and a
// serial filled with spaces to 30, here 8 characters and 22 spaces. The request about a third
// party has type 110 in H05 and carries no CMC7, value or date.
TEST_F(ServicoDeCheque, PedidoBacenDaCheckExpressByteAByte)
{
    servico.roteirizar(S::texto(S::liberado(QStringLiteral("1"), {}, {}, {})));
    consultarCheckExpress();
    ASSERT_EQ(servico.pedidos().size(), 1);
    EXPECT_EQ(servico.pedidos().first(),
              QByteArray("CEHI 000LOJA10SEGREDO-1234567") + QByteArray(22, ' ')
                  + "##H01CE01##H02001.00.02##H03000000##H04000000##H05110##H06F##H0711144477735"
                    "##H21127.0.0.1##H220##H240\r");
}

// The pieces the service sends and the fields the provider must hold afterwards. The text is
// compared exactly, including the lower case letters in RESTRIcoES.
struct Veredito {
    const char* nome;
    QStringList pedacos;
    bool liberado;
    int32_t autorizacao;
    bool restricoes;
    const char* texto;
};

class VereditosDaResposta : public ServicoDeCheque, public ::testing::WithParamInterface<Veredito> {};

// Begins with a restriction already set, so a case that expects none also proves that the fields
// are cleared, even by a reply of a lone carriage return.
TEST_P(VereditosDaResposta, EtiquetasDaRespostaDecidem)
{
    const Veredito& v = GetParam();
    servico.roteirizar(S::emPedacos(v.pedacos));
    // A verdict left by an earlier answer never survives the next one.
    serasa.Ic_RestricoesCCF = true;
    serasa.Ds_RestricoesCCF = QStringLiteral("ANTERIOR");
    consultarSerasa();
    EXPECT_EQ(serasa.Ic_Liberado, v.liberado);
    EXPECT_EQ(serasa.No_Autorizacao, v.autorizacao);
    EXPECT_EQ(serasa.Ic_RestricoesCCF, v.restricoes);
    EXPECT_EQ(serasa.Ds_RestricoesCCF, QString::fromUtf8(v.texto));
    EXPECT_FALSE(serasa.Ic_ChequeFurtado);
    // The socket is closed after a good exchange too, so the next one opens its own connection.
    EXPECT_EQ(SocketConsultaCheque::doProcesso().estado(), SocketConsultaCheque::Fechado);
}

// N in both R04 and R05 releases the cheque, and the text is then built from the authorisation in
// R01. N in R04 alone means objective restrictions and N in R05 alone subjective ones; S in both
// leaves just the service's text, not released. A lower case n does not count as N. One case
// splits the tag R05 between two pieces and puts a carriage return inside the text: R01, which
// comes after it, must still be read.
INSTANTIATE_TEST_SUITE_P(
    Casos, VereditosDaResposta,
    ::testing::Values(
        Veredito{"Liberado", {S::liberado(QStringLiteral("004711"), {}, {}, {})}, true, 4711, false,
                 "NADA CONSTA, AUT.:4711"},
        Veredito{"AutorizacaoComDecimaisArredondaParaPar", {S::liberado(QStringLiteral("12.5x"), {}, {}, {})}, true,
                 12, false, "NADA CONSTA, AUT.:12"},
        Veredito{"RestricoesObjetivas", {S::restricoes("N", "S", " - CCF")}, false, 0, true,
                 "RESTRIcoES OBJETIVAS - CCF"},
        Veredito{"RestricoesSubjetivas", {S::restricoes("S", "N", "X")}, false, 0, true, "RESTRIcoES SUBJETIVASX"},
        Veredito{"SemRestricaoSoOTexto", {S::restricoes("S", "S", "TEXTO LIVRE")}, false, 0, false, "TEXTO LIVRE"},
        Veredito{"MinusculaNaoConta", {S::restricoes("n", "N", "")}, false, 0, true, "RESTRIcoES SUBJETIVAS"},
        Veredito{"Furtado", {S::furtado({}, {})}, false, 0, true,
                 "RESTRIcoES OBJETIVAS - CHEQUE COM OCORRENCIA DE FURTO"},
        Veredito{"RetornoSozinho", {QStringLiteral("\r")}, false, 0, false, ""},
        Veredito{"EmPedacosComRetornoNoMeio",
                 {QStringLiteral("lixo antes##R04N##R0"), QStringLiteral("5N##STR a\rb"), QStringLiteral("##R01 77\r")},
                 true, 77, false, "NADA CONSTA, AUT.:77"},
        Veredito{"EtiquetaRepetidaValeAUltima", {QStringLiteral("##R04N##R05N##R04S##XYZqualquer##STRfim\r")}, false,
                 0, true, "RESTRIcoES SUBJETIVASfim"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct Pagina {
    const char* nome;
    QString resposta;
    const char* arquivo;   // empty: no file
    QByteArray conteudo;
};

// A page is saved as the document from H07, a hyphen and the CMC7 from H15, with the extension
// HTM.
class PaginasDeResultado : public ServicoDeCheque, public ::testing::WithParamInterface<Pagina> {};

TEST_P(PaginasDeResultado, PaginaGravadaSobOSeuNome)
{
    const Pagina& p = GetParam();
    servico.roteirizar(S::texto(p.resposta));
    consultarSerasa();
    const QStringList arquivos = QDir(pasta.caminho(QStringLiteral("Serasa/HTML"))).entryList(QDir::Files);
    if (qstrlen(p.arquivo) == 0) {
        EXPECT_TRUE(arquivos.isEmpty()) << arquivos.join(u',').toStdString();
        return;
    }
    // Comparing the whole list also proves that no second file was left, and stopping here keeps
    // first() from being called on an empty list.
    ASSERT_EQ(arquivos, QStringList(QString::fromLatin1(p.arquivo)));
    EXPECT_EQ(pagina(QStringLiteral("Serasa/HTML"), arquivos.first()), p.conteudo);
}

// Without H15 the name takes the CMC7 of the consultation. Without H07 it begins with the hyphen
// and the file is empty although a page was sent. Both parts come from the reply and go into a
// path, so a slash, two dots or a colon in them means that nothing is written, while the exchange
// itself still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Casos, PaginasDeResultado,
    ::testing::Values(
        Pagina{"DocumentoECmc7DoServico", S::liberado("1", "x", "y", "<b>ok</b>"), "x-y.HTM", "<b>ok</b>"},
        Pagina{"SemH15UsaOCmc7DaConsulta", QStringLiteral("##R04N##R05N##H07123##HTMpag\r"),
               "123-001023460180045675300123456782.HTM", "pag"},
        Pagina{"SemH07ComecaComHifenVazia", QStringLiteral("##R04N##R05N##HTMpag\r"),
               "-001023460180045675300123456782.HTM", ""},
        Pagina{"SemPaginaArquivoVazio", S::liberado("1", "x", "y", "  "), "x-y.HTM", ""},
        Pagina{"BarraNoDocumentoNaoGrava", S::liberado("1", "a/b", "y", "p"), "", ""},
        Pagina{"PontosNoCmc7NaoGrava", S::liberado("1", "x", "..", "p"), "", ""},
        Pagina{"DoisPontosNaoGrava", S::liberado("1", "c:x", "y", "p"), "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// R04 and R05 would release this cheque, but R08 with 1 turns the reply into an error. The page is
// saved before the error leaves the provider, and the verdict true set beforehand has been cleared
// by then.
TEST_F(ServicoDeCheque, ErroDoServicoGravaAPaginaEFalha)
{
    servico.roteirizar(S::texto(QStringLiteral("##R04N##R05N##R08") + QStringLiteral("1")
                                + QStringLiteral("##H07d##H15c##HTMmotivo\r")));
    serasa.Ic_Liberado = true;
    const Erro e = teste::erroDe([&] { consultarSerasa(); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80040268));
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Erro na consulta do cheque (TCP Check-Express - Retornou erro na string de retorno)"));
    EXPECT_FALSE(serasa.Ic_Liberado);
    EXPECT_EQ(pagina(QStringLiteral("Serasa/HTML"), QStringLiteral("d-c.HTM")), QByteArray("motivo"));
}

enum class Servico { CheckExpress, Serasa };
// Ways an exchange can break: before a connection exists, while waiting for the reply, or in the
// middle of it.
enum class Defeito { Recusa, ConexaoSemResposta, Silencio, LixoSemRetorno, QuedaNoMeio, RespostaEnorme };

struct Falha {
    const char* nome;
    Servico servico;
    Defeito defeito;
    uint32_t numero;
    bool esperaOPrazo;   // the wait runs to Qt_TimeOut
};

class FalhasDaTroca : public ServicoDeCheque, public ::testing::WithParamInterface<Falha> {};

TEST_P(FalhasDaTroca, ErroNumeradoEConexaoFechada)
{
    const Falha& f = GetParam();
    // With 250 ms a yield, twelve yields make three seconds, enough to pass a Qt_TimeOut of 2.
    passoMs = 250;
    switch (f.defeito) {
    case Defeito::Recusa: servico.parar(); break;
    case Defeito::ConexaoSemResposta:
        sistema.ObVO().No_PortaSocket = static_cast<int16_t>(servico.portaSemAceitar());
        break;
    case Defeito::Silencio: servico.roteirizar(S::silencio()); break;
    // These tags would release the cheque, but without the final carriage return the reply is
    // never complete and the wait ends as it does for silence.
    case Defeito::LixoSemRetorno: servico.roteirizar(S::texto(QStringLiteral("##R04N##R05N lixo sem fim"))); break;
    case Defeito::QuedaNoMeio: servico.roteirizar(S::quedaNoMeio(QStringLiteral("##R04N##R0"))); break;
    // 40,001 characters are refused for their length, although the carriage return ends them
    // properly.
    case Defeito::RespostaEnorme: servico.roteirizar(S::texto(QString(40000, u'A') + QLatin1Char('\r'))); break;
    }
    // Both verdicts start as true, so the last check can tell a field left alone from one that was
    // cleared.
    serasa.Ic_Liberado = checkExpress.Ic_Liberado = true;
    const QDateTime inicio = relogio.agora();
    const Erro e = teste::erroDe([&] { f.servico == Servico::Serasa ? consultarSerasa() : consultarCheckExpress(); });
    EXPECT_EQ(e.numero(), static_cast<int32_t>(f.numero)) << e.descricao().toStdString();
    EXPECT_FALSE(e.descricao().isEmpty());
    // secsTo drops the fraction: 2.75 seconds count as 2. A wait that runs to the deadline must
    // therefore last at least three seconds of the fake clock, and the others less than three.
    const qint64 segundos = inicio.secsTo(relogio.agora());
    if (f.esperaOPrazo)
        EXPECT_GT(segundos, 2);
    else
        EXPECT_LE(segundos, 2);
    EXPECT_EQ(SocketConsultaCheque::doProcesso().estado(), SocketConsultaCheque::Fechado);
    // No reply was read: the earlier verdict stands.
    EXPECT_TRUE(f.servico == Servico::Serasa ? serasa.Ic_Liberado : checkExpress.Ic_Liberado);
}

// Refusal and a dropped connection have one number for both providers, 10061 and 10053. The waits
// that run out are numbered by provider and stage: F4 and F5 at the end for CheckExpress without a
// connection and without a reply, F6 and F7 for Serasa.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalhasDaTroca,
    ::testing::Values(Falha{"CheckExpressRecusada", Servico::CheckExpress, Defeito::Recusa, 10061, false},
                      Falha{"SerasaRecusada", Servico::Serasa, Defeito::Recusa, 10061, false},
                      Falha{"CheckExpressSemConexao", Servico::CheckExpress, Defeito::ConexaoSemResposta, 0x800405F4, true},
                      Falha{"SerasaSemConexao", Servico::Serasa, Defeito::ConexaoSemResposta, 0x800405F6, true},
                      Falha{"CheckExpressSilencio", Servico::CheckExpress, Defeito::Silencio, 0x800405F5, true},
                      Falha{"SerasaSilencio", Servico::Serasa, Defeito::Silencio, 0x800405F7, true},
                      Falha{"SerasaLixoSemRetorno", Servico::Serasa, Defeito::LixoSemRetorno, 0x800405F7, true},
                      Falha{"CheckExpressQueda", Servico::CheckExpress, Defeito::QuedaNoMeio, 10053, false},
                      Falha{"SerasaQueda", Servico::Serasa, Defeito::QuedaNoMeio, 10053, false},
                      Falha{"SerasaRespostaEnorme", Servico::Serasa, Defeito::RespostaEnorme, 0x80040268, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// The first consultation gives up after a few steps of a whole second. Its reply, delayed by 200,
// falls due while the second consultation is still waiting for its own, delayed by 600. Were it
// read there, the cheque would be released; the text SEGUNDA shows which reply was used.
TEST_F(ServicoDeCheque, RespostaAtrasadaNaoServeAProximaConsulta)
{
    sistema.ObVO().Qt_TimeOut = 1;
    passoMs = 1000;
    servico.roteirizar(S::atrasada(S::liberado(QStringLiteral("1"), {}, {}, {}), 200));
    EXPECT_EQ(teste::numeroDoErro([&] { consultarSerasa(); }), ErroNumero::hr(0x800405F7));

    sistema.ObVO().Qt_TimeOut = 30;
    passoMs = 10;
    servico.roteirizar(S::atrasada(S::restricoes("S", "S", "SEGUNDA"), 600));
    consultarSerasa();
    EXPECT_FALSE(serasa.Ic_Liberado);
    EXPECT_EQ(serasa.Ds_RestricoesCCF, QStringLiteral("SEGUNDA"));
}

// The yield of a wait lets other code run, and here that code starts a CheckExpress consultation
// while Serasa's is open. It must be refused without disturbing the first, and the service must
// see a single request.
TEST_F(ServicoDeCheque, SegundaConsultaDuranteAEsperaERecusada)
{
    servico.roteirizar(S::atrasada(S::liberado(QStringLiteral("5"), {}, {}, {}), 100));
    int32_t recusa = 0;
    // Replaces the fixture's handler, so it has to advance the clock itself. The refusal must come
    // before the inner call yields: recusa is still 0 until then, and a yield would start yet
    // another consultation.
    relogio.aoCeder = [&] {
        relogio.avancar(passoMs);
        if (recusa == 0)
            recusa = teste::numeroDoErro([&] { consultarCheckExpress(); });
    };
    consultarSerasa();
    EXPECT_EQ(recusa, ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(serasa.Ic_Liberado);
    EXPECT_EQ(servico.pedidos().size(), 1);
}

}  // namespace
