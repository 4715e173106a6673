#pragma once

#include "TelaDeConfiguracao.h"

// "Configurações ECF": the fiscal printer's port and the lines it may print
// after low paper, editable; its model, check-out number and serial shown
// as the sale screen's printer set-up left them. The save starts from the
// settings file and stops at the first field that fails.
class ConfiguracoesECF : public TelaDeConfiguracao {
    Q_OBJECT

public:
    ConfiguracoesECF(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco, QWidget* pai = nullptr);

    // A check-out number that is no number is saved as 0.
    void cmdGravarFechar_Click() override;
};
