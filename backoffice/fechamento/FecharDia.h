#pragma once

#include "DayTaskScreen.h"

// "Fechamento diário": one day closed through the closing run, its sixteen
// tasks shown as the run reports them; the user may cancel between tasks.
class FecharDia : public DayTaskScreen {
    Q_OBJECT

public:
    explicit FecharDia(QWidget* pai = nullptr);

    // True when every task passed and no cancel came. The run itself books
    // the month-end adjustment on the last day of a month, which
    // Ic_AjustarDiferenca says.
    bool fecharDia(const QDateTime& Dt_Dia, QString& Ds_Resultado,
                   bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, bool Ic_AjustarDiferenca);

protected:
    void Form_Activate() override;
};
