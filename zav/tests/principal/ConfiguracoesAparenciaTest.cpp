#include "PrincipalNoBanco.h"

#include "ConfiguracoesAparencia.h"
#include "ConteudoDeArquivo.h"
#include "Erro.h"
#include "ExecutorModalRoteirizado.h"
#include "Formulario.h"
#include "GravadorDeLogDeErros.h"
#include "Retrato.h"
#include "TextBox.h"
#include "Twips.h"

#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

using teste::ExecutorModalRoteirizado;

class ConfiguracoesAparenciaTest : public PrincipalNoBanco {
protected:
    // A small picture of one colour, in the test's folder.
    QString figura(const char* nome, Qt::GlobalColor cor)
    {
        QImage imagem(8, 8, QImage::Format_RGB32);
        imagem.fill(cor);
        const QString caminho = pasta.caminho(QLatin1String(nome));
        imagem.save(caminho, "PNG");
        return caminho;
    }
    // The settings saved with these appearance values, and another
    // background left in memory.
    void salvarAparencia(int32_t fundo, const QString& lateral)
    {
        VOSistema& vo = Vexo::ObBOSistema().ObVO();
        vo.No_CorFundo = fundo;
        vo.No_CorRealceFoco = 0xFF;
        vo.No_CorFrameSuperior = 0;
        vo.Nm_ArquivoFrameLateral = lateral;
        vo.Nm_ArquivoFrameSuperior = QString();
        Vexo::ObBOSistema().Salvar();
        vo.No_CorFundo = 1234;
    }
    QString arquivoDeConfiguracao() const { return pasta.caminho(QStringLiteral("Vexo.ini")); }
    static QString texto(const Formulario& f, const char* nome) { return f.controle<TextBox>(nome)->Text(); }
    static QColor corDaPixel(const QLabel& l) { return l.pixmap().toImage().pixelColor(0, 0); }

    void SetUp() override
    {
        PrincipalNoBanco::SetUp();
        if (!IsSkipped())
            m_tela = std::make_unique<ConfiguracoesAparencia>(Vexo::ObBOSistema(), Vexo::gravador(), QColor(Qt::blue));
    }
    void TearDown() override
    {
        m_tela.reset();
        PrincipalNoBanco::TearDown();
    }
    ConfiguracoesAparencia& tela() const { return *m_tela; }

private:
    std::unique_ptr<ConfiguracoesAparencia> m_tela;
};

