#pragma once

#include "ReportFilterDialog.h"

class CheckBox;

// "Filtro Relatório de Clientes": all customers, or only those allowed a
// signed fiscal coupon; never both, maybe neither.
class FiltroRelatorioClientes : public ReportFilterDialog {
    Q_OBJECT

public:
    explicit FiltroRelatorioClientes(QWidget* pai = nullptr);

    CheckBox& chkTodos() const { return *m_todos; }
    CheckBox& chkIncluirClienteCupomFiscalLiberado() const { return *m_assinado; }

    void chkTodos_Click();
    void chkIncluirClienteCupomFiscalLiberado_Click();

private:
    CheckBox* m_todos = nullptr;
    CheckBox* m_assinado = nullptr;
};
