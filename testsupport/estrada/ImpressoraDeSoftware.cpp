#include "ImpressoraDeSoftware.h"

#include "ConteudoDeArquivo.h"
#include "Cp1252.h"
#include "SimuladorECF.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace teste {

ImpressoraDeSoftware::ImpressoraDeSoftware(QString ecfsim, QString pasta, QString raizDrive)
    : m_ecfsim(std::move(ecfsim))
    , m_pasta(std::move(pasta))
    , m_raizDrive(std::move(raizDrive))
{
}

int ImpressoraDeSoftware::ecfsim(const QStringList& comando, QString* saida) const
{
    QProcess processo;
    processo.start(m_ecfsim, QStringList{QStringLiteral("--pasta"), m_pasta} + comando);
    if (!processo.waitForFinished(30000))
        return -1;
    if (saida)
        *saida = QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
    return processo.exitCode();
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

QStringList ImpressoraDeSoftware::chamadas() const
{
    static const QRegularExpression chamada(QStringLiteral("^\\S+ \\S+ (\\w+)\\("));
    QStringList nomes;
    const QString jornal = Cp1252::decodificar(conteudo(SimuladorECF(m_pasta, m_raizDrive).arquivoJornal()));
    for (const QString& linha : jornal.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (const auto m = chamada.match(linha); m.hasMatch())
            nomes << m.captured(1);
    return nomes;
}

}  // namespace teste
