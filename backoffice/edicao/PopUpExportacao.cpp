/*
 * Supplies the table of export items and the single holder built from it; the base class turns the
 * rows into menus and runs the chosen one.
 */
#include "PopUpExportacao.h"

namespace {

// A submenu's row stands before the rows placed in it. Layout numbers don't match across formats:
// the Sintético item calls LayOut2 for Csv but LayOut1 for Txt.
const ItemDoPopUp itens[] = {
    {nullptr, "mnuContaAReceber", "Conta A Receber", nullptr},
    {"mnuContaAReceber", "mnuContaAReceberFormatoCsv", "Formato Csv", nullptr},
    {"mnuContaAReceberFormatoCsv", "mnuContaAReceberFormatoCsvPorPlacaSintetico", "Cupom Fiscal por placa (Sintético)",
     "ExportarContaAReceberFormatoCsvLayOut2"},
    {"mnuContaAReceberFormatoCsv", "mnuContaAReceberFormatoCsvPorPlacaAnalitico", "Cupom Fiscal por placa (Analítico)",
     "ExportarContaAReceberFormatoCsvLayOut1"},
    {"mnuContaAReceber", "mnuContaAReceberFormatoTxt", "Formato Txt", nullptr},
    {"mnuContaAReceberFormatoTxt", "mnuContaAReceberFormatoTxtLayOut1", "Cupom Fiscal por placa (Sintético)",
     "ExportarContaAReceberFormatoTxtLayOut1"},

    {nullptr, "mnuGrupoProduto", "Grupo de Produto", nullptr},
    {"mnuGrupoProduto", "mnuGrupoProdutoArquivoExcelParaInventarioEstoque", "Arquivo Excel para Inventário de Estoque",
     "ExportarArquivoExcelParaInventarioEstoque"},
};

}  // namespace

PopUpExportacao& PopUpExportacao::instancia()
{
    static PopUpExportacao holder;
    return holder;
}

PopUpExportacao::PopUpExportacao() : PopUpHolder(QStringLiteral("PopUpExportacao"), itens) {}
