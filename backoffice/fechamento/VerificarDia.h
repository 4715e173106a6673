#pragma once

#include "DayTaskScreen.h"

// "Verificação de movimento diário": the closing's thirteen checks run on
// an open day, nothing of the day stored but the checks' own repairs.
class VerificarDia : public DayTaskScreen {
    Q_OBJECT

public:
    explicit VerificarDia(QWidget* pai = nullptr);

    // True when every check passed; Ds_Resultado then stays empty.
    bool verificarDia(const QDateTime& Dt_Dia, QString& Ds_Resultado);
};
