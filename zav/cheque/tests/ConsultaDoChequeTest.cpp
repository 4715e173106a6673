/*
 * Drives the cheque consultation screen through its own controls and checks the result in the
 * fields, in the row read back by guardada(), in the error log and in the list of opened pages.
 * The usual course is abrirDaVenda(), completarEmitente(), a scripted service answer, an expected
 * box and a click on cmdConsultar. Answers and boxes are queued before the click because the whole
 * consultation, boxes included, runs before click() returns. Further groups cover the release of a
 * refused cheque, the return of a stored consultation to the screen, result pages that are not to
 * be opened, and due dates typed with a two-digit year.
 */
#include "ConsultaNoBanco.h"

#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "Erro.h"
#include "Erros.h"

#include <QFile>
#include <QTest>

namespace {

using S = SimuladorConsultaCheque;

// Expected after an answer that brings a page. vbDefaultButton2 makes No the default, so a stray
// Enter does not open the page.
const Caixa verDetalhe{QStringLiteral("Deseja visualizar o resultado detalhado dessa consulta"),
                       QStringLiteral("Mostrar consulta detalhada"), vbYesNo, vbQuestion, vbDefaultButton2};
const Caixa jaConsultado{QStringLiteral("Esse cheque ja foi consultado, deseja consulta-lo novamente?"),
                         QStringLiteral("Consultar cheque?"), vbYesNo, vbQuestion, vbDefaultButton2};
// Only an OK button: nothing is left to decide, and a second release leaves the stored text as it
// was.
const Caixa jaLiberado{QStringLiteral("Esse cheque esta liberado, nao e necessario realizar esse procedimento"),
                       QStringLiteral("Cheque liberado"), vbOKOnly, vbExclamation};
// 4711 is the authorisation that liberado() puts in the service's answer, so the two have to
// change together.
const QString liberadoComLimite = QStringLiteral("NADA CONSTA, AUT.:4711.S/LIMITE.");

// The cashier's road: the sale screen opens the consultation of an
// unconsulted cheque, the cashier completes the issuer and consults.
class Consulta : public ConsultaNoBanco {
protected:
    void SetUp() override
    {
        ConsultaNoBanco::SetUp();
        // GTEST_SKIP() in the base returns from the base's SetUp() alone. Without this check the
        // insert below would run with no database.
        if (IsSkipped())
            return;
        // The same document that completarEmitente() types as bare digits. That match is what lets
        // the screen show the customer's name in Nm_Pessoa0.
        cliente(10, "JOAO DA SILVA", cpf);
        QDir().mkpath(Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/CheckExpress/HTML"));
    }

    // Fills in the issuer's part that the sale screen does not bring. The document goes in as
    // eleven digits and is stored with the mask's punctuation, as cpf; the telephone is stored as
    // the number 32221234.
    void completarEmitente()
    {
        botao("cmdDadosEmitente").click();
        mascara("Cd_CgcCpf0").setText(QStringLiteral("12345678909"));
        mascara("No_DDD0").setText(QStringLiteral("11"));
        mascara("No_Telefone0").setText(QStringLiteral("32221234"));
    }

    // The page's name is the issuer's digits, a hyphen and the cheque's line:
    // 12345678909-001023460180045675300123456782.HTM. Both parts must agree with what liberado()
    // puts in the answer.
    QString paginaDoEmitente() const
    {
        return Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/CheckExpress/HTML/12345678909-") + cmc7
               + QStringLiteral(".HTM");
    }

    // The service's answer names the issuer's page.
    static QString liberado()
    {
        return S::liberado(QStringLiteral("4711"), QStringLiteral("12345678909"), cmc7, QStringLiteral("<html>OK</html>"));
    }

    // The box for a service that stays silent. Its text is taken from the program's own error
    // descriptions, so a change of wording there does not break the tests.
    static Caixa semResposta()
    {
        return erro(Erros::RetornaDescricaoErro(ErroNumero::hr(0x800405F5)));
    }
};

TEST_F(Consulta, DaVendaAteOChequeConsultadoERecebivel)
{
    // 05/03/24 is the day the fixture's clock shows, so this cheque is not post-dated.
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    EXPECT_EQ(tela->focusWidget(), &texto("Vl_Cheque"));
    // Digits 12 to 17 of cmc7, cut out by ObterDadosDoCmc7() and shown with their leading zeros.
    EXPECT_EQ(texto("Nm_IdDocumento").Text(), QStringLiteral("004567"));
    completarEmitente();
    EXPECT_EQ(texto("Nm_Pessoa0").Text(), QStringLiteral("JOAO DA SILVA"));
    servico.roteirizar(S::texto(liberado()));
    caixas.esperar(verDetalhe, vbYes);

    botao("cmdConsultar").click();

    EXPECT_EQ(caixas.pendentes(), 0u);
    // The first try was answered, so no further request goes out.
    EXPECT_EQ(servico.pedidos().size(), 1);
    EXPECT_EQ(texto("Nm_ResConsulta0").Text(), liberadoComLimite);
    // Tab indexes count from zero: 3 is the fourth tab, where the screen stays after a
    // consultation.
    EXPECT_EQ(passo(), 3);
    EXPECT_TRUE(botao("cmdConsultar").isEnabled());
    // Joined into one text, so that a missing, extra or different page shows up readable in the
    // failure.
    EXPECT_EQ(paginasAbertas.join(u'|').toStdString(), paginaDoEmitente().toStdString());
    const auto venda = guardada();
    EXPECT_TRUE(venda->ObVO().Fl_Consultado);
    EXPECT_TRUE(venda->ObVO().Fl_ReceberCheque);
    EXPECT_EQ(venda->ObVO().Vl_Cheque, Currency::deInteiro(500));
    EXPECT_EQ(venda->ObVO().Cd_CgcCpf0(), cpf);
    EXPECT_EQ(venda->ObVO().No_Telefone0, 32221234);
    EXPECT_EQ(venda->ObVO().Nm_ResConsulta0(), liberadoComLimite);
}

TEST_F(Consulta, DuasFalhasNoPrimarioEORespostaPeloSecundarioSemMensagem)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    completarEmitente();
    // Two silences use up two tries and the third request gets the answer. Both provider settings
    // lead to the same simulator, so its count of requests covers them together.
    servico.roteirizar(S::silencio());
    servico.roteirizar(S::silencio());
    servico.roteirizar(S::texto(liberado()));
    // Asked after the answer, then shown without asking at the end.
    caixas.esperar(verDetalhe, vbNo);

