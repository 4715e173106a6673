/*
 * Holds one title for the whole process, read and replaced under a mutex.
 */
#include "TituloDoPrograma.h"

#include <QMutex>

namespace {

QMutex& guarda()
{
    static QMutex g;
    return g;
}

QString& titulo()
{
    static QString t = QStringLiteral("Vexo");
    return t;
}

}  // namespace

namespace TituloDoPrograma {

void definir(const QString& novo)
{
    const QMutexLocker trava(&guarda());
    titulo() = novo;
}

QString atual()
{
    const QMutexLocker trava(&guarda());
    // The returned copy is made before trava unlocks.
    return titulo();
}

}  // namespace TituloDoPrograma
