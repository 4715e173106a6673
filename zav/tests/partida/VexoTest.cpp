/*
 * Exercises the global functions of Vexo: accent removal, the binding of the business objects to
 * one system object, the appearance settings and the timed message box. The accent test is a plain
 * table; the others run on a fixture that starts the global state before the test body and unloads
 * it afterwards, so no test inherits another's login flag, colours or open box. Appearance values
 * go in through the system record in memory and come out through a callback standing for the main
 * window. Time comes from a fake clock and hand-made timer ticks.
 */
#include "BOAtividadeEconomica.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "DialogMsgboxTTL.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "Timer.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The folder and the clock are members, so they exist before SetUp runs and are destroyed only
// after TearDown has unloaded the globals.
class VexoTest : public ::testing::Test {
protected:
    void SetUp() override { Vexo::IniciarVariaveisGlobais(); }
    void TearDown() override { Vexo::Descarregar(); }

    // Hidden top-level widgets are listed too, so an empty result means that the box is gone, not
    // merely closed.
    static QList<DialogMsgboxTTL*> caixasTTL()
    {
        QList<DialogMsgboxTTL*> caixas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caixa = qobject_cast<DialogMsgboxTTL*>(w))
                caixas << caixa;
        return caixas;
    }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 0))};
};

TEST(RetirarAcentos, TrocaSoOsCaracteresDaTabela)
{
    // An accented small letter in the table turns into a plain capital while its neighbours keep
    // their case: "ação" gives "aCAo". Grave accents and diaereses pass through unchanged.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"D'ÁGUA Ônibus çã", "D-AGUA Onibus CA"},
        {"ação", "aCAo"},
        {"ÁáãÃÂâ óÓÕõôÔ éÉêÊ íÍ úÚ çÇ", "AAAAAA OOOOOO EEEE II UU CC"},
        {"à è ü ñ Ü À", "à è ü ñ Ü À"},
        {"Posto São João 1.234,5 \"x\"", "Posto SAo JoAo 1.234,5 \"x\""},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Vexo::RetirarAcentos(QString::fromUtf8(caso.texto)), QString::fromUtf8(caso.esperado))
            << caso.texto;
}