    botao("cmdConsultar").click();

    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(servico.pedidos().size(), 3);
    // Each silent try leaves one record in the log, but no error box is expected.
    EXPECT_EQ(registrosNoLog(), 2);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("ConsultaCheque.cmdConsultar_Click")));
    EXPECT_EQ(paginasAbertas.join(u'|').toStdString(), paginaDoEmitente().toStdString());
    const auto venda = guardada();
    EXPECT_TRUE(venda->ObVO().Fl_Consultado);
    EXPECT_TRUE(venda->ObVO().Fl_ReceberCheque);
}

TEST_F(Consulta, TresFalhasUmaMensagemTresRegistrosEChequeRecusado)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    completarEmitente();
    for (int i = 0; i < 3; ++i)
        servico.roteirizar(S::silencio());
    // One box for three silent tries: it belongs to the last failure, while the log keeps a record
    // of each.
    caixas.esperar(semResposta(), vbOK);

    botao("cmdConsultar").click();

    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_EQ(servico.pedidos().size(), 3);
    EXPECT_EQ(registrosNoLog(), 3);
    // The button must come back after a failure too, or the cashier could not try again.
    EXPECT_TRUE(botao("cmdConsultar").isEnabled());
    // A failed consultation is stored as well, with both flags false, so the sale finds a row that
    // says the cheque is not to be received.
    EXPECT_EQ(consultasGuardadas(), 1);
    const auto venda = guardada();
    EXPECT_FALSE(venda->ObVO().Fl_Consultado);
    EXPECT_FALSE(venda->ObVO().Fl_ReceberCheque);
}

