#include "DigitacaoNoFoco.h"
#include "VisualizadorDeLog.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

// The day's log in the program's own read-only window: cp1252 decoded, CR LF,
// a lone CR and a lone LF each a line end; typing changes nothing.
TEST(VisualizadorDeLog, MostraOLogDoDiaNumaJanelaSoDeLeitura)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("2009-07-31Varnelo.log"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("Erro n\xba 5 na opera\xe7\xe3o\r\nFonte: Principal\rDescri\xe7\xe3o\nfim\r\n");
    arquivo.close();

    const std::unique_ptr<QPlainTextEdit> janela(VisualizadorDeLog::mostrar(caminho));
    ASSERT_TRUE(janela->isWindow());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle().toStdString(), "2009-07-31Varnelo.log - Log de Erros");
    EXPECT_EQ(janela->toPlainText().toStdString(),
              "Erro nº 5 na operação\nFonte: Principal\nDescrição\nfim\n");
    EXPECT_EQ(janela->document()->blockCount(), 5);
    janela->setFocus();
    QApplication::setActiveWindow(janela.get());
    teste::DigitacaoNoFoco::digitar(QStringLiteral("xyz"));
    teste::DigitacaoNoFoco::teclar(Qt::Key_Backspace);
    EXPECT_TRUE(janela->toPlainText().startsWith(QStringLiteral("Erro nº 5")));
    EXPECT_TRUE(janela->isReadOnly());
}

// A day with no error, no file yet or an empty one, says so under that
// day's name rather than showing an empty window.
TEST(VisualizadorDeLog, DiaSemErrosDizQueNaoHaErros)
{
    QTemporaryDir pasta;
    struct Caso {
        const char* arquivo;
        const char* conteudo;  // nullptr: no file
        const char* linha;
    };
    for (const Caso& c : {Caso{"2009-08-01Varnelo.log", nullptr, "Nenhum erro registrado em 01/08/2009."},
                          Caso{"2009-08-02Varnelo.log", "\r\n", "Nenhum erro registrado em 02/08/2009."},
                          Caso{"Varnelo.log", "", "Nenhum erro registrado neste dia."}}) {
        SCOPED_TRACE(c.arquivo);
        const QString caminho = pasta.filePath(QLatin1String(c.arquivo));
        if (c.conteudo) {
            QFile arquivo(caminho);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(c.conteudo);
        }
        const std::unique_ptr<QPlainTextEdit> janela(VisualizadorDeLog::mostrar(caminho));
        EXPECT_EQ(janela->windowTitle(), QLatin1String(c.arquivo) + QStringLiteral(" - Log de Erros"));
        EXPECT_EQ(janela->toPlainText(), QLatin1String(c.linha));
    }
}

// The help file still goes to the desktop's viewer.
TEST(VisualizadorDeLog, AbrirEntregaOArquivoAoVisualizador)
{
    QList<QUrl> entregues;
    const VisualizadorDeLog::Abridor anterior = VisualizadorDeLog::instalar([&](const QUrl& url) {
        entregues << url;
        return false;
    });
    EXPECT_FALSE(VisualizadorDeLog::abrir(QStringLiteral("/prog/VexoVarnelo.chm")));
    VisualizadorDeLog::instalar(anterior);
    ASSERT_EQ(entregues.size(), 1);
    EXPECT_EQ(entregues[0], QUrl::fromLocalFile(QStringLiteral("/prog/VexoVarnelo.chm")));
}
