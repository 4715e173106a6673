/*
 * Runs the same checks over three wait windows through a table of factories: client size, refusal
 * to be closed by the user, and nothing left behind once hidden or destroyed. A separate test
 * writes different contents to the animation file and looks at the state of the movie in the two
 * windows that have an "Animacao" label. The window counts look at the whole application, so these
 * tests depend on no other top-level window being visible in the process.
 */
#include "Caminhos.h"
#include "JanelaAndamento.h"
#include "JanelaFormularioDialogo.h"
#include "JanelaMensagemProcessamento.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Fabrica = std::function<std::unique_ptr<JanelaDeEspera>()>;

template <class Janela>
Fabrica fabrica()
{
    // The unique_ptr<Janela> converts to the base pointer that Fabrica returns, so a type added to
    // the table must derive from JanelaDeEspera.
    return [] { return std::make_unique<Janela>(); };
}

const struct {
    const char* nome;
    Fabrica criar;
    QSize cliente;  // pixels
} janelas[] = {
    {"Andamento", fabrica<JanelaAndamento>(), {361, 128}},
    {"MensagemProcessamento", fabrica<JanelaMensagemProcessamento>(), {361, 131}},
    {"FormularioDialogo", fabrica<JanelaFormularioDialogo>(), {361, 97}},
};

int janelasNaTela()
{
    int visiveis = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        visiveis += w->isVisible();
    return visiveis;
}

}  // namespace

TEST(JanelasDeEspera, ClienteEmPixelsDosTwipsEUsuarioNaoFecha)
{
    for (const auto& caso : janelas) {
        const auto janela = caso.criar();
        EXPECT_EQ(janela->size(), caso.cliente) << caso.nome;
        EXPECT_FALSE(janela->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << caso.nome;
        janela->show();
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        EXPECT_TRUE(janela->isVisible()) << caso.nome << ": Esc";
        // close() returns false when the window ignores the close event. hide() sends no such
        // event, which is how the program can still take down a window that the user cannot.
        EXPECT_FALSE(janela->close()) << caso.nome;
        EXPECT_TRUE(janela->isVisible()) << caso.nome << ": close";
    }
}

TEST(JanelasDeEspera, EscondidaOuDescarregadaNadaFicaNaTela)
{
    // Counted before the first window is created; comparing the total after each reset() also
    // catches a hidden top-level widget that outlives its window, which the visible count would
    // miss.
    const qsizetype antes = QApplication::topLevelWidgets().size();
    for (const auto& caso : janelas) {
        auto janela = caso.criar();
        janela->show();
        EXPECT_EQ(janelasNaTela(), 1) << caso.nome;
        janela->hide();
        EXPECT_EQ(janelasNaTela(), 0) << caso.nome;
        janela->show();
        janela.reset();
        EXPECT_EQ(janelasNaTela(), 0) << caso.nome << ": unloaded while shown";
        EXPECT_EQ(QApplication::topLevelWidgets().size(), antes) << caso.nome;
    }
}

// The windows work whatever "FileMove.Avi" holds; only what a reader
// understands plays.
TEST(JanelasDeEspera, AnimacaoTocaSoOQueSeLe)
{
    // A one-pixel GIF.
    static const unsigned char gif[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
        0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B,
    };
    // The RIFF sample needs its explicit length because it holds zero bytes: 4 for the tag, 4 for
    // the size and 8 for "AVI LIST" make 16. Its literal is split because the A of "AVI" is a hex
    // digit and would otherwise be read as part of the \x00 escape.
    const struct {
        const char* arquivo;
        QByteArray conteudo;  // null: no file
        bool toca;
    } casos[] = {
        {"FileMove.Avi", {}, false},
        {"FileMove.Avi", QByteArray("RIFF\x10\x00\x00\x00" "AVI LIST", 16), false},
        {"FileMove.Avi", QByteArray(reinterpret_cast<const char*>(gif), sizeof gif), true},
        {"filemove.avi", QByteArray(reinterpret_cast<const char*>(gif), sizeof gif), true},
    };
    const QString pasta = Caminhos::pastaPrograma();
    QDir().mkpath(pasta);
    for (const auto& caso : casos) {
        const QString caminho = QDir(pasta).filePath(QLatin1String(caso.arquivo));
        if (!caso.conteudo.isNull()) {
            // The inner block closes the file, and so flushes it, before the windows below are
            // built and look for it.
            QFile arquivo(caminho);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(caso.conteudo);
        }
        JanelaAndamento andamento;
        JanelaMensagemProcessamento mensagem;
        // The casts give both elements one type; a braced list of two different pointer types
        // would not compile here.
        for (QWidget* janela : {static_cast<QWidget*>(&andamento), static_cast<QWidget*>(&mensagem)}) {
            const auto* area = janela->findChild<QLabel*>(QStringLiteral("Animacao"));
            ASSERT_NE(area, nullptr);
            ASSERT_NE(area->movie(), nullptr);
            // Read before show(), so a playable file must already be running once the constructor
            // is done.
            EXPECT_EQ(area->movie()->state() == QMovie::Running, caso.toca)
                << caso.arquivo << " " << caso.conteudo.size() << " " << janela->metaObject()->className();
            janela->show();
            janela->repaint();
        }
        andamento.Play();
        EXPECT_EQ(andamento.findChild<QLabel*>(QStringLiteral("Animacao"))->movie()->state() == QMovie::Running,
                  caso.toca);
        // Removed after each case, so that "filemove.avi" cannot pass by finding a leftover
        // "FileMove.Avi" on a file system that tells the two names apart.
        QFile::remove(caminho);
    }
}
