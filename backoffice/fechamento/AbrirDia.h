#pragma once

#include "DayTaskScreen.h"

// "Exclusão de fechamento diário": a day's closing deleted, a day at a time
// from the last closed day back, which opens the day again.
class AbrirDia : public DayTaskScreen {
    Q_OBJECT

public:
    explicit AbrirDia(QWidget* pai = nullptr);

    // The day's record written again and the last closed day set to the day
    // before; Ds_Resultado receives "Realizado com sucesso!".
    bool abrirDia(const QDateTime& Dt_Dia, QString& Ds_Resultado);
};
