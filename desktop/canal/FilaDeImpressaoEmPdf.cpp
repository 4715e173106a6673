/*
 * Presents a single print-to-file queue as the printer catalogue when given a folder; an empty
 * folder leaves the installed catalogue untouched at both ends of the object's life.
 */
#include "FilaDeImpressaoEmPdf.h"

#include "Erro.h"

#include <QDir>
#include <QtGlobal>

FilaDeImpressaoEmPdf::FilaDeImpressaoEmPdf(const QString& pasta)
    : m_porta(pasta.isEmpty() ? QString() : QDir(pasta).filePath(QStringLiteral("job.pdf"))),
      m_padrao(pasta.isEmpty() ? QString() : Nome), m_instalada(!pasta.isEmpty())
{
    if (m_instalada)
        m_anterior = instalar(this);
}

FilaDeImpressaoEmPdf::~FilaDeImpressaoEmPdf()
{
    if (m_instalada)
        instalar(m_anterior);
}

QString FilaDeImpressaoEmPdf::pastaDoAmbiente()
{
    // Blanks alone count as unset. A relative folder is returned as an absolute path, so a later
    // change of working directory does not move it.
    const QString pasta = qEnvironmentVariable(Variavel).trimmed();
    if (pasta.isEmpty())
        return {};
    if (!QDir().mkpath(pasta))
        throw Erro(ErroNumero::ArgumentoInvalido,
                   QStringLiteral("%1 não é uma pasta que se possa criar: %2").arg(QLatin1String(Variavel), pasta));
    return QDir(pasta).absolutePath();
}

std::vector<ImpressoraDoSistema> FilaDeImpressaoEmPdf::impressoras() const
{
    return {{Nome, m_porta, QStringLiteral("PDF")}};
}
