#pragma once

#include "DayTaskScreen.h"

// "Exclusão de fechamento diário": the fuel book's pages of one day
// withdrawn for every fuel, a day at a time from the newest.
class ExcluirLmc : public DayTaskScreen {
    Q_OBJECT

public:
    explicit ExcluirLmc(QWidget* pai = nullptr);

    // The day's pages withdrawn; True when that passed or does not apply to
    // the company (Ds_Resultado then left as it came).
    bool excluirLmc(const QDateTime& Dt_Dia, QString& Ds_Resultado);
};
