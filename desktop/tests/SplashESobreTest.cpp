/*
 * Checks the texts, the layout and the ways of closing of the splash and about windows. The splash
 * is shown and then driven directly, while the about window is modal, so its checks are handed to
 * a scripted executor beforehand and act on the dialog while it is up. Both windows share the
 * sample version and the table of closing keys.
 */
#include "ExecutorModalRoteirizado.h"
#include "PastaDeProgramaTemporaria.h"
#include "Sobre.h"
#include "Splash.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const VersaoDoPrograma retaguarda{QStringLiteral("Vexo Retaguarda"), 2, 1, 501};

// The label is used without a null check, so the name must be that of an existing QLabel in the
// window.
QString texto(const QWidget& janela, const char* nome)
{
    return janela.findChild<QLabel*>(QLatin1String(nome))->text();
}

const struct Tecla {
    Qt::Key tecla;
    const char* texto;
} teclasQueFecham[] = {{Qt::Key_A, "a"}, {Qt::Key_Escape, ""}, {Qt::Key_Return, ""}, {Qt::Key_Space, " "}};

}  // namespace

TEST(Splash, LinhaDeVersaoSemBrancoEAutorPorPrograma)
{
    const struct {
        Programa programa;
        VersaoDoPrograma versao;
        const char* linha;
        const char* autor;
    } casos[] = {
        {Programa::Retaguarda, retaguarda, "Vexo Retaguarda - Versao:2.1.501", "Desenvolvido por Equipe Vexo"},
        {Programa::PontoDeVenda, {QStringLiteral("Vexo ZAV"), 3, 0, 12}, "Vexo ZAV - Versao:3.0.12",
         "Desenvolvido por Equipe Vexo"},
        {Programa::GerenciadorDeBombas, {QStringLiteral("Vexo Hidrax"), 1, 10, 7}, "Vexo Hidrax - Versao:1.10.7",
         "Equipe Vexo"},
    };
    for (const auto& c : casos) {
        Splash splash(c.programa, c.versao);
        ASSERT_TRUE(splash.Mostrar());
        // The splash puts no blank after "Versao:", giving "Versao:2.1.501", whereas the about
        // window writes "Versao: 2.1.501"; the two lines cannot share one expected text.
        EXPECT_EQ(texto(splash, "lblVersion"), QString::fromUtf8(c.linha));
        EXPECT_EQ(texto(splash, "lblCompany"), QString::fromUtf8(c.autor));
        // A child of a hidden window is never visible, so this check means something only after
        // Mostrar().
        EXPECT_FALSE(splash.findChild<QLabel*>(QStringLiteral("lblPlatform"))->isVisible());
        EXPECT_EQ(splash.size(), QSize(368, 213));
    }
}

TEST(Splash, QualquerTeclaFecha)
{
    for (const Tecla& t : teclasQueFecham) {
        Splash splash(Programa::Retaguarda, retaguarda);
        splash.Mostrar();
        QTest::keyClick(&splash, t.tecla);
        EXPECT_FALSE(splash.isVisible()) << t.tecla;
        // Being hidden is not enough: the key must also leave the window unloaded.
        EXPECT_FALSE(splash.Carregado());
    }
    Splash splash(Programa::Retaguarda, retaguarda);
    splash.Mostrar();
    QTest::keyClick(&splash, Qt::Key_Shift);
    EXPECT_TRUE(splash.isVisible()) << "a key that types nothing";
}

TEST(Sobre, LinhaDeVersaoComBrancoECaminho)
{
    // Declared before the window, so the folder is in place when the window is built and is
    // destroyed after it.
    teste::PastaDeProgramaTemporaria pasta;
    teste::ExecutorModalRoteirizado executor;
    Sobre sobre(retaguarda);
    // Registered ahead of MostrarModal(), so that the checks and the click that closes the dialog
    // are ready when it comes up.
    executor.esperar(QStringLiteral("Sobre"), [&](QDialog& d) {
        EXPECT_EQ(texto(d, "lblVersion"), QStringLiteral("Vexo Retaguarda - Versao: 2.1.501"));
        EXPECT_EQ(texto(d, "LblMd5"), QStringLiteral("Caminho:") + pasta.caminho());
        EXPECT_FALSE(texto(d, "lblEndereco").isEmpty());
        EXPECT_FALSE(texto(d, "lblTelefone").isEmpty());
        auto* fechar = d.findChild<QPushButton*>(QStringLiteral("cmdFechar"));
        EXPECT_EQ(fechar->geometry(), QRect(288, 152, 60, 20));
        QTest::mouseClick(fechar, Qt::LeftButton);
    });
    EXPECT_TRUE(sobre.MostrarModal());
    EXPECT_FALSE(sobre.Carregado());
}

TEST(Sobre, QualquerTeclaFecha)
{
    teste::ExecutorModalRoteirizado executor;
    for (const Tecla& t : teclasQueFecham) {
        Sobre sobre(retaguarda);
        executor.esperar(QStringLiteral("Sobre"), [&](QDialog& d) {
            // The key goes to the button, not to the dialog. Key_A does nothing on a push button,
            // so that case passes only if the window also reacts to keys its child receives.
            QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("cmdFechar")), t.tecla);
        });
        sobre.MostrarModal();
        EXPECT_FALSE(sobre.isVisible()) << t.tecla;
    }
}
