#pragma once

#include "CatalogoDeImpressoras.h"

// The printing system's printers (CUPS), as Qt lists them. The queue has no
// port of its own: its location stands in for it, and its make and model
// for the driver. The default printer starts as the printing system's and
// a choice made in the program holds for the program's run: the user's own
// default outside the program is left alone.
class CatalogoDeImpressorasQt : public CatalogoDeImpressoras {
public:
    std::vector<ImpressoraDoSistema> impressoras() const override;
    QString padrao() const override;
    void definirPadrao(const QString& nome) override { m_padrao = nome; }

private:
    QString m_padrao;
};
