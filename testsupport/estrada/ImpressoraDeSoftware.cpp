/*
 * Drives the printer through the ecfsim tool and reads its results from the printer's folder.
 * Commands run to their end before returning, and each query builds a new SimuladorECF over the
 * same folder, so no state is cached here.
 */
#include "ImpressoraDeSoftware.h"

#include "ConteudoDeArquivo.h"
#include "Cp1252.h"
#include "SimuladorECF.h"

#include <QFile>
#include <QProcess>

namespace teste {

ImpressoraDeSoftware::ImpressoraDeSoftware(QString ecfsim, QString pasta, QString raizDrive)
    : m_ecfsim(std::move(ecfsim))
    , m_pasta(std::move(pasta))
    , m_raizDrive(std::move(raizDrive))
{
}

int ImpressoraDeSoftware::ecfsim(const QStringList& comando) const
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.start(m_ecfsim, QStringList{QStringLiteral("--pasta"), m_pasta} + comando);
    // The answer is -1 when the tool does not start or is still running after 30 seconds, so
    // segurarApos reports false in both cases.
    return processo.waitForFinished(30000) ? processo.exitCode() : -1;
}

bool ImpressoraDeSoftware::segurarApos(const QString& funcao) const
{
    return ecfsim({QStringLiteral("falha"), QStringLiteral("segurar"), funcao}) == 0;
}

bool ImpressoraDeSoftware::segurando() const
{
    return QFile::exists(SimuladorECF(m_pasta, m_raizDrive).arquivoSegurando());
}

EstadoECF ImpressoraDeSoftware::estado() const
{
    return SimuladorECF(m_pasta, m_raizDrive).estado();
}

QString ImpressoraDeSoftware::bobina() const
{
    return Cp1252::decodificar(conteudo(SimuladorECF(m_pasta, m_raizDrive).arquivoBobina()));
}

QStringList ImpressoraDeSoftware::jornal() const
{
    // The text is split at its line ends and empty pieces are dropped, so the final line break
    // adds no extra call.
    return Cp1252::decodificar(conteudo(SimuladorECF(m_pasta, m_raizDrive).arquivoJornal()))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace teste
