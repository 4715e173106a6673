#include "VisualizadorDeLog.h"

#include "Cp1252.h"
#include "FecharComEsc.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

VisualizadorDeLog::Abridor& abridor()
{
    static VisualizadorDeLog::Abridor a = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return a;
}

QString textoDoLog(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    // QTextDocument takes CR LF, a lone CR and a lone LF each as a line end.
    return Cp1252::decodificar(arquivo.readAll());
}

}  // namespace

namespace VisualizadorDeLog {

QPlainTextEdit* mostrar(const QString& caminho, QWidget* dono)
{
    auto* janela = new QPlainTextEdit(dono);
    janela->setWindowFlag(Qt::Window);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setObjectName(QStringLiteral("VisualizadorDeLog"));
    janela->setWindowTitle(QFileInfo(caminho).fileName() + QStringLiteral(" - Log de Erros"));
    janela->setReadOnly(true);
    fecharComEsc(*janela);
    janela->setLineWrapMode(QPlainTextEdit::NoWrap);
    janela->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    janela->setPlainText(textoDoLog(caminho));
    janela->resize(900, 600);
    janela->show();
    janela->activateWindow();
    return janela;
}

bool abrir(const QString& caminho)
{
    return abridor()(QUrl::fromLocalFile(caminho));
}

Abridor instalar(Abridor novo)
{
    return std::exchange(abridor(), std::move(novo));
}

}  // namespace VisualizadorDeLog
