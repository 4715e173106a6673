#pragma once

#include "CatalogoDeImpressoras.h"

namespace teste {

// The printers a test gives the programs, installed while it lives; the
// first one the default unless another is named.
class ImpressorasDeTeste : public CatalogoDeImpressoras {
public:
    explicit ImpressorasDeTeste(std::vector<ImpressoraDoSistema> impressoras, QString padrao = {});
    ~ImpressorasDeTeste() override;
    ImpressorasDeTeste(const ImpressorasDeTeste&) = delete;
    ImpressorasDeTeste& operator=(const ImpressorasDeTeste&) = delete;

    std::vector<ImpressoraDoSistema> impressoras() const override { return m_impressoras; }
    QString padrao() const override { return m_padrao; }
    void definirPadrao(const QString& nome) override { m_padrao = nome; }

private:
    std::vector<ImpressoraDoSistema> m_impressoras;
    QString m_padrao;
    CatalogoDeImpressoras* m_anterior;
};

}  // namespace teste
