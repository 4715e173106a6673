#include "SuperficieNaImpressora.h"

#include "CatalogoDeImpressoras.h"
#include "TrabalhoEmPdf.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// The port's name with the first sequence number no file holds yet, so no
// job overwrites another.
QString proximoArquivo(const QString& porta)
{
    const QString base = porta.left(porta.size() - 4);
    for (int n = 1;; ++n) {
        const QString caminho = base + QString::number(n) + porta.right(4);
        if (!QFileInfo::exists(caminho))
            return caminho;
    }
}

}  // namespace

SuperficieNaImpressora::SuperficieNaImpressora()
{
    iniciarCom(CatalogoDeImpressoras::atual().padrao());
}

// A job still open when the surface goes is thrown away.
SuperficieNaImpressora::~SuperficieNaImpressora()
{
    KillDoc();
}

QStringList SuperficieNaImpressora::impressoras() const
{
    QStringList nomes;
    for (const ImpressoraDoSistema& i : CatalogoDeImpressoras::atual().impressoras())
        nomes.append(i.nome);
    return nomes;
}

QString SuperficieNaImpressora::portaDe(const QString& impressora) const
{
    for (const ImpressoraDoSistema& i : CatalogoDeImpressoras::atual().impressoras())
        if (i.nome == impressora)
            return i.porta;
    return {};
}

QPagedPaintDevice& SuperficieNaImpressora::abrirTrabalho(const QString& impressora)
{
    m_trabalho.reset();
    m_impressora.reset();
    const QString porta = portaDe(impressora);
    if (porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        m_arquivoDoTrabalho = proximoArquivo(porta);
        m_trabalho = std::make_unique<TrabalhoEmPdf>();
        return m_trabalho->dispositivo();
    }
    m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_impressora->setPrinterName(impressora);
    m_impressora->setFullPage(false);
    return *m_impressora;
}

void SuperficieNaImpressora::concluirTrabalho()
{
    if (m_trabalho) {
        const std::unique_ptr<TrabalhoEmPdf> trabalho = std::move(m_trabalho);
        trabalho->gravar(m_arquivoDoTrabalho);
    }
    m_impressora.reset();
}

// A PDF job is dropped unwritten when the next one replaces it.
void SuperficieNaImpressora::abandonarTrabalho()
{
    if (m_impressora)
        m_impressora->abort();
    m_arquivoDoTrabalho.clear();
}
