#pragma once

#include "SuperficieDeImpressao.h"

#include <memory>

class QPrinter;
class TrabalhoEmPdf;

// The programs' print surface: the catalogue's printers, the default one
// current at start. A queue whose port names a ".pdf" file writes each job
// as a file of its own, its sequence number before ".pdf".
class SuperficieNaImpressora : public SuperficieDeImpressao {
public:
    SuperficieNaImpressora();
    ~SuperficieNaImpressora() override;

    QStringList impressoras() const override;

protected:
    QPagedPaintDevice& abrirTrabalho(const QString& impressora) override;
    void concluirTrabalho() override;
    void abandonarTrabalho() override;

private:
    QString portaDe(const QString& impressora) const;

    std::unique_ptr<QPrinter> m_impressora;
    std::unique_ptr<TrabalhoEmPdf> m_trabalho;
    QString m_arquivoDoTrabalho;
};