// The window shows the settings file, not the memory: each colour as its
// number and on the sample, the side picture on its sample.
TEST_F(ConfiguracoesAparenciaTest, CarregaDoArquivoDeConfiguracao)
{
    const QString verde = figura("verde.png", Qt::green);
    salvarAparencia(0x0000FF, verde);
    ASSERT_TRUE(tela().Load());
    EXPECT_EQ(texto(tela(), "No_CorFundo"), QStringLiteral("255"));
    EXPECT_EQ(texto(tela(), "No_CorRealceFoco"), QStringLiteral("255"));
    EXPECT_EQ(texto(tela(), "No_CorFrameSuperior"), QStringLiteral("0"));
    EXPECT_EQ(texto(tela(), "Nm_ArquivoFrameLateral"), verde);
    EXPECT_EQ(texto(tela(), "Nm_ArquivoFrameSuperior"), QString());
    EXPECT_TRUE(tela().controle<QLabel>("Im_CorFundo")->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(tela().controle<QLabel>("Realce")->styleSheet().contains(QStringLiteral("solid #ff0000")));
    EXPECT_EQ(corDaPixel(*tela().controle<QLabel>("FrameEsquerda")), QColor(Qt::green));
    EXPECT_FALSE(tela().controle<TextBox>("No_CorFundo")->isVisibleTo(&tela()));
    tela().show();
    teste::fotografar(tela(), QStringLiteral("ConfiguracoesAparencia"));
}

// The window and its preview where the form puts them, in twips: each part
// of the preview on the window's picture, the buttons under it.
TEST_F(ConfiguracoesAparenciaTest, FormularioNosSeusLugares)
{
    ASSERT_TRUE(tela().Load());
    tela().show();
    EXPECT_EQ(tela().size(), QSize(Twips::pixels(6195), Twips::pixels(5385)));
    const struct {
        const char* nome;
        QRect twips;
    } lugares[] = {
        {"Image1", {120, 840, 4185, 2730}},
        {"FrameEsquerda", {120, 840, 1115, 2725}},
        {"FrameSuperior", {1290, 930, 2955, 510}},
        {"CorFonteFrameSuperior", {1320, 1000, 2895, 150}},
        {"Im_CorFundo", {1230, 840, 3090, 2725}},
        {"Realce", {3465, 3240, 555, 105}},
        {"Nm_ArquivoFrameSuperior", {120, 360, 5145, 315}},
        {"cmdImagemFrameSuperior", {5355, 360, 315, 315}},
        {"cmdCorFrameSuperior", {4440, 1185, 315, 315}},
        {"cmdCorFundo", {4470, 2130, 315, 315}},
        {"cmdCorRealceFoco", {4470, 3090, 315, 315}},
        {"Nm_ArquivoFrameLateral", {120, 3930, 5145, 315}},
        {"cmdImagemFrameLateral", {5385, 3930, 315, 315}},
        {"cmdGravarFechar", {120, 4485, 3000, 315}},
        {"cmdFecharSemGravar", {120, 4890, 3000, 315}},
    };
    for (const auto& l : lugares) {
        const QWidget* w = tela().findChild<QWidget*>(QLatin1String(l.nome));
        ASSERT_NE(w, nullptr) << l.nome;
        EXPECT_EQ(w->geometry(), Twips::retangulo(l.twips.x(), l.twips.y(), l.twips.width(), l.twips.height()))
            << l.nome;
    }
    for (const QWidget* w : tela().findChildren<QWidget*>()) {
        if (w->isVisibleTo(&tela()) && w->parentWidget() == &tela()) {
            EXPECT_TRUE(tela().rect().contains(w->geometry())) << w->objectName().toStdString() << " leaves the window";
        }
    }
}

// A colour chosen in the dialog reaches its field as the settings' number
// and the sample at once; a cancelled dialog leaves the field. "Gravar e
// fechar" writes the settings file and closes the window.
TEST_F(ConfiguracoesAparenciaTest, CorEscolhidaEGravada)
{
    salvarAparencia(0xFFFFFF, QString());
    tela().Load();
    tela().show();
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("DialogoCor"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecione a cor"));
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(0, 128, 255));
        d.accept();
    });
    executor.esperar(QStringLiteral("DialogoCor"), [](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(Qt::black));
        d.reject();
    });
    tela().controle<QPushButton>("cmdCorFundo")->click();
    EXPECT_EQ(texto(tela(), "No_CorFundo"), QString::number(0 + 128 * 256 + 255 * 65536));
    EXPECT_TRUE(tela().controle<QLabel>("Im_CorFundo")->styleSheet().contains(QStringLiteral("#0080ff")));
    tela().controle<QPushButton>("cmdCorFundo")->click();
    EXPECT_EQ(texto(tela(), "No_CorFundo"), QString::number(0 + 128 * 256 + 255 * 65536));
    EXPECT_EQ(Vexo::CorFundo(), QColor(Qt::white));  // nothing applied outside the window

    tela().controle<QPushButton>("cmdGravarFechar")->click();
    EXPECT_FALSE(tela().Carregado());
    BOSistema lido;
    lido.Consultar(false);
    EXPECT_EQ(lido.ObVO().No_CorFundo, 0 + 128 * 256 + 255 * 65536);
    EXPECT_EQ(lido.ObVO().No_CorRealceFoco, 0xFF);
}

// "Fechar sem gravar" after changing every field leaves the file as it was.
TEST_F(ConfiguracoesAparenciaTest, FecharSemGravarNaoTocaNoArquivo)
{
    salvarAparencia(0xFFFFFF, QString());
    const QByteArray antes = teste::conteudo(arquivoDeConfiguracao());
    tela().Load();
    for (const char* nome :
         {"No_CorFundo", "No_CorRealceFoco", "No_CorFrameSuperior", "Nm_ArquivoFrameLateral", "Nm_ArquivoFrameSuperior"})
        tela().controle<TextBox>(nome)->setText(QStringLiteral("42"));
    tela().controle<QPushButton>("cmdFecharSemGravar")->click();
    EXPECT_FALSE(tela().Carregado());
    EXPECT_EQ(teste::conteudo(arquivoDeConfiguracao()), antes);
}

