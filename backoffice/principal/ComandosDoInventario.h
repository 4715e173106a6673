#pragma once

#include <QString>
#include <cstdint>

class Andamento;
class CommonDialog;
class QWidget;

// The main window's stock-count commands: the count workbook of a range of
// product codes or of every product, each followed by the inventory report
// of the same selection and the advice to count before selling, and the import of a counted workbook into the stock
// ledger. Each runs with a progress window of its own, hidden and unloaded
// when the command ends, whatever happened.
class ComandosDoInventario {
public:
    // janela owns the input boxes; dialogo is the main window's file dialog.
    ComandosDoInventario(QWidget& janela, CommonDialog& dialogo);

    void mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click();
    void mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click();
    void mnuMovInventarioEstoqueImportarDeArquivoExcel_Click();

private:
    // The command's body; what it raises is reported under its name.
    template <class F> static void comando(const char* procedimento, F&& corpo);
    // Asked until a number is typed; false, after saying so, when the user
    // gives none. A number beyond the code's range raises an overflow.
    bool pedirCodigo(const QString& pergunta, int32_t& codigo);
    // The packaging transfers first when the company uses them, then the
    // workbook of the products in the range, its report, and the advice.
    static void exportar(Andamento& andamento, int32_t Cd_ProdutoInicial, int32_t Cd_ProdutoFinal);

    QWidget& m_janela;
    CommonDialog& m_dialogo;
};
