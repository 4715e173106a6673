#include "VisualizadorDeLog.h"

#include "Cp1252.h"

#include <QDate>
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

// The day of a log named "yyyy-mm-dd<program>.log", for the line that says
// it has no errors.
QString semErros(const QString& caminho)
{
    const QDate dia = QDate::fromString(QFileInfo(caminho).fileName().left(10), QStringLiteral("yyyy-MM-dd"));
    return dia.isValid() ? QStringLiteral("Nenhum erro registrado em %1.").arg(dia.toString(QStringLiteral("dd/MM/yyyy")))
                         : QStringLiteral("Nenhum erro registrado neste dia.");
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
    janela->setLineWrapMode(QPlainTextEdit::NoWrap);
    janela->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString texto = textoDoLog(caminho);
    janela->setPlainText(texto.trimmed().isEmpty() ? semErros(caminho) : texto);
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