TEST_F(Consulta, ChequeJaConsultadoPerguntaENaoRefazComNao)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    completarEmitente();
    servico.roteirizar(S::texto(liberado()));
    caixas.esperar(verDetalhe, vbNo);
    botao("cmdConsultar").click();
    // Queued only now, since the first click must not ask it. With No as the answer the count of
    // requests stays at 1.
    caixas.esperar(jaConsultado, vbNo);

    botao("cmdConsultar").click();

    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(servico.pedidos().size(), 1);
    EXPECT_EQ(passo(), 3);
    EXPECT_TRUE(botao("cmdConsultar").isEnabled());
}

TEST_F(Consulta, ConsultaGuardadaVoltaATelaPelaLinha)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500,5"));
    completarEmitente();
    servico.roteirizar(S::texto(liberado()));
    caixas.esperar(verDetalhe, vbNo);
    botao("cmdConsultar").click();

    // Empties the screen, so that the values checked below can only have come from the database.
    botao("cmdNova").click();
    // An empty mask still shows its punctuation. The assertion is fatal because fields that kept
    // their old values would let the later checks pass without any reading.
    ASSERT_EQ(mascara("Cd_CgcCpf0").Text(), QStringLiteral("   .   .   -  "));
    tela->setValorCmc7(cmc7);
    tela->ObterDadosDoCmc7();

    EXPECT_EQ(texto("Cd_Agencia").Text(), QStringLiteral("234")) << "keyed 0234, kept as a number";
    EXPECT_EQ(texto("Cd_Banco").Text(), QStringLiteral("1"));
    EXPECT_EQ(texto("Vl_Cheque").Text(), QStringLiteral("500,5"));
    EXPECT_EQ(mascara("Cd_CgcCpf0").Text(), cpf);
    EXPECT_EQ(mascara("Dt_Vencimento").Text(), QStringLiteral("05/03/24"));
    EXPECT_EQ(mascara("No_DDD0").Text(), QStringLiteral("11"));
    // Nothing was typed in No_DDD1; as a stored number it comes back as 0 and not as a blank.
    EXPECT_EQ(mascara("No_DDD1").Text(), QStringLiteral("0"));
    EXPECT_EQ(texto("Nm_ResConsulta0").Text(), liberadoComLimite);
    EXPECT_EQ(registro().Nm_ResConsulta0(), liberadoComLimite) << "the stored result prevails";
    EXPECT_EQ(texto("Nm_Pessoa0").Text(), QStringLiteral("JOAO DA SILVA"));
}

// Starts from a stored refusal and varies the user's right to release it. The right lives in the
// shared user object, so a test can change it while the screen is open.
class Liberacao : public Consulta {
protected:
    // A cheque the service refused, stored.
    void recusado()
    {
        abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
        completarEmitente();
        servico.roteirizar(S::texto(S::restricoes(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("X"))));
        caixas.esperar(verDetalhe, vbNo);
        botao("cmdConsultar").click();
        // The release tests prove something only if the row starts out refused.
        ASSERT_FALSE(guardada()->ObVO().Fl_ReceberCheque);
    }
    void direito(bool tem)
    {
        Vexo::ObBOUsuario().ObVO().FlMLiberarChequeRestricao = tem ? Fl_OpcaoPermitida : Fl_OpcaoProibida;
    }
};

TEST_F(Liberacao, BotaoSegueODireitoACadaPintura)
{
    abrir();
    direito(true);
    // repaint() paints before it returns, so the button can be checked on the next line; update()
    // would only queue the paint.
    tela->repaint();
    EXPECT_TRUE(botao("cmdLiberar").isEnabled());
    direito(false);
    tela->repaint();
    EXPECT_FALSE(botao("cmdLiberar").isEnabled());
}

TEST_F(Liberacao, SemODireitoOComandoNaoLiberaMesmoComOBotaoAtivo)
{
    recusado();
    direito(true);
    tela->repaint();
    // Taken away after the paint and with no new one, so the button still shows the old right. The
    // command has to look at the right itself.
    direito(false);

    tela->cmdLiberar_Click();

    EXPECT_FALSE(guardada()->ObVO().Fl_ReceberCheque);
    EXPECT_FALSE(guardada()->ObVO().Ic_LiberadoComRestricoes);
}

