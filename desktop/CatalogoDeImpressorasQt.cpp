/*
 * Answers printer queries through QPrinterInfo, listing the printers afresh on each call.
 */
#include "CatalogoDeImpressorasQt.h"

#include <QPrinterInfo>

std::vector<ImpressoraDoSistema> CatalogoDeImpressorasQt::impressoras() const
{
    std::vector<ImpressoraDoSistema> lista;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        lista.push_back({p.printerName(), p.location(), p.makeAndModel()});
    return lista;
}

QString CatalogoDeImpressorasQt::padrao() const
{
    // An empty choice means none was made, so the system's default applies.
    return m_padrao.isEmpty() ? QPrinterInfo::defaultPrinterName() : m_padrao;
}