// A path to a file that gives no picture keeps the sample's picture and is
// saved as typed.
TEST_F(ConfiguracoesAparenciaTest, ArquivoInexistenteGuardadoComoDigitado)
{
    salvarAparencia(0xFFFFFF, figura("azul.png", Qt::blue));
    tela().Load();
    const QString falta = pasta.caminho(QStringLiteral("nao-existe.png"));
    tela().controle<TextBox>("Nm_ArquivoFrameLateral")->setText(falta);
    EXPECT_EQ(corDaPixel(*tela().controle<QLabel>("FrameEsquerda")), QColor(Qt::blue));
    tela().controle<QPushButton>("cmdGravarFechar")->click();
    BOSistema lido;
    lido.Consultar(false);
    EXPECT_EQ(lido.ObVO().Nm_ArquivoFrameLateral, falta);
}

// Typed into a file name: letters in capitals, a full stop kept, the
// underscore refused with its message; Esc steps back one control and
// leaves the window open.
TEST_F(ConfiguracoesAparenciaTest, DigitacaoNoNomeDoArquivo)
{
    tela().Load();
    tela().show();
    QApplication::setActiveWindow(&tela());
    TextBox* campo = tela().controle<TextBox>("Nm_ArquivoFrameLateral");
    campo->setFocus();
    campo->clear();
    caixas.esperar({QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    QTest::keyClicks(campo, QStringLiteral("a_b.png"));
    EXPECT_EQ(campo->Text(), QStringLiteral("AB.PNG"));
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), tela().controle<QWidget>("cmdCorRealceFoco"));
    EXPECT_TRUE(tela().isVisible());
}

// The menu command: after the window saved, the other windows are closed
// and the main window takes the new background and side picture at once.
TEST_F(ConfiguracoesAparenciaTest, ComandoDoMenuAplicaNaPrincipal)
{
    salvarAparencia(0xFFFFFF, QString());
    janela->Load();
    const QString vermelha = figura("vermelha.png", Qt::red);
    int fechamentos = 0;
    struct Outra : Formulario {
        explicit Outra(int& n) : n(n) {}
        void Form_Unload(bool&) override { ++n; }
        int& n;
    } outra(fechamentos);
    outra.Mostrar();
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("ConfiguracoesAparencia"), [&](QDialog& d) {
        auto& f = static_cast<Formulario&>(d);
        f.controle<TextBox>("No_CorFundo")->setText(QString::number(0x00FF00));
        f.controle<TextBox>("Nm_ArquivoFrameLateral")->setText(vermelha);
        f.controle<QPushButton>("cmdGravarFechar")->click();
    });
    janela->findChild<QAction*>(QStringLiteral("mnuConfiguracaoAparencia"))->trigger();
    EXPECT_EQ(fechamentos, 1);
    EXPECT_EQ(Vexo::CorFundo(), QColor(Qt::green));
    EXPECT_EQ(janela->Frame().background().color(), QColor(Qt::green));
    EXPECT_EQ(corDaPixel(*janela->findChild<QLabel*>(QStringLiteral("PictureEsquerda"))), QColor(Qt::red));
}

// A side picture that cannot be read is the command's failure, shown once;
// the colours are taken all the same.
TEST_F(ConfiguracoesAparenciaTest, FiguraLateralAusenteMostradaPelaPrincipal)
{
    salvarAparencia(0xFFFFFF, QString());
    janela->Load();
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("ConfiguracoesAparencia"), [&](QDialog& d) {
        auto& f = static_cast<Formulario&>(d);
        f.controle<TextBox>("No_CorRealceFoco")->setText(QString::number(0xFF0000));
        f.controle<TextBox>("Nm_ArquivoFrameLateral")->setText(pasta.caminho(QStringLiteral("sumiu.bmp")));
        f.controle<QPushButton>("cmdGravarFechar")->click();
    });
    caixas.esperar({Erro::doRuntime(ErroNumero::ArquivoNaoEncontrado).descricao(), Vexo::TituloAplicacao, vbOKOnly,
                    vbCritical},
                   vbOK);
    janela->findChild<QAction*>(QStringLiteral("mnuConfiguracaoAparencia"))->trigger();
    EXPECT_EQ(Vexo::CorRealceFoco(), QColor(Qt::blue));
    EXPECT_TRUE(teste::conteudo(Vexo::gravador().ArquivoDoDia())
                    .contains("vexo.ConfigurarAparencia, , Principal.mnuConfiguracaoAparencia_Click"));
}

}  // namespace
