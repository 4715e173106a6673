#pragma once

#include "SuperficieDeImpressao.h"

#include <QHash>
#include <functional>
#include <memory>

class TrabalhoEmPdf;

// Named printers whose jobs are PDF files, with a journal of every call:
// the surface of tests and benches, and of a machine with no printer. The
// first printer starts current.
class SuperficieEmPdf : public SuperficieDeImpressao {
public:
    // Asked once a job is drawn: the file it goes to, or empty to drop it unwritten.
    using Destino = std::function<QString()>;

    // Each job a file of its own in the folder, numbered in order.
    SuperficieEmPdf(QStringList impressoras, QString pasta);
    SuperficieEmPdf(QStringList impressoras, Destino destino);
    ~SuperficieEmPdf() override;

    QStringList impressoras() const override { return m_impressoras; }
    const QStringList& diario() const { return m_diario; }
    // The files of the printer's finished jobs, in their order.
    QStringList arquivos(const QString& impressora) const { return m_arquivos.value(impressora); }

protected:
    QPagedPaintDevice& abrirTrabalho(const QString& impressora) override;
    void concluirTrabalho() override;
    void abandonarTrabalho() override;
    void anotar(const QString& linha) override { m_diario.append(linha); }

private:
    QStringList m_impressoras;
    Destino m_destino;
    QStringList m_diario;
    QHash<QString, QStringList> m_arquivos;
    std::unique_ptr<TrabalhoEmPdf> m_trabalho;
    QString m_impressoraDoTrabalho;
    int m_sequencia = 0;
};
