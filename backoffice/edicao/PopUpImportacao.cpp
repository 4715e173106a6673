/*
 * Supplies the import rows for customers and expenses and the single holder that the base class
 * builds from them.
 */
#include "PopUpImportacao.h"

namespace {

const ItemDoPopUp itens[] = {
    {nullptr, "mnuCliente", "Cliente", nullptr},
    {"mnuCliente", "mnuClienteImportarCartao", "Importar arquivo com cartões convenio emitidos pelo cliente",
     "ImportarCartaoConvenioCliente"},
    {nullptr, "mnuDespesa", "Despesa", nullptr},
    {"mnuDespesa", "mnuDespesaImportarDeExcel", "Importar de Planilha Excel", "ImportarDespesasDeArquivoExcel"},
};

}  // namespace

PopUpImportacao& PopUpImportacao::instancia()
{
    // Built on the first call, which must come after the QApplication exists, since the
    // constructor creates menus.
    static PopUpImportacao holder;
    return holder;
}

PopUpImportacao::PopUpImportacao() : PopUpHolder(QStringLiteral("PopUpImportacao"), itens) {}
