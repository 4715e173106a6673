#pragma once

#include "ReportFilterDialog.h"

#include <cstdint>

class OptionButton;

// "Filtro Relatório de Veículos": the credit situation of the customer's
// vehicles to list.
class FiltroRelatorioVeiculosDoCliente : public ReportFilterDialog {
    Q_OBJECT

public:
    explicit FiltroRelatorioVeiculosDoCliente(QWidget* pai = nullptr);

    // 0 all, SituacaoCreditoLiberado or SituacaoCreditoBloqueado.
    int16_t No_SituacaoCredito() const;

private:
    OptionButton* m_todos = nullptr;
    OptionButton* m_liberados = nullptr;
    OptionButton* m_bloqueados = nullptr;
};
