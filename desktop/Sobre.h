#pragma once

#include "JanelaDeApresentacao.h"
#include "VersaoDoPrograma.h"

// The about box: the product, the program's own version line and the
// maker's address, shown modal over the main window; "Fechar" or any key
// typed on it unloads it. Loaded afresh each time it is shown.
class Sobre : public JanelaDeApresentacao {
    Q_OBJECT

public:
    explicit Sobre(VersaoDoPrograma versao, QWidget* pai = nullptr);

protected:
    bool Form_Load() override;

private:
    VersaoDoPrograma m_versao;
};