// Each object is bound to the one system object; the start has nobody
// logged in, no cash shift and the colours before the settings.
TEST_F(VexoTest, IniciarVariaveisGlobaisLigaTudoAoSistema)
{
    BOSistema* sistema = &Vexo::ObBOSistema();
    EXPECT_EQ(Vexo::ObBOEmpresaUsuaria().ObBOSistema(), sistema);
    EXPECT_EQ(Vexo::ObBOAtividadeEconomica().ObBOSistema(), sistema);
    EXPECT_EQ(Vexo::ObBOUsuario().ObBOSistema(), sistema);
    EXPECT_EQ(Vexo::ObBOCaixa(), nullptr);
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(Vexo::CorRealceFoco(), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_EQ(Vexo::CorFundo(), QColor(Qt::white));

    // Set to true first, so that the false below can only come from the second start.
    Vexo::setIc_UsuarioLogado(true);
    Vexo::IniciarVariaveisGlobais();
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(Vexo::ObBOUsuario().ObBOSistema(), &Vexo::ObBOSistema());
}

// The colours of the settings record in memory, not of the file, and the
// side picture reach the main window.
TEST_F(VexoTest, ConfigurarAparenciaLevaCoresEFiguraAPrincipal)
{
    const QString figura = pasta.caminho(QStringLiteral("lateral.png"));
    QImage imagem(12, 30, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(figura));

    // A default QSize is also -1 by -1, so the check for a cleared picture counts only because 12
    // by 30 was stored before it.
    QSize lateral(-1, -1);
    QColor fundo;
    int chamadas = 0;
    Vexo::setAparenciaDaPrincipal([&](const QPixmap& p, const QColor& c) {
        lateral = p.isNull() ? QSize() : p.size();
        fundo = c;
        ++chamadas;
    });
    VOSistema& vo = Vexo::ObBOSistema().ObVO();
    // The lowest byte is red and the third is blue: 0x0000FF is pure red, and 0x804020 gives red
    // 0x20, green 0x40, blue 0x80.
    vo.No_CorRealceFoco = 0x0000FF;
    vo.No_CorFundo = 0x804020;
    vo.Nm_ArquivoFrameLateral = figura;
    Vexo::ConfigurarAparencia();
    EXPECT_EQ(Vexo::CorRealceFoco(), QColor(Qt::red));
    EXPECT_EQ(fundo, QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(lateral, QSize(12, 30));

    vo.Nm_ArquivoFrameLateral.clear();
    Vexo::ConfigurarAparencia();
    EXPECT_EQ(lateral, QSize()) << "an empty name clears the picture";
    EXPECT_EQ(chamadas, 2);
}

TEST_F(VexoTest, ConfigurarAparenciaSemArquivoDaFiguraLanca)
{
    int chamadas = 0;
    Vexo::setAparenciaDaPrincipal([&](const QPixmap&, const QColor&) { ++chamadas; });
    Vexo::ObBOSistema().ObVO().Nm_ArquivoFrameLateral = pasta.caminho(QStringLiteral("nao-existe.bmp"));
    const Erro e = teste::erroDe([] { Vexo::ConfigurarAparencia(); });
    EXPECT_EQ(e.numero(), ErroNumero::ArquivoNaoEncontrado);
    EXPECT_EQ(e.fonte().toStdString(), " -> vexo.ConfigurarAparencia, ");
    // The missing picture raises the error before the callback is reached, so the main window gets
    // neither picture nor colour.
    EXPECT_EQ(chamadas, 0);
}

// One box, reused with the new text and time; it closes itself once its
// seconds have passed, and 0 unloads it.
TEST_F(VexoTest, MostrarMensagemTTLReusaACaixaEZeroFecha)
{
    Vexo::MostrarMensagemTTL(QStringLiteral("qualquer"), QStringLiteral("nada"), 0);
    EXPECT_TRUE(caixasTTL().isEmpty()) << "0 with no box open shows nothing";

    Vexo::MostrarMensagemTTL(QStringLiteral("Aguarde o cartão"), QStringLiteral("TEF"), 3);
    ASSERT_EQ(caixasTTL().size(), 1);
    DialogMsgboxTTL* caixa = caixasTTL().first();
    EXPECT_TRUE(caixa->isVisible());
    EXPECT_EQ(caixa->windowTitle(), QStringLiteral("TEF"));

    Vexo::MostrarMensagemTTL(QStringLiteral("Retire o cartão"), QStringLiteral("TEF 2"), 1);
    // Comparing the pointers proves that the same box was reused, not replaced by another.
    ASSERT_EQ(caixasTTL(), QList<DialogMsgboxTTL*>{caixa});
    EXPECT_EQ(caixa->windowTitle(), QStringLiteral("TEF 2"));
    EXPECT_EQ(caixa->findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(), QStringLiteral("Retire o cartão"));
    caixa->tmrFechar()->tick();
    // One second reaches the new limit of 1 but not the earlier 3, so closing here shows that the
    // second call replaced the limit.
    relogio.avancar(1000);
    caixa->tmrFechar()->tick();
    EXPECT_FALSE(caixa->isVisible()) << "the new time limit, not the first one";

    // The box that closed itself was only hidden: the same pointer is shown again here, and only
    // the call with 0 removes it.
    Vexo::MostrarMensagemTTL(QStringLiteral("De novo"), QStringLiteral("TEF"), 5);
    EXPECT_TRUE(caixa->isVisible());
    Vexo::MostrarMensagemTTL({}, {}, 0);
    EXPECT_TRUE(caixasTTL().isEmpty());
}

}  // namespace
