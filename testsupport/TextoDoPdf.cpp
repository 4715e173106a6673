#include "TextoDoPdf.h"

#include <QProcess>

namespace teste {

QString textoDoPdf(const QString& pdf, int prazoMs)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(prazoMs))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace teste
