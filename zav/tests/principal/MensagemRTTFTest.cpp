/*
 * Writes small RTF notes to disk, passes their paths to the main window's MostrarMensagemRTTF, and
 * compares what the scripted dialog steps read with the expected titles and texts.
 */
#include "PrincipalNoBanco.h"

#include "ExecutorModalRoteirizado.h"
#include "FrmRTTF.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>

namespace {

using teste::ExecutorModalRoteirizado;

class MensagemRTTFTest : public PrincipalNoBanco {
protected:
    // The local QFile closes on return, so the bytes are flushed before the caller opens the
    // returned path.
    QString nota(const char* nome, const QByteArray& rtf)
    {
        const QString arquivo = pasta.caminho(QStringLiteral("compartilhado/IVenda/Cliente/")) + QLatin1String(nome);
        // QFile does not create missing folders; mkpath also succeeds when the folder already
        // exists, so repeated calls work.
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf);
        return arquivo;
    }
};

// Each note with text is shown in turn under its own title and closed with
// "Fechar"; a missing file, or one whose text is empty, shows nothing; one
// of blanks is shown.
TEST_F(MensagemRTTFTest, NotasComTextoSaoMostradas)
{
    ExecutorModalRoteirizado executor;
    QStringList vistas;
    const auto ler = [&vistas](QDialog& d) {
        vistas << d.windowTitle() + QLatin1Char('|') + d.findChild<QTextEdit*>(QStringLiteral("Mensagem"))->toPlainText();
        d.findChild<QPushButton*>(QStringLiteral("cmdFechar"))->click();
    };
    // Three steps serve five calls, since only 5.rtf, ABC-1234.rtf and brancos.rtf open a window.
    executor.esperar(QStringLiteral("FrmRTTF"), ler);
    executor.esperar(QStringLiteral("FrmRTTF"), ler);
    executor.esperar(QStringLiteral("FrmRTTF"), ler);
    janela->MostrarMensagemRTTF(nota("5.rtf", "{\\rtf1 S\\'f3 diesel}"), QStringLiteral("Mensagem do cliente"));
    janela->MostrarMensagemRTTF(nota("ABC-1234.rtf", "{\\rtf1 Frota}"), QStringLiteral("Mensagem do veículo"));
    // A font table is not document text, so this valid RTF reads as empty.
    janela->MostrarMensagemRTTF(nota("vazia.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}}"),
                                QStringLiteral("Mensagem do cliente"));
    janela->MostrarMensagemRTTF(pasta.caminho(QStringLiteral("compartilhado/IVenda/Cliente/7.rtf")),
                                QStringLiteral("Mensagem do cliente"));
    // The first space ends the control word \rtf1, so four spaces in the file leave three in the
    // text.
    janela->MostrarMensagemRTTF(nota("brancos.rtf", "{\\rtf1    }"), QStringLiteral("Mensagem do cliente"));
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("Mensagem do cliente|Só diesel"),
                                   QStringLiteral("Mensagem do veículo|Frota"),
                                   QStringLiteral("Mensagem do cliente|   ")}));
}

}  // namespace
