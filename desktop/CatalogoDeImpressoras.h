#pragma once

#include <QString>
#include <vector>

// A printer as the settings keep it: device name, port and driver.
struct ImpressoraDoSistema {
    QString nome;
    QString porta;
    QString driver;
};

// The printers the programs may print on and the one they print on unless
// a document names its own (the default printer). The programs use the
// printing system's; tests install a list of their own.
class CatalogoDeImpressoras {
public:
    virtual ~CatalogoDeImpressoras() = default;

    virtual std::vector<ImpressoraDoSistema> impressoras() const = 0;
    // The default printer's name; empty with none.
    virtual QString padrao() const = 0;
    virtual void definirPadrao(const QString& nome) = 0;

    // The installed catalogue, else the printing system's.
    static CatalogoDeImpressoras& atual();
    // Installs one (not owned; nullptr restores the printing system's) and returns the one it replaces.
    static CatalogoDeImpressoras* instalar(CatalogoDeImpressoras* catalogo);
};
