#include "Caminhos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The entry of the folder named like the component in any letter case; the
// component itself when there is none (the exact spelling wins).
QString resolverComponente(const QString& pasta, const QString& componente)
{
    if (componente == QLatin1String(".") || componente == QLatin1String("..")
        || QFileInfo::exists(QDir(pasta).filePath(componente)))
        return componente;
    const QStringList entradas =
        QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entrada : entradas)
        if (entrada.compare(componente, Qt::CaseInsensitive) == 0)
            return entrada;
    return componente;
}

}  // namespace

namespace Caminhos {

QString pastaPrograma()
{
    const QString home = qEnvironmentVariable("VEXO_HOME");
    if (!home.isEmpty())
        return home;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString raizDrive()
{
    const QString raiz = qEnvironmentVariable("VEXO_DRIVE_C");
    return raiz.isEmpty() ? pastaPrograma() + QStringLiteral("/drive_c") : raiz;
}

QString juntar(const QString& base, const QString& relativo)
{
    QString caminho = base;
    const QStringList componentes =
        QString(relativo).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& componente : componentes) {
        const QString pasta = caminho;
        if (!caminho.endsWith(QLatin1Char('/')))
            caminho += QLatin1Char('/');
        caminho += resolverComponente(pasta, componente);
    }
    return caminho;
}

QString doWindows(const QString& caminho)
{
    if (!caminho.startsWith(QLatin1String("C:"), Qt::CaseInsensitive))
        return caminho;
    return juntar(raizDrive(), caminho.mid(2));
}

}  // namespace Caminhos
