#include "LoginNoBanco.h"

#include "ErroLancado.h"
#include "OptionButton.h"
#include "Timer.h"
#include "Twips.h"

#include <QMenuBar>

namespace {

using namespace caixas;

class SenhaTest : public LoginNoBanco {};

// Each wrong password counts and says so, and the typed password is
// emptied for the next try; the third ends the program after the abort
// message. Nobody is logged in.
TEST_F(SenhaTest, TresSenhasErradasEncerram)
{
    carregar();
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        SCOPED_TRACE(tentativa);
        caixas.esperar(senhaInvalida(tentativa), vbOK);
        if (tentativa == 3)
            caixas.esperar(abortado, vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("ERRADA"));
        ok();
        EXPECT_EQ(janela->Qt_Tentativas(), tentativa);
        EXPECT_EQ(encerramentos, tentativa == 3 ? 1 : 0);
        EXPECT_EQ(caixas.pendentes(), 0u);
        if (tentativa < 3) {
            EXPECT_EQ(senhaDigitada(), QString());
        }
    }
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_FALSE(principal.isVisible());
    EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());
}

// The right password after two wrong ones enters; the success does not
// reset the count. Only a change of user does, and then three new wrong
// passwords are needed again.
TEST_F(SenhaTest, SenhaCertaDepoisDeDuasErradasEntraSemZerarAContagem)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        caixas.esperar(senhaInvalida(tentativa), vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("OUTRA"));
        ok();
    }
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_EQ(janela->Qt_Tentativas(), 3);
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_TRUE(janela->Fl_ContinuarExecucao());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("ANA"));

    // The change of user.
    janela->setQt_Tentativas(0);
    Vexo::setIc_UsuarioLogado(false);
    carregar();
    EXPECT_FALSE(principal.isVisible()) << "the login's load hides the main window";
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        caixas.esperar(senhaInvalida(tentativa), vbOK);
        if (tentativa == 3)
            caixas.esperar(abortado, vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("OUTRA"));
        ok();
        EXPECT_EQ(encerramentos, tentativa == 3 ? 1 : 0);
    }
}

// A refused date counts as a try but never ends the program by itself: two
// of them and then a wrong password give the count 3, and the end.
TEST_F(SenhaTest, DatasRecusadasContamComoTentativa)
{
    carregar();
    caixas.esperar(dataFutura, vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), hoje.addDays(1));
    ok();
    caixas.esperar(dataAntiga, vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), hoje.addDays(-3));
    ok();
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(caixasGravados(), 0);
    caixas.esperar(senhaInvalida(3), vbOK);
    caixas.esperar(abortado, vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("ERRADA"));
    ok();
    EXPECT_EQ(encerramentos, 1);
}

struct CasoDeData {
    QTime hora;
    int diasAtras;
    bool aceita;
};

// The opening date against the clock, through the window: an accepted date
// goes on to the shift (absent here, and not created), a refused one stops
// with its message and the window stays.
TEST_F(SenhaTest, DataDeAberturaPelaHoraDoRelogio)
{
    const CasoDeData casos[] = {
        {QTime(7, 59, 59), 2, true},  {QTime(8, 0, 1), 2, false},  {QTime(8, 0, 1), 1, true},
        {QTime(7, 59, 59), 3, false}, {QTime(0, 0, 0), -1, false}, {QTime(23, 59, 59), -1, false},
    };
    for (const CasoDeData& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hora.toString().toStdString() << " " << c.diasAtras);
        relogio.definir(Data::civil(hoje.date(), c.hora));
        janela->setQt_Tentativas(0);
        Vexo::setIc_UsuarioLogado(false);
        carregar();
        if (c.aceita)
            caixas.esperar(caixaNaoExiste, vbNo);
        else
            caixas.esperar(c.diasAtras < 0 ? dataFutura : dataAntiga, vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), hoje.addDays(-c.diasAtras));
        ok();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(Vexo::Ic_UsuarioLogado(), c.aceita);
        EXPECT_EQ(janela->isVisible(), !c.aceita);
    }
}

// Until 05:30:00 the window offers yesterday; a second later, today.
TEST_F(SenhaTest, DataOferecidaMudaDepoisDas0530)
{
    const struct {
        QTime hora;
        QDateTime dia;
    } casos[] = {{QTime(5, 30, 0), hoje.addDays(-1)}, {QTime(5, 30, 1), hoje}};
    for (const auto& c : casos) {
        relogio.definir(Data::civil(hoje.date(), c.hora));
        ASSERT_TRUE(janela->Mostrar());
        EXPECT_EQ(janela->controle<DTPicker>("Dt_Abertura")->Value(), c.dia) << c.hora.toString().toStdString();
        janela->setFl_ContinuarExecucao(true);
        janela->Unload();
    }
}

// Digits find the employee (0042 is employee 42), other text the login
// name. An empty user leaves the lookup without a key: that is no wrong
// password but an error, reported and logged, and the program ends.
TEST_F(SenhaTest, UsuarioPorCodigoDeFuncionarioOuPorNome)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    digitar(QStringLiteral("0042"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("ANA"));
    EXPECT_EQ(Vexo::ObBOCaixa()->ObVO().Cd_Caixa, 1);

    const Erro semChave = teste::erroDe([] {
        BOUsuario usuario;
        usuario.setObBOSistema(&Vexo::ObBOSistema());
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().setDs_Senha(QStringLiteral("SEGREDO"));
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        usuario.Consultar(false);
    });
    Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
    ASSERT_EQ(semChave.numero(), ErroNumero::ChaveNaoInformada);
    for (const char* usuario : {"", "0"}) {
        SCOPED_TRACE(usuario);
        encerramentos = 0;
        Vexo::setIc_UsuarioLogado(false);
        carregar();
        caixas.esperar(erro(semChave.descricao()), vbOK);
        digitar(QLatin1String(usuario), QStringLiteral("SEGREDO"));
        ok();
        EXPECT_EQ(encerramentos, 1);
        EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
        EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());
    }
    const QString log = logDoDia();
    EXPECT_TRUE(log.contains(QStringLiteral(", Senha.ModoZAV"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("SEGREDO"))) << "the password is never logged";
}

}  // namespace
