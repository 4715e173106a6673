#pragma once

#include "SuperficieEmPdf.h"

#include <QTemporaryDir>

namespace teste {

// PDF printers of these names in a folder of their own, the surface every
// printing class draws on while it lives; the first one current.
class SuperficieDeTeste {
public:
    explicit SuperficieDeTeste(const QStringList& impressoras)
        : superficie(impressoras, pasta.path()), m_anterior(SuperficieDeImpressao::instalar(&superficie))
    {
    }
    ~SuperficieDeTeste() { SuperficieDeImpressao::instalar(m_anterior); }
    SuperficieDeTeste(const SuperficieDeTeste&) = delete;
    SuperficieDeTeste& operator=(const SuperficieDeTeste&) = delete;

    // The journal's printed texts only.
    QStringList textos() const { return superficie.diario().filter(QStringLiteral("texto ")); }

    QTemporaryDir pasta;
    SuperficieEmPdf superficie;

private:
    SuperficieDeImpressao* m_anterior;
};

}  // namespace teste
