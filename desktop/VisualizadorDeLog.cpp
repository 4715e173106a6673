#include "VisualizadorDeLog.h"

#include "CaixaMensagem.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

VisualizadorDeLog::Abridor& abridor()
{
    static VisualizadorDeLog::Abridor a = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return a;
}

}  // namespace

namespace VisualizadorDeLog {

bool abrir(const QString& caminho)
{
    return abridor()(QUrl::fromLocalFile(caminho));
}

void mostrar(const QString& caminho)
{
    if (!abrir(caminho))
        CaixaMensagem::atual().mostrar(QStringLiteral("Nao foi encontrado o arquivo NOTEPAD.EXE para mostrar o log."),
                                       QStringLiteral("Erro localizacao NOTEPAD.EXE"), vbOKOnly, vbCritical);
}

Abridor instalar(Abridor novo)
{
    return std::exchange(abridor(), std::move(novo));
}

}  // namespace VisualizadorDeLog