TEST_F(Liberacao, LiberaComONomeDeQuemLiberouEmMaiusculas)
{
    recusado();
    // Kept before the release, because the release adds to this text instead of replacing it.
    const QString antes = guardada()->ObVO().Nm_ResConsulta0();
    direito(true);

    tela->cmdLiberar_Click();

    const auto venda = guardada();
    EXPECT_TRUE(venda->ObVO().Fl_ReceberCheque);
    EXPECT_TRUE(venda->ObVO().Ic_LiberadoComRestricoes);
    // The whole text is put in capitals, the earlier result included. 42 and ANA are the employee
    // and user that the base fixture signs in.
    EXPECT_EQ(venda->ObVO().Nm_ResConsulta0(),
              (antes + QStringLiteral(" (Mesmo com restricoes liberado por:42-ANA)")).toUpper());
    EXPECT_EQ(texto("Nm_ResConsulta0").Text(), venda->ObVO().Nm_ResConsulta0());
    EXPECT_EQ(passo(), 3);

    // A second release only tells that the cheque is free already; the releaser's name is not
    // added twice.
    caixas.esperar(jaLiberado, vbOK);
    tela->cmdLiberar_Click();
    EXPECT_EQ(guardada()->ObVO().Nm_ResConsulta0(), venda->ObVO().Nm_ResConsulta0());
}

TEST_F(Consulta, ResultadoSemPaginaNaoPerguntaNada)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    completarEmitente();
    servico.roteirizar(S::texto(liberado()));
    caixas.esperar(verDetalhe, vbNo);
    botao("cmdConsultar").click();
    // remove() succeeds only on a file that exists, so this also proves that the consultation
    // wrote the page under this name.
    ASSERT_TRUE(QFile::remove(paginaDoEmitente()));
    // The consultation has already shown its own question, so the check is that the count does not
    // grow.
    const size_t antes = caixas.mostradas().size();

    tela->cmdResultado_Click();

    EXPECT_EQ(caixas.mostradas().size(), antes);
    EXPECT_TRUE(paginasAbertas.isEmpty());
}

TEST_F(Consulta, NovaConsultaLimpaEVoltaAOperacao)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    botao("cmdNova").click();
    EXPECT_EQ(tela->focusWidget(), &lista("Tp_Operacao"));
    // A null QString compares equal to an empty one, so this accepts either.
    EXPECT_EQ(tela->valorCmc7(), QString());
    EXPECT_EQ(texto("Vl_Cheque").Text(), QString());
    EXPECT_EQ(passo(), 0);
}

}  // namespace

namespace {

TEST_F(ConsultaNoBanco, FiguraDoTopoQueNaoCarregaEMostradaUmaVezEATelaAbre)
{
    const QString arquivo = pasta.caminho(QStringLiteral("nao-existe.bmp"));
    // Set before abrir(), since the picture is loaded as the screen opens. The box and the log
    // record must not stop the rest: the operation list is filled all the same.
    Vexo::ObBOSistema().ObVO().Nm_ArquivoFrameSuperior = arquivo;
    caixas.esperar(erro(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo)), vbOK);
    abrir();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(lista("Tp_Operacao").Text(), QStringLiteral("CHEQUE DO EMITENTE"));
    EXPECT_EQ(registrosNoLog(), 1);
}

}  // namespace

