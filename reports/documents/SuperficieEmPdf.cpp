#include "SuperficieEmPdf.h"

#include "TrabalhoEmPdf.h"

#include <QDir>
#include <QPdfWriter>

SuperficieEmPdf::SuperficieEmPdf(QStringList impressoras, QString pasta)
    : SuperficieEmPdf(std::move(impressoras), Destino())
{
    m_destino = [this, pasta = std::move(pasta)] {
        return QDir(pasta).filePath(QStringLiteral("trabalho-%1.pdf").arg(++m_sequencia, 3, 10, QLatin1Char('0')));
    };
}

SuperficieEmPdf::SuperficieEmPdf(QStringList impressoras, Destino destino)
    : m_impressoras(std::move(impressoras)), m_destino(std::move(destino))
{
    if (!m_impressoras.isEmpty())
        iniciarCom(m_impressoras.first());
}

// A job still open when the surface goes is thrown away.
SuperficieEmPdf::~SuperficieEmPdf()
{
    KillDoc();
}

QPagedPaintDevice& SuperficieEmPdf::abrirTrabalho(const QString& impressora)
{
    m_trabalho = std::make_unique<TrabalhoEmPdf>();
    m_impressoraDoTrabalho = impressora;
    return m_trabalho->dispositivo();
}

void SuperficieEmPdf::concluirTrabalho()
{
    const std::unique_ptr<TrabalhoEmPdf> trabalho = std::move(m_trabalho);
    const QString caminho = m_destino();
    if (caminho.isEmpty())
        return;
    trabalho->gravar(caminho);
    m_arquivos[m_impressoraDoTrabalho].append(caminho);
}

// The painter still draws on the job's writer here: the job is dropped
// unwritten when the next one replaces it.
void SuperficieEmPdf::abandonarTrabalho()
{
    m_impressoraDoTrabalho.clear();
}
