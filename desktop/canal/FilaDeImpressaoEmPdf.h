#pragma once

#include "CatalogoDeImpressoras.h"

#include <QString>

// A test build's printers replaced by one print-to-file queue, the default
// one, when VEXO_FILA_PDF names a folder: its port is "job.pdf" there, so
// each job the program prints leaves a PDF file of its own beside the
// others, and a road test reads what the program printed on a machine
// without printers. While it lives it is the installed catalogue; with the
// variable unset it installs nothing.
class FilaDeImpressaoEmPdf : public CatalogoDeImpressoras {
public:
    static constexpr const char* Variavel = "VEXO_FILA_PDF";
    static inline const QString Nome = QStringLiteral("Fila PDF");

    explicit FilaDeImpressaoEmPdf(const QString& pasta);
    ~FilaDeImpressaoEmPdf() override;
    FilaDeImpressaoEmPdf(const FilaDeImpressaoEmPdf&) = delete;
    FilaDeImpressaoEmPdf& operator=(const FilaDeImpressaoEmPdf&) = delete;

    // The variable's folder, made when missing; empty when unset. A folder
    // that cannot be made stops the program with a numbered error rather
    // than print where nobody looks.
    static QString pastaDoAmbiente();

    std::vector<ImpressoraDoSistema> impressoras() const override;
    QString padrao() const override { return m_padrao; }
    void definirPadrao(const QString& nome) override { m_padrao = nome; }

private:
    QString m_porta;
    QString m_padrao;
    bool m_instalada;
    CatalogoDeImpressoras* m_anterior = nullptr;
};