namespace {

// A stored line that would name a page outside the pages' folder finds none.
TEST_F(Consulta, LinhaGuardadaQueSaiDaPastaNaoAbrePagina)
{
    abrirDaVenda(cmc7, QStringLiteral("05/03/24"), QStringLiteral("500"));
    completarEmitente();
    servico.roteirizar(S::texto(liberado()));
    caixas.esperar(verDetalhe, vbNo);
    botao("cmdConsultar").click();
    const QString compartilhado = Vexo::ObBOSistema().ObVO().Ds_PathArquivos;
    // With the altered line the page's path is HTML/12345678909-../../../alvo.HTM. This folder
    // makes the first part real, the next two steps climb to HTML and then to CheckExpress, and
    // the path ends at the file created below.
    ASSERT_TRUE(QDir().mkpath(compartilhado + QStringLiteral("/CheckExpress/HTML/12345678909-..")));
    QFile fora(compartilhado + QStringLiteral("/CheckExpress/alvo.HTM"));
    ASSERT_TRUE(fora.open(QIODevice::WriteOnly));
    fora.close();
    // No WHERE is needed, as the table holds just this consultation. The literal is written in the
    // dialect of the engine under test.
    executar(QStringLiteral("UPDATE ConsultaCheque SET Cd_Cmc7 = %1")
                 .arg(DialetoSql::de(teste::motorEmTeste()).text(QStringLiteral("..\\..\\..\\alvo"))));
    const size_t antes = caixas.mostradas().size();

    tela->cmdResultado_Click();

    EXPECT_EQ(caixas.mostradas().size(), antes);
    EXPECT_TRUE(paginasAbertas.isEmpty());
}

// A cheque's due date typed with a two-digit year reads around the station's
// clock, and is stored so: post-dated across a year's and a century's turn,
// by an issuer allowed to post-date.
struct VencimentoDigitado {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* caso;
    QDate hoje;
    // Day, month and year as six digits; the mask supplies the slashes.
    const char* teclas;
    const char* mostrado;
    QDate vencimento;
};

// GoogleTest finds this by the argument's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const VencimentoDigitado& v, std::ostream* os)
{
    *os << v.caso;
}

// As the failure shows it: the day, readable.
std::string dia(const QDateTime& data)
{
    return data.date().toString(Qt::ISODate).toStdString();
}

class VencimentoDoCheque : public Consulta, public ::testing::WithParamInterface<VencimentoDigitado> {};

TEST_P(VencimentoDoCheque, AnoDigitadoEmVoltaDoRelogio)
{
    const VencimentoDigitado& c = GetParam();
    // cliente() leaves this flag out of its insert. The case typed on 31/12/2029 for 02/01/2030
    // needs it.
    executar(QStringLiteral("UPDATE Cliente SET Fl_ChequeEmissaoPreDatado = 1 WHERE Cd_Cliente = 10"));
    // Must precede the typing, because the century is chosen from this clock: 30 becomes 2030 and
    // not 1930.
    relogio.definir(Data::civil(c.hoje, QTime(9, 15, 7)));
    abrirDaVenda(cmc7, QString(), QStringLiteral("500"));
    // The keys go to whichever widget has the focus, and abrirDaVenda() left it on the value.
    mascara("Dt_Vencimento").setFocus(Qt::TabFocusReason);
    teste::DigitacaoNoFoco::digitar(QString::fromLatin1(c.teclas));
    EXPECT_EQ(mascara("Dt_Vencimento").Text().toStdString(), c.mostrado);
    // Checked before the consultation too, which tells a date misread at the keyboard from one
    // changed on its way to the database.
    EXPECT_EQ(registro().Dt_Vencimento, Data::civil(c.vencimento)) << dia(registro().Dt_Vencimento);
    completarEmitente();
    servico.roteirizar(S::texto(liberado()));
    caixas.esperar(verDetalhe, vbNo);

    botao("cmdConsultar").click();

    EXPECT_EQ(caixas.pendentes(), 0u);
    const QDateTime guardado = guardada()->ObVO().Dt_Vencimento;
    EXPECT_EQ(guardado, Data::civil(c.vencimento)) << dia(guardado);
}

INSTANTIATE_TEST_SUITE_P(
    Dias, VencimentoDoCheque,
    ::testing::Values(VencimentoDigitado{"HojeEm2030", QDate(2030, 1, 2), "020130", "02/01/30", QDate(2030, 1, 2)},
                      VencimentoDigitado{"De2029Para2030", QDate(2029, 12, 31), "020130", "02/01/30", QDate(2030, 1, 2)},
                      VencimentoDigitado{"HojeEm2029", QDate(2029, 12, 31), "311229", "31/12/29", QDate(2029, 12, 31)}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
