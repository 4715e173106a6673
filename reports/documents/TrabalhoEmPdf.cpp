/*
 * Draws one print job through a PDF writer into a byte array and puts the bytes on disk only when
 * gravar is called.
 */
#include "TrabalhoEmPdf.h"

#include "Erro.h"

#include <QDir>
#include <QSaveFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

TrabalhoEmPdf::TrabalhoEmPdf() : m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_escritor = std::make_unique<QPdfWriter>(&m_buffer);
    m_escritor->setResolution(1440);
    m_escritor->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// Defined here because the unique_ptr must see QPdfWriter whole to delete it.
TrabalhoEmPdf::~TrabalhoEmPdf() = default;

void TrabalhoEmPdf::gravar(const QString& caminho)
{
    // The writer goes before the bytes are read, so dispositivo() must not be called afterwards.
    m_escritor.reset();
    // Through a file beside it, so a failed write leaves what the path held.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(m_bytes) != m_bytes.size() || !arquivo.commit())
        throw Erro(ErroNumero::AcessoAoCaminho,
                   QStringLiteral("Não foi possível gravar o arquivo %1: nada foi gravado.")
                       .arg(QDir::toNativeSeparators(caminho)),
                   QString());
}
