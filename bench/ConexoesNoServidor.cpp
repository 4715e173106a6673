/*
 * Tallies authorized connections in a growing log, keeping the byte offset and the count in
 * statics so that a call scans just what was appended.
 */
#include "ConexoesNoServidor.h"

#include <QFile>

long long ConexoesNoServidor::ateAgora()
{
    static qint64 lido = 0;
    static long long contadas = 0;
    QFile log(qEnvironmentVariable("VEXO_BENCH_LOG_PG"));
    if (log.fileName().isEmpty() || !log.open(QIODevice::ReadOnly))
        return -1;
    if (!log.seek(lido))
        return -1;
    // Only whole lines: the server may be writing the last one.
    while (!log.atEnd()) {
        const QByteArray linha = log.readLine();
        if (!linha.endsWith('\n'))
            break;
        // Advanced after the whole-line check, so an unfinished line is read again next time.
        lido += linha.size();
        if (linha.contains("connection authorized"))
            ++contadas;
    }
    return contadas;
}
