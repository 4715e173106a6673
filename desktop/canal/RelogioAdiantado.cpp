/*
 * Reads the previous clock with a fixed offset in seconds added, and takes the offset off again
 * when the computer is set.
 */
#include "RelogioAdiantado.h"

#include "Erro.h"

#include <QtGlobal>

// m_base is bound before the install; bound afterwards it would be this very object, and agora()
// would call itself without end.
RelogioAdiantado::RelogioAdiantado(qint64 segundos)
    : m_segundos(segundos), m_base(Relogio::atual()), m_instalado(segundos != 0)
{
    if (m_instalado)
        m_anterior = Relogio::instalar(this);
}

RelogioAdiantado::~RelogioAdiantado()
{
    if (m_instalado)
        Relogio::instalar(m_anterior);
}

qint64 RelogioAdiantado::segundosDoAmbiente()
{
    return segundos(qgetenv(Variavel));
}

qint64 RelogioAdiantado::segundos(QByteArrayView texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    bool ok = false;
    // A sign is accepted, so "-60" gives -60, while "1.5" or a value beyond 64 bits throws.
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw Erro(ErroNumero::ArgumentoInvalido,
                   QStringLiteral("%1 não é um número de segundos: %2")
                       .arg(QLatin1String(Variavel), QString::fromLatin1(texto)));
    return valor;
}

QDateTime RelogioAdiantado::agora()
{
    return m_base.agora().addSecs(m_segundos);
}

void RelogioAdiantado::acertarComputador(const QDateTime& momento)
{
    m_base.acertarComputador(momento.addSecs(-m_segundos));
}
